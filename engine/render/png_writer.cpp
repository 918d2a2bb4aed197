/*
 * Checks that there is a picture, makes any missing folders, then encodes the file; the first step
 * that fails fills the error text and ends the call.
 */
#include "engine/render/png_writer.h"

#include <stb_image_write.h>

#include <system_error>

#include "engine/render/texture.h"

namespace Vantle::Engine {

bool WritePng(const Texture& picture, const std::filesystem::path& file, std::string& error) {
    if (picture.Width() <= 0 || picture.Height() <= 0) {
        error = "no frame to write to " + file.string() + ": nothing has been rendered yet";
        return false;
    }
    if (file.has_parent_path()) {
        // The error_code overload does not throw when a folder cannot be made, so the failure can
        // go out through the error text.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot make the folder of " + file.string() + ": " + ec.message();
            return false;
        }
    }
    // Four bytes a pixel with no padding between rows: a 640-pixel row spans 2560 bytes.
    if (!stbi_write_png(file.string().c_str(), picture.Width(), picture.Height(), 4, picture.Pixels().data(),
                        picture.Width() * 4)) {
        error = "cannot write " + file.string() + " (is the folder writable?)";
        return false;
    }
    return true;
}

}  // namespace Vantle::Engine

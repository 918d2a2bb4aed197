#include "platform/files/atomic_file.h"

#include <fstream>
#include <system_error>

namespace Vantle::Platform {

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << text;
        // Closed before the check: the last of the text leaves the buffer only then, and a full disk
        // refuses it there; renaming a cut-off copy over the good file lost it.
        out.close();
        if (!out) {
            error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace Vantle::Platform

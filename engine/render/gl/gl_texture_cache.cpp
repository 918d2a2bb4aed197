/*
 * Turns textures into GL textures on first request and hands out the same id until they are
 * forgotten. Whatever cannot be uploaded gets the shared white pixel, so a caller has an id to
 * bind in those cases too.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace Vantle::Engine {
namespace {

GLuint Upload(int width, int height, const std::uint8_t* data, Texture::Format format) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed; the first row stored is the top one, which lands at v = 0.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Texture::Format::Alpha) {
        // One byte a pixel; the interface shader reads it as white with that alpha (WebGL has no
        // texture swizzle, so the shader does it on every platform).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    }
    // The minifying filter reads mipmaps, and without the smaller levels GL would treat the
    // texture as incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    white = Upload(1, 1, pixel, Texture::Format::Rgba);
}

GlTextureCache::~GlTextureCache() {
    for (const auto& [texture, id] : textures) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white);
}

GLuint GlTextureCache::Get(const Texture* texture) {
    if (!texture) return white;
    if (auto found = textures.find(texture); found != textures.end()) return found->second;
    if (texture->Width() <= 0 || texture->Height() <= 0) return white;
    // Widened before multiplying, so that the product is not worked out in `int`. A 4096 by 4096
    // texture of 4 channels needs 67108864 bytes.
    const std::size_t size = static_cast<std::size_t>(texture->Width()) * texture->Height() *
                             static_cast<std::size_t>(texture->Channels());
    GLuint id = 0;
    if (texture->Pixels().size() >= size) {
        id = Upload(texture->Width(), texture->Height(), texture->Pixels().data(), texture->PixelFormat());
    } else if (texture->KeptOnlyOnTheGpu()) {
        const std::vector<std::uint8_t> again = texture->PixelsForUpload();
        // White is returned without being stored, here and below, so a later call tries the
        // texture again.
        if (again.size() < size) return white;
        id = Upload(texture->Width(), texture->Height(), again.data(), texture->PixelFormat());
    } else {
        return white;
    }
    // Released only now, because the upload may have read directly from these pixels.
    texture->ReleasePixels();
    textures.emplace(texture, id);
    return id;
}

// Does nothing for a texture that was never uploaded. The white pixel is not in the map, so it
// cannot be deleted from here.
void GlTextureCache::Forget(const Texture* texture) {
    if (auto found = textures.find(texture); found != textures.end()) {
        glDeleteTextures(1, &found->second);
        textures.erase(found);
    }
}

}  // namespace Vantle::Engine

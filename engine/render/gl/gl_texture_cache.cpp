#include "engine/render/gl/gl_texture_cache.h"

#include <cstdint>

#include "engine/render/texture.h"

namespace Vantle::Engine {
namespace {

GLuint Upload(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed RGBA; the first row stored is the top one, which lands at v = 0.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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
    white = Upload(1, 1, pixel);
}

GlTextureCache::~GlTextureCache() {
    for (const auto& [texture, id] : textures) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white);
}

GLuint GlTextureCache::Get(const Texture* texture) {
    if (!texture) return white;
    if (auto found = textures.find(texture); found != textures.end()) return found->second;
    const bool complete =
        texture->Width() > 0 && texture->Height() > 0 &&
        texture->Pixels().size() >= static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
    if (!complete) return white;
    GLuint id = Upload(texture->Width(), texture->Height(), texture->Pixels().data());
    textures.emplace(texture, id);
    return id;
}

void GlTextureCache::Forget(const Texture* texture) {
    if (auto found = textures.find(texture); found != textures.end()) {
        glDeleteTextures(1, &found->second);
        textures.erase(found);
    }
}

}  // namespace Vantle::Engine

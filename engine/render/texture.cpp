#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/reflection/content_error.h"

namespace Vantle::Engine {

Texture::Texture(int w, int h, std::vector<std::uint8_t> rgba)
    : width(w), height(h), pixels(std::move(rgba)) {}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path, const std::string& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) throw ContentError(file, "", "", std::string("unreadable PNG: ") + stbi_failure_reason());
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_unique<Texture>(w, h, std::move(rgba));
}

}  // namespace Vantle::Engine

/*
 * Holds pixels in memory, loads them from PNG files and can free them once uploaded. For that,
 * KeepOnlyOnTheGpu comes first, then PixelsForUpload and ReleasePixels; a later upload calls the
 * stored function again.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/reflection/content_error.h"

namespace Vantle::Engine {

Texture::Texture(int w, int h, std::vector<std::uint8_t> rgba)
    : width(w), height(h), pixels(std::move(rgba)) {}

Texture::Texture(int w, int h, std::vector<std::uint8_t> data, Format f)
    : width(w), height(h), format(f), pixels(std::move(data)) {}

void Texture::KeepOnlyOnTheGpu(std::function<std::vector<std::uint8_t>()> remake) {
    remakePixels = std::move(remake);
}

std::vector<std::uint8_t> Texture::PixelsForUpload() const {
    if (pixels.empty() && remakePixels) return remakePixels();
    return pixels;
}

void Texture::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back, which clear() need not do. Without a
    // remake function the pixels stay, as nothing could bring them back.
    if (remakePixels) std::vector<std::uint8_t>().swap(pixels);
}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path, const std::string& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) throw ContentError(file, "", "", std::string("unreadable PNG: ") + stbi_failure_reason());
    // The cast comes first so that the product is computed in size_t: 24000 x 24000 x 4 is past a
    // 32-bit int.
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_unique<Texture>(w, h, std::move(rgba));
}

}  // namespace Vantle::Engine

#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/asset.h"

namespace Vantle::Engine {

/// A picture loaded from a PNG file: 8-bit RGBA pixels, rows from the top. The renderer uploads it.
class Texture : public Asset {
    VANTLE_ASSET(Texture)
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    /// Reads a PNG (any channel count, converted to RGBA). Throws `ContentError` naming `file`.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& path, const std::string& file);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Width × height × 4 bytes, RGBA, the first row at the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Vantle::Engine

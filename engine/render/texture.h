#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/asset.h"

namespace Vantle::Engine {

/// A picture: 8-bit RGBA pixels (a PNG file), or one coverage byte per pixel drawn as white with that
/// alpha (a glyph atlas); rows from the top. The renderer uploads it.
class Texture : public Asset {
    VANTLE_ASSET(Texture)
public:
    /// How the pixels are stored.
    enum class Format { Rgba, Alpha };

    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    /// A picture of `format` (`Alpha`: width × height bytes).
    Texture(int width, int height, std::vector<std::uint8_t> pixels, Format format);

    /// Reads a PNG (any channel count, converted to RGBA). Throws `ContentError` naming `file`.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& path, const std::string& file);

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    /// Bytes per pixel: 4 for RGBA, 1 for alpha.
    int Channels() const { return format == Format::Rgba ? 4 : 1; }
    /// Width × height × `Channels()` bytes, the first row at the top; empty once released.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    /// Makes the texture one whose pixels the renderer's upload is the only copy of: once uploaded
    /// they are released, and `remake` gives them again for a later upload (another renderer).
    void KeepOnlyOnTheGpu(std::function<std::vector<std::uint8_t>()> remake);
    /// Whether the pixels are released after the upload (see `KeepOnlyOnTheGpu`).
    bool KeptOnlyOnTheGpu() const { return static_cast<bool>(remakePixels); }
    /// The pixels to upload: the stored ones, else those made again.
    std::vector<std::uint8_t> PixelsForUpload() const;
    /// Called by the renderer after the upload of a texture kept only on the GPU.
    void ReleasePixels() const;

private:
    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    mutable std::vector<std::uint8_t> pixels;  // released after the upload when kept on the GPU
    std::function<std::vector<std::uint8_t>()> remakePixels;
};

}  // namespace Vantle::Engine

#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/glyph_atlas.h"

namespace Vantle::Engine {

/// A TrueType font read by stb_truetype: the metrics that lay text out at any size, and glyph
/// atlases baked on demand at a few fixed sizes for drawing. Sizes are em sizes in pixels.
class Font {
public:
    /// Reads a .ttf file. Throws `std::runtime_error` naming the file when it is missing or unreadable.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// From the baseline up to the top of the tallest glyphs.
    float Ascent(float size) const;
    /// From the baseline down to the bottom of the lowest glyphs (a positive number).
    float Descent(float size) const;
    /// The distance between the baselines of two lines.
    float LineHeight(float size) const;
    /// How far the pen moves after `codepoint`, with the kerning towards `next` (0: none).
    float Advance(char32_t codepoint, char32_t next, float size) const;
    /// Whether the font has a glyph for the code point.
    bool HasGlyph(char32_t codepoint) const;

    /// The atlas to draw text of `screenSize` pixels with: the smallest baked size at least that
    /// large (16, 32, 64 or 128), so that glyphs are only ever scaled down, except beyond 128. It is
    /// baked now if it was not yet.
    const GlyphAtlas& AtlasFor(float screenSize) const;
    /// Text of one font drawn at most `screenSize` pixels tall, for `BakeAhead`.
    struct AtlasNeed {
        const Font* font = nullptr;
        float screenSize = 0;
    };
    /// Bakes ahead of drawing (while loading), for each need, the atlas that `AtlasFor(screenSize)`
    /// gives and every smaller one, for a text drawn smaller while it scales in. Those already baked
    /// are kept; the others are drawn side by side, each on a thread of its own.
    static void BakeAhead(const std::vector<AtlasNeed>& needs);
    /// How many atlases this font has baked.
    int BakedAtlases() const { return static_cast<int>(atlases.size()); }

private:
    struct Info;
    const GlyphAtlas& Atlas(int bakedSize) const;
    // Keeps a new atlas and hands its picture to the renderer to upload before its next frame.
    void Keep(int bakedSize, std::unique_ptr<GlyphAtlas> atlas) const;

    std::vector<unsigned char> data;
    std::unique_ptr<Info> info;
    mutable std::map<int, std::unique_ptr<GlyphAtlas>> atlases;
};

}  // namespace Vantle::Engine

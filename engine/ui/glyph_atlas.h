#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"

namespace Vantle::Engine {

/// Where one glyph lies in an atlas and how it sits on the pen position.
struct BakedGlyph {
    /// The glyph's part of the atlas, uv 0..1 (v from the top).
    Rect uv;
    /// The glyph box relative to the pen on the baseline, in pixels of the baked size, y up.
    Vector2 min, max;
};

/// The glyphs of one font rasterised at one pixel size into one picture (one coverage byte a pixel,
/// drawn as white with that alpha; sized once from the glyphs' area, and kept only by the renderer
/// once uploaded), packed by stb_truetype. Covers printable ASCII, Latin-1 and a few symbols; a text at
/// another size draws these glyphs scaled.
class GlyphAtlas {
public:
    /// The glyphs of one size drawn and placed, before there is a picture for the renderer.
    struct Bitmap {
        int pixelSize = 0;
        int side = 0;
        std::vector<unsigned char> alpha;
        std::unordered_map<char32_t, BakedGlyph> glyphs;
    };
    /// Draws the font in `fontData` at `pixelSize` (em). It touches nothing shared, so several sizes
    /// may be drawn at once on threads of their own.
    static Bitmap Draw(const unsigned char* fontData, int pixelSize);

    /// Bakes the font in `fontData` (a TrueType file kept alive by the caller) at `pixelSize` (em).
    GlyphAtlas(const unsigned char* fontData, int pixelSize);
    /// The atlas of `bitmap`, drawn from `fontData` by `Draw` (on the main thread: it makes the picture).
    GlyphAtlas(const unsigned char* fontData, Bitmap bitmap);

    int PixelSize() const { return pixelSize; }
    /// The atlas picture for the renderer.
    const Texture& Picture() const { return *picture; }
    /// The glyph of a code point, or null when the atlas has none.
    const BakedGlyph* Find(char32_t codepoint) const;

private:
    int pixelSize;
    std::unique_ptr<Texture> picture;
    std::unordered_map<char32_t, BakedGlyph> glyphs;
};

}  // namespace Vantle::Engine

#pragma once
#include <memory>
#include <unordered_map>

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
    /// Bakes the font in `fontData` (a TrueType file kept alive by the caller) at `pixelSize` (em).
    GlyphAtlas(const unsigned char* fontData, int pixelSize);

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

/*
 * Turns a string into textured quads, one for each visible glyph. Drawing first settles the font
 * size, then lays the text out at that size, picks an atlas for the size on screen, and places the
 * glyphs line by line from the top. Automatic sizing runs the same layout at trial sizes, so
 * measuring and drawing agree on line breaks. Layout works in the element's own units; `Quad`
 * takes the result to screen pixels.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {
namespace {

// Layout rounding must not push a text that fits exactly over its edge.
constexpr float FitSlack = 0.01f;

}  // namespace

// `Graphic` starts with taps stopping on it; clearing that lets a label on a button pass them
// through.
Text::Text() {
    SetRaycastTarget(false);
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("autoSize", &Text::autoSize)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth);
}

const Font& Text::GetFont() const {
    return Fonts::Get(font.empty() ? Fonts::Default : std::string_view(font));
}

TextLayout Text::Layout(Vector2 size, int atSize) const {
    return TextLayout::Lay(GetFont(), TextLayout::Decode(text), static_cast<float>(atSize), wrap ? size.x : 0,
                           lineSpacing);
}

bool Text::Fits(Vector2 size, int atSize) const {
    TextLayout layout = Layout(size, atSize);
    return layout.width <= size.x + FitSlack && layout.height <= size.y + FitSlack;
}

// Swapped limits are put in order and the lower one is at least 1. When even that does not fit, it
// is returned anyway and the text overflows.
int Text::ResolvedFontSize(Vector2 size) const {
    if (!autoSize) return fontSize;
    int low = std::max(1, std::min(minSize, maxSize)), high = std::max(minSize, maxSize);
    // Fitting shrinks monotonically with the size, so a binary search finds the largest fit.
    if (!Fits(size, low)) return low;
    while (low < high) {
        // Rounds up so that the range shrinks each time: with 10 and 11 left, rounding down would
        // try 10 forever.
        int mid = (low + high + 1) / 2;
        if (Fits(size, mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// An upper bound for `ResolvedFontSize`, found without laying anything out.
int Text::LargestFontSize() const {
    return autoSize ? std::max({1, minSize, maxSize}) : fontSize;
}

int Text::ResolvedFontSize() const {
    const RectTransform* rect = rectTransform();
    return ResolvedFontSize(rect ? rect->Frame().size : RectTransform::FrameOf(gameObject()).size);
}

void Text::Populate(const RectFrame& frame, std::vector<CanvasQuad>& out) const {
    if (text.empty()) return;
    const Font& f = GetFont();
    const int atSize = ResolvedFontSize(frame.size);
    TextLayout layout = Layout(frame.size, atSize);
    const GlyphAtlas& atlas = f.AtlasFor(static_cast<float>(atSize) * std::abs(frame.scale.y));
    // Takes baked pixels back to local units: size 20 at scale 2 asks for 40 pixels, and an atlas
    // baked at 40 gives 0.5.
    const float k = static_cast<float>(atSize) / static_cast<float>(atlas.PixelSize());

    // Alignments count row by row from the upper left, so 5 is column 2, row 1: right, middle.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = frame.size.y;  // upper rows
    if (row == 1) top = (frame.size.y + layout.height) * 0.5f;
    if (row == 2) top = layout.height;
    float baseline = top - layout.ascent;
    // `out` may already hold other elements' quads; an index stays valid when it grows.
    const std::size_t firstGlyph = out.size();
    for (const TextLine& line : layout.lines) {
        float x0 = column == 0   ? 0
                   : column == 1 ? (frame.size.x - line.width) * 0.5f
                                 : frame.size.x - line.width;
        for (const PlacedGlyph& g : line.glyphs) {
            const BakedGlyph* baked = atlas.Find(g.codepoint);
            if (!baked) baked = atlas.Find(U'?');
            if (!baked || baked->max.x <= baked->min.x) continue;  // blanks draw nothing
            Rect local{x0 + g.x + baked->min.x * k, baseline + baked->min.y * k,
                       (baked->max.x - baked->min.x) * k, (baked->max.y - baked->min.y) * k};
            out.push_back(Quad(frame, local, baked->uv, &atlas.Picture()));
        }
        baseline -= layout.lineHeight;
    }
    if (outlineWidth <= 0 || outlineColor.a <= 0) return;
    // The outline: each glyph again in the outline colour, moved round it in eight steps, all drawn
    // before the glyphs (the same atlas, so still one run of quads).
    const std::size_t glyphEnd = out.size();
    std::vector<CanvasQuad> outline;
    outline.reserve((glyphEnd - firstGlyph) * 8);
    for (int step = 0; step < 8; ++step) {
        const float angle = 0.7853982f * static_cast<float>(step);
        // Vertices are already in screen pixels, so the width is scaled here: 2 units at scale 1.5
        // move 3 pixels.
        const Vector2 d{std::cos(angle) * outlineWidth * frame.scale.x,
                        std::sin(angle) * outlineWidth * frame.scale.y};
        for (std::size_t g = firstGlyph; g < glyphEnd; ++g) {
            CanvasQuad q = out[g];
            for (CanvasVertex& v : q.vertices) v.position = v.position + d;
            // Multiplying the alphas makes the outline fade with the text.
            q.color = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * q.color.a};
            outline.push_back(q);
        }
    }
    // Inserted after earlier elements' quads but before all of this text's glyphs, so no outline
    // covers a neighbouring letter.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(firstGlyph), outline.begin(), outline.end());
}

}  // namespace Vantle::Engine

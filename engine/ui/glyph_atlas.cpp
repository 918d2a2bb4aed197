#include "engine/ui/glyph_atlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantle::Engine {
namespace {

// Symbols beyond Latin-1 that interface texts use: bullet, ellipsis, euro, minus, multiplication,
// and the icons drawn as glyphs: house, triple tilde, restore arrow, play triangle, boxed cross,
// black and white star, musical note, anchor, gear, aeroplane, check mark, cross.
constexpr int Extras[] = {0x2022, 0x2026, 0x20AC, 0x2212, 0x00D7, 0x2302, 0x224B, 0x21BB, 0x25B6,
                          0x2612, 0x2605, 0x2606, 0x266A, 0x2693, 0x2699, 0x2708, 0x2713, 0x2715};

}  // namespace

namespace {

// Room between glyphs, so that the smaller copies the renderer filters from (a text drawn below the
// baked size) do not blend a neighbour's edge into a glyph.
constexpr int Padding = 4;

struct Ranges {
    std::vector<stbtt_packedchar> ascii = std::vector<stbtt_packedchar>(95);
    std::vector<stbtt_packedchar> latin = std::vector<stbtt_packedchar>(96);
    std::vector<stbtt_packedchar> extra = std::vector<stbtt_packedchar>(std::size(Extras));
    stbtt_pack_range ranges[3] = {};

    explicit Ranges(int size) {
        ranges[0].first_unicode_codepoint_in_range = 32;
        ranges[0].num_chars = 95;
        ranges[0].chardata_for_range = ascii.data();
        ranges[1].first_unicode_codepoint_in_range = 160;
        ranges[1].num_chars = 96;
        ranges[1].chardata_for_range = latin.data();
        ranges[2].array_of_unicode_codepoints = const_cast<int*>(Extras);
        ranges[2].num_chars = static_cast<int>(std::size(Extras));
        ranges[2].chardata_for_range = extra.data();
        for (auto& r : ranges) r.font_size = STBTT_POINT_SIZE(static_cast<float>(size));
    }
    static constexpr int Count = 95 + 96 + static_cast<int>(std::size(Extras));
};

// The side of the smallest square picture that should hold every glyph: the glyphs' boxes (with
// their padding) are measured without drawing any, and a quarter more is left for the packing.
int SideFor(const unsigned char* fontData, Ranges& r) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, fontData, stbtt_GetFontOffsetForIndex(fontData, 0)))
        throw std::runtime_error("stb_truetype could not read the font");
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, nullptr, 4096, 4096, 0, Padding, nullptr))
        throw std::runtime_error("stb_truetype could not start packing glyphs");
    std::vector<stbrp_rect> rects(Ranges::Count);
    const int n = stbtt_PackFontRangesGatherRects(&pack, &info, r.ranges, 3, rects.data());
    stbtt_PackEnd(&pack);
    double area = 0;
    for (int i = 0; i < n; ++i)
        area +=
            static_cast<double>(rects[static_cast<std::size_t>(i)].w) * rects[static_cast<std::size_t>(i)].h;
    int side = 64;
    while (side < 4096 && static_cast<double>(side) * side < area * 1.25) side *= 2;
    return side;
}

// Draws the glyphs into a picture of `side` (doubled while they do not fit); one byte a pixel.
std::vector<unsigned char> Bake(const unsigned char* fontData, int size, Ranges& r, int& side) {
    std::vector<unsigned char> alpha;
    for (;; side *= 2) {
        if (side > 4096)
            throw std::runtime_error("glyph atlas of size " + std::to_string(size) + " does not fit");
        alpha.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, alpha.data(), side, side, 0, Padding, nullptr))
            throw std::runtime_error("stb_truetype could not start packing glyphs");
        const int ok = stbtt_PackFontRanges(&pack, fontData, 0, r.ranges, 3);
        stbtt_PackEnd(&pack);
        if (ok) return alpha;
    }
}

}  // namespace

GlyphAtlas::Bitmap GlyphAtlas::Draw(const unsigned char* fontData, int size) {
    Ranges r(size);
    Bitmap bitmap;
    bitmap.pixelSize = size;
    bitmap.side = SideFor(fontData, r);
    bitmap.alpha = Bake(fontData, size, r, bitmap.side);

    const float inv = 1.0f / static_cast<float>(bitmap.side);
    auto keep = [&](char32_t codepoint, const stbtt_packedchar& c) {
        // stb_truetype's offsets run down from the baseline; ours run up.
        bitmap.glyphs[codepoint] = {{c.x0 * inv, c.y0 * inv, (c.x1 - c.x0) * inv, (c.y1 - c.y0) * inv},
                                    {c.xoff, -c.yoff2},
                                    {c.xoff2, -c.yoff}};
    };
    for (int i = 0; i < 95; ++i) keep(static_cast<char32_t>(32 + i), r.ascii[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 96; ++i) keep(static_cast<char32_t>(160 + i), r.latin[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < std::size(Extras); ++i) keep(static_cast<char32_t>(Extras[i]), r.extra[i]);
    return bitmap;
}

GlyphAtlas::GlyphAtlas(const unsigned char* fontData, int size)
    : GlyphAtlas(fontData, Draw(fontData, size)) {}

GlyphAtlas::GlyphAtlas(const unsigned char* fontData, Bitmap bitmap)
    : pixelSize(bitmap.pixelSize), glyphs(std::move(bitmap.glyphs)) {
    const int size = bitmap.pixelSize, side = bitmap.side;
    picture = std::make_unique<Texture>(side, side, std::move(bitmap.alpha), Texture::Format::Alpha);
    // The renderer's upload is the only copy kept; another renderer gets the same picture again.
    picture->KeepOnlyOnTheGpu([fontData, size, side] {
        Ranges again(size);
        int at = side;
        return Bake(fontData, size, again, at);
    });
}

const BakedGlyph* GlyphAtlas::Find(char32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace Vantle::Engine

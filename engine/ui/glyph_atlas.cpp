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

GlyphAtlas::GlyphAtlas(const unsigned char* fontData, int size) : pixelSize(size) {
    std::vector<stbtt_packedchar> ascii(95), latin(96), extra(std::size(Extras));
    stbtt_pack_range ranges[3] = {};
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

    // Start small and double until everything fits, so that small sizes stay small pictures.
    int side = 128;
    std::vector<unsigned char> alpha;
    for (;; side *= 2) {
        if (side > 4096)
            throw std::runtime_error("glyph atlas of size " + std::to_string(size) + " does not fit");
        alpha.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, alpha.data(), side, side, 0, 1, nullptr))
            throw std::runtime_error("stb_truetype could not start packing glyphs");
        int ok = stbtt_PackFontRanges(&pack, fontData, 0, ranges, 3);
        stbtt_PackEnd(&pack);
        if (ok) break;
    }

    std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    picture = std::make_unique<Texture>(side, side, std::move(rgba));

    const float inv = 1.0f / static_cast<float>(side);
    auto keep = [&](char32_t codepoint, const stbtt_packedchar& c) {
        // stb_truetype's offsets run down from the baseline; ours run up.
        glyphs[codepoint] = {{c.x0 * inv, c.y0 * inv, (c.x1 - c.x0) * inv, (c.y1 - c.y0) * inv},
                             {c.xoff, -c.yoff2},
                             {c.xoff2, -c.yoff}};
    };
    for (int i = 0; i < 95; ++i) keep(static_cast<char32_t>(32 + i), ascii[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 96; ++i) keep(static_cast<char32_t>(160 + i), latin[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < std::size(Extras); ++i) keep(static_cast<char32_t>(Extras[i]), extra[i]);
}

const BakedGlyph* GlyphAtlas::Find(char32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace Vantle::Engine

#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/render/ui_draw_list.h"

namespace Vantle::Engine {
namespace {
#ifdef __EMSCRIPTEN__
// The web build has no threads: the glyphs are drawn on the main thread, one atlas after another.
constexpr std::launch DrawPolicy = std::launch::deferred;
#else
constexpr std::launch DrawPolicy = std::launch::async;
#endif
}  // namespace

// stb_truetype's view of the file: `font` points into `data` instead of copying it, so those bytes
// must neither move nor change while this is in use.
struct Font::Info {
    stbtt_fontinfo font;
    int ascent = 0, descent = 0, lineGap = 0;
    float unitsPerEm = 1;  // scale of 1 px em: size × this turns font units into pixels
};

Font::Font(const std::filesystem::path& file) : info(std::make_unique<Info>()) {
    // Opening at the end makes `tellg` below give the file's size; `seekg` then returns to the
    // start for the read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("font file " + file.string() +
                                 " cannot be read (install fonts-dejavu-core)");
    // In one read: the file is some 700 kB, which a character at a time took milliseconds.
    const std::streamsize size = in.tellg();
    data.resize(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size))
        throw std::runtime_error("font file " + file.string() + " cannot be read");
    if (!stbtt_InitFont(&info->font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw std::runtime_error("font file " + file.string() + " is not a TrueType font");
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
    info->unitsPerEm = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
}

Font::~Font() = default;

float Font::Ascent(float size) const {
    return static_cast<float>(info->ascent) * info->unitsPerEm * size;
}
float Font::Descent(float size) const {
    // stb_truetype gives the descent as a negative number, hence the sign change here and the
    // subtraction in `LineHeight`.
    return static_cast<float>(-info->descent) * info->unitsPerEm * size;
}
float Font::LineHeight(float size) const {
    return static_cast<float>(info->ascent - info->descent + info->lineGap) * info->unitsPerEm * size;
}

float Font::Advance(char32_t codepoint, char32_t next, float size) const {
    int advance = 0, bearing = 0;
    auto& f = info->font;
    stbtt_GetCodepointHMetrics(&f, static_cast<int>(codepoint), &advance, &bearing);
    int kern =
        next ? stbtt_GetCodepointKernAdvance(&f, static_cast<int>(codepoint), static_cast<int>(next)) : 0;
    return static_cast<float>(advance + kern) * info->unitsPerEm * size;
}

bool Font::HasGlyph(char32_t codepoint) const {
    // Glyph index 0 stands for a missing glyph.
    return stbtt_FindGlyphIndex(&info->font, static_cast<int>(codepoint)) != 0;
}

namespace {

constexpr int SmallestAtlas = 16, LargestAtlas = 128;

// Doubles from 16 until the size is reached: 20 gives 32, 32 stays 32, and 200 stops at 128, to be
// drawn scaled up.
int AtlasSizeFor(float screenSize) {
    int baked = SmallestAtlas;
    while (baked < LargestAtlas && static_cast<float>(baked) < screenSize) baked *= 2;
    return baked;
}

}  // namespace

void Font::Keep(int bakedSize, std::unique_ptr<GlyphAtlas> atlas) const {
    auto& slot = atlases[bakedSize];
    slot = std::move(atlas);
    // A renderer uploads it before it draws its next frame, not when a text first shows it.
    if (UiDrawList::Main().Drawn()) UiDrawList::Main().UploadAhead(&slot->Picture());
}

const GlyphAtlas& Font::Atlas(int bakedSize) const {
    if (auto found = atlases.find(bakedSize); found != atlases.end()) return *found->second;
    Keep(bakedSize, std::make_unique<GlyphAtlas>(data.data(), bakedSize));
    return *atlases[bakedSize];
}

const GlyphAtlas& Font::AtlasFor(float screenSize) const {
    return Atlas(AtlasSizeFor(screenSize));
}

void Font::BakeAhead(const std::vector<AtlasNeed>& needs) {
    std::set<std::pair<const Font*, int>> missing;
    for (const AtlasNeed& need : needs)
        for (int size = SmallestAtlas; size <= AtlasSizeFor(need.screenSize); size *= 2)
            if (!need.font->atlases.contains(size)) missing.insert({need.font, size});
    // Drawing the glyphs is most of a bake and shares nothing; the pictures are made here after.
    std::vector<std::pair<std::pair<const Font*, int>, std::future<GlyphAtlas::Bitmap>>> drawing;
    for (const auto& [font, size] : missing)
        drawing.emplace_back(std::pair{font, size},
                             std::async(DrawPolicy, &GlyphAtlas::Draw, font->data.data(), size));
    for (auto& [which, bitmap] : drawing) {
        const auto [font, size] = which;
        font->Keep(size, std::make_unique<GlyphAtlas>(font->data.data(), bitmap.get()));
    }
}

}  // namespace Vantle::Engine

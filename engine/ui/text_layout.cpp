#include "engine/ui/text_layout.h"

#include <utf8.h>

#include <algorithm>

#include "engine/ui/font.h"

namespace Vantle::Engine {
namespace {

// The view points into the caller's text, which must outlive the words.
struct Word {
    std::u32string_view text;
    bool endsLine = false;  // followed by an explicit line break
};

// Splits at blanks and line breaks; each word keeps no blank.
std::vector<Word> Words(std::u32string_view text) {
    std::vector<Word> words;
    std::size_t start = 0;
    // Runs one step past the end so that the last word is closed too. Empty text gives one empty
    // word, and a final line break leaves an empty word after it, hence an empty last line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size();
        char32_t c = end ? U'\n' : text[i];
        if (c == U' ' || c == U'\n') {
            words.push_back({text.substr(start, i - start), c == U'\n' && !end});
            start = i + 1;
        }
    }
    return words;
}

float WordWidth(const Font& font, std::u32string_view word, float size) {
    float w = 0;
    // The same sum as the placing loop in Lay, so the wrap test agrees with the drawn width.
    for (std::size_t i = 0; i < word.size(); ++i)
        w += font.Advance(word[i], i + 1 < word.size() ? word[i + 1] : 0, size);
    return w;
}

}  // namespace

TextLayout TextLayout::Lay(const Font& font, std::u32string_view text, float size, float wrapWidth,
                           float lineSpacing) {
    TextLayout out;
    out.size = size;
    out.ascent = font.Ascent(size);
    out.lineHeight = font.LineHeight(size) * lineSpacing;
    const float space = font.Advance(U' ', 0, size);
    out.lines.emplace_back();
    for (const Word& word : Words(text)) {
        TextLine* line = &out.lines.back();
        float w = WordWidth(font, word.text, size);
        float x = line->glyphs.empty() && line->width == 0 ? 0 : line->width + space;
        // With a wrap width of 100, a line of 70, a blank of 5 and a word of 30 make 105, so the
        // word moves down. A word at x = 0 stays, even if it is too wide.
        if (wrapWidth > 0 && x > 0 && x + w > wrapWidth) {
            out.lines.emplace_back();
            line = &out.lines.back();
            x = 0;
        }
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            line->glyphs.push_back({word.text[i], x});
            x += font.Advance(word.text[i], i + 1 < word.text.size() ? word.text[i + 1] : 0, size);
        }
        // An empty word (two blanks) still takes its blank.
        line->width = word.text.empty() && !line->glyphs.empty() ? line->width + space : x;
        if (word.endsLine) out.lines.emplace_back();
    }
    for (const auto& line : out.lines) out.width = std::max(out.width, line.width);
    // Line spacing counts between lines only: three lines with lineHeight 40, ascent 30 and
    // descent 8 are 2 × 40 + 38 = 118 high.
    out.height = out.lines.empty() ? 0
                                   : out.lineHeight * static_cast<float>(out.lines.size() - 1) +
                                         font.Ascent(size) + font.Descent(size);
    return out;
}

std::u32string TextLayout::Decode(std::string_view s) {
    // Each malformed sequence (a stray byte, a cut or overlong sequence, a surrogate) reads as one
    // replacement character, so that a damaged text still shows where it is damaged.
    return utf8::utf8to32(utf8::replace_invalid(s, U'\uFFFD'));
}

}  // namespace Vantle::Engine

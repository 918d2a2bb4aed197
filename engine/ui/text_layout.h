#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vantle::Engine {

class Font;

/// One glyph placed on its line: the pen position from the line's start.
struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0;
};

/// One line of laid-out text.
struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

/// Text broken into lines at one font size: explicit line breaks, and with a wrap width, greedy word
/// wrapping (a word longer than the width gets a line of its own and sticks out).
struct TextLayout {
    std::vector<TextLine> lines;
    float size = 0;
    /// Baseline to baseline.
    float lineHeight = 0;
    float ascent = 0;
    /// The widest line.
    float width = 0;
    /// From the top of the first line to the bottom of the last.
    float height = 0;

    /// Lays `text` out; `wrapWidth` <= 0 breaks only at line breaks.
    static TextLayout Lay(const Font& font, std::u32string_view text, float size, float wrapWidth,
                          float lineSpacing);
    /// UTF-8 to code points; each malformed sequence becomes one U+FFFD.
    static std::u32string Decode(std::string_view utf8);
};

}  // namespace Vantle::Engine

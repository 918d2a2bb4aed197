#pragma once
#include <string>

#include "engine/reflection/enum_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace Vantle::Engine {

class Font;

/// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline void Describe(EnumBuilder<TextAnchor>& e) {
    e.Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

/// A text label: UTF-8 text in a DejaVu font, aligned in the element's rectangle, wrapped at its
/// width. With `AutoSize` the font size is the largest whole size between `MinSize` and `MaxSize`
/// at which the text fits the rectangle (or `MinSize` when none does). Labels let taps through by
/// default (a label on a button still leads to the button: taps go to the nearest button above the
/// element hit).
class Text final : public Graphic {
    VANTLE_COMPONENT(Text)
public:
    Text();

    const std::string& String() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// The font's file name in fonts-dejavu-core without ".ttf" ("DejaVuSans-Bold").
    const std::string& FontName() const { return font; }
    void SetFontName(std::string value) { font = std::move(value); }
    /// The size used without auto-size, in the element's units (em).
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { autoSize = value; }
    int MinSize() const { return minSize; }
    void SetMinSize(int value) { minSize = value; }
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int value) { maxSize = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }
    /// Baseline distance as a multiple of the font's own.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }
    /// An outline of `OutlineWidth` canvas units round every glyph in `OutlineColor` (none at width
    /// 0), so that text reads over any background.
    Engine::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Engine::Color value) { outlineColor = value; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float value) { outlineWidth = value; }

    /// The font size drawn at for a rectangle of `size` (auto-size applied).
    int ResolvedFontSize(Vector2 size) const;
    /// The font size drawn at in the element's current rectangle.
    int ResolvedFontSize() const;
    /// The text laid out at `fontSize` for a rectangle of `size`.
    TextLayout Layout(Vector2 size, int atSize) const;
    /// The largest size the text is laid out at, whatever it says: its font size, or with auto-size
    /// the larger of its bounds.
    int LargestFontSize() const;
    /// The font the text is drawn in (the default font when it names none).
    const Font& GetFont() const;

    void Populate(const RectFrame& frame, std::vector<CanvasQuad>& out) const override;

    static void Describe(TypeBuilder<Text>& t);

private:
    bool Fits(Vector2 size, int atSize) const;

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool autoSize = false;
    int minSize = 10;
    int maxSize = 40;
    bool wrap = true;
    float lineSpacing = 1;
    Engine::Color outlineColor{0, 0, 0, 0.55f};
    float outlineWidth = 0;
};

}  // namespace Vantle::Engine

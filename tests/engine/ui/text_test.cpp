/*
 * Checks how Text turns a string into glyph quads: font size, wrapping, alignment, outline,
 * decoding and the atlases behind the glyphs. Most tests set up a label, then either ask for its
 * layout at a given size or call Populate with the frame of its RectTransform and measure the
 * quads that come out. The last one works on a whole tree instead: it bakes atlases ahead for a
 * hidden screen, then shows it and checks that drawing needs no more of them.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text_atlases.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace Vantle::Engine;

namespace {

// Builds the labels and measures what they draw. Measuring the quads shows where the glyphs really
// land, which the layout's own figures do not.
class TextTest : public Vantle::Testing::UiTest {
protected:
    // A level label as the HUD has it: a small box, a big font.
    Text* Label(const std::string& value, Vector2 size = {60, 40}) {
        // Auto-size stays off here, but its range of 10 to 36 is already set, so a test only has
        // to switch it on.
        Text* text = Element("Label", {270, 480}, size)->gameObject().AddComponent<Text>();
        text->SetText(value);
        text->SetFontSize(36);
        text->SetMinSize(10);
        text->SetMaxSize(36);
        text->SetWrap(false);
        return text;
    }
    // The screen box around every glyph quad of the text.
    static Rect InkBounds(const Text& text, const RectFrame& frame) {
        std::vector<CanvasQuad> quads;
        text.Populate(frame, quads);
        // Starts inside out, so that the first vertex replaces all four limits. A text without
        // quads would leave a width of -2e9, so callers must pass one with visible glyphs.
        Rect r{1e9f, 1e9f, 0, 0};
        float x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : quads)
            for (const auto& v : q.vertices) {
                r.x = std::min(r.x, v.position.x);
                r.y = std::min(r.y, v.position.y);
                x1 = std::max(x1, v.position.x);
                y1 = std::max(y1, v.position.y);
            }
        // Only now is the left edge final: in the loop r.x can still move, so the right edge is
        // kept apart until the end.
        r.width = x1 - r.x;
        r.height = y1 - r.y;
        return r;
    }
};

TEST_F(TextTest, AnOutlineGoesRoundEveryGlyphBeneathIt) {
    Text* text = Label("Go", {300, 100});
    text->SetColor({1, 1, 1, 0.5f});
    const RectFrame frame = text->GetComponent<RectTransform>()->Frame();
    // Taken before the outline is set, as the reference for position and colour.
    std::vector<CanvasQuad> plain;
    text->Populate(frame, plain);
    const Rect ink = InkBounds(*text, frame);
    text->SetOutlineWidth(3);
    text->SetOutlineColor({0, 0, 0, 0.8f});
    std::vector<CanvasQuad> outlined;
    text->Populate(frame, outlined);
    ASSERT_EQ(outlined.size(), plain.size() * 9) << "eight copies round each glyph, then the glyph";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The glyphs themselves are the last entries, since later quads are drawn on top. With two
        // glyphs there are 18 quads: 0 to 15 are outline, 16 and 17 the glyphs.
        const CanvasQuad& glyph = outlined[outlined.size() - plain.size() + i];
        EXPECT_EQ(glyph.vertices[0].position, plain[i].vertices[0].position) << "the glyphs on top, unmoved";
        EXPECT_EQ(glyph.color, plain[i].color);
    }
    // The outline's alpha is multiplied by that of the text: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(outlined[0].color.a, 0.8f * 0.5f, 1e-5f) << "fades with the text";
    const Rect wider = InkBounds(*text, frame);
    EXPECT_NEAR(wider.width - ink.width, 6, 0.01f) << "three units out on either side";
    EXPECT_EQ(outlined[0].texture, plain[0].texture) << "one atlas: no extra draw";
}

TEST_F(TextTest, AutoSizeShrinksALongLabelUntilItFits) {
    Text* label = Label("Level 99");
    EXPECT_EQ(label->ResolvedFontSize(), 36) << "without auto-size the font size stands";
    EXPECT_GT(label->Layout({60, 40}, 36).width, 60) << "the fixture's label overflows at 36";

    label->SetAutoSize(true);
    const int size = label->ResolvedFontSize();
    EXPECT_LT(size, 36);
    EXPECT_GE(size, 10);
    // This and the next check enclose the answer: the chosen size fits, and one size more does
    // not. The hundredth allows for rounding.
    EXPECT_LE(label->Layout({60, 40}, size).width, 60.01f);
    EXPECT_GT(label->Layout({60, 40}, size + 1).width, 60) << "the largest size that fits is chosen";

    // The layout's width alone would not show a label drawn in the wrong place, so the quads are
    // compared with the box too.
    const Rect ink = InkBounds(*label, label->GetComponent<RectTransform>()->Frame());
    const Rect box = label->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(ink.x, box.x - 0.5f);
    EXPECT_LE(ink.XMax(), box.XMax() + 0.5f) << "the drawn glyphs stay inside the label";
}

TEST_F(TextTest, AutoSizeKeepsTheMaximumForShortTextsAndTheMinimumWhenNothingFits) {
    Text* shortLabel = Label("9", {60, 60});
    shortLabel->SetAutoSize(true);
    // The box has room to spare, but auto-size does not go beyond the maximum.
    EXPECT_EQ(shortLabel->ResolvedFontSize(), 36);

    Text* hopeless = Label("A sentence far too long for this box", {30, 12});
    hopeless->SetAutoSize(true);
    // The text still overflows at 10; the minimum wins over fitting.
    EXPECT_EQ(hopeless->ResolvedFontSize(), 10);
}

TEST_F(TextTest, WrappingBreaksAtBlanksAndAutoSizeWeighsTheHeight) {
    Text* text = Label("one two three four", {90, 200});
    text->SetWrap(true);
    // Layout takes the size as an argument, so the label's own 36 plays no part here.
    TextLayout layout = text->Layout({90, 200}, 20);
    ASSERT_GE(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 90.01f);
    EXPECT_EQ(TextLayout::Lay(Fonts::Get("DejaVuSans"), U"a\nb", 20, 0, 1).lines.size(), 2u)
        << "explicit breaks";

    text->SetAutoSize(true);
    const int tall = text->ResolvedFontSize();
    // The width stays at 90 and only the height drops from 200 to 30. The size is resolved anew
    // from the changed box, with no further call on the text.
    text->GetComponent<RectTransform>()->SetSizeDelta({90, 30});
    EXPECT_LT(text->ResolvedFontSize(), tall) << "a shorter box takes fewer wrapped lines, so a smaller size";
}

TEST_F(TextTest, AlignmentPlacesTheInkInTheBox) {
    Text* text = Label("Go", {300, 100});
    const RectFrame frame = text->GetComponent<RectTransform>()->Frame();
    const Rect box = frame.ScreenRect();
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    // Three anchors on the diagonal go through every column and every row once.
    for (Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                   Case{TextAnchor::LowerRight, 2, 2}}) {
        text->SetAlignment(c.anchor);
        Rect ink = InkBounds(*text, frame);
        float slack = 8;  // side bearings and the space above the capitals
        // Each entry is the distance between matching edges of ink and box, and the case picks one
        // by its column: left edges, centres or right edges.
        const float x[] = {ink.x - box.x, ink.Center().x - box.Center().x, ink.XMax() - box.XMax()};
        // Here y grows upwards, so the top row compares YMax and the bottom row compares y.
        const float y[] = {ink.YMax() - box.YMax(), ink.Center().y - box.Center().y, ink.y - box.y};
        EXPECT_NEAR(x[c.column], 0, slack) << "column " << c.column;
        // The lowest row keeps the descenders' room below the baseline.
        EXPECT_NEAR(y[c.row], 0, c.row == 2 ? slack + 8 : slack) << "row " << c.row;
    }
}

TEST_F(TextTest, GlyphsComeFromAnAtlasTextureAndDecodeUtf8) {
    Text* text = Label("Ünïcode × 3", {400, 60});
    std::vector<CanvasQuad> quads;
    text->Populate(text->GetComponent<RectTransform>()->Frame(), quads);
    // Seven letters, the multiplication sign and the digit make 9; the two blanks add nothing.
    EXPECT_EQ(quads.size(), 9u) << "one quad per visible glyph, blanks draw none";
    // Stops here if there are no quads, because front() on an empty vector is undefined.
    ASSERT_FALSE(quads.empty());
    const Texture* atlas = quads.front().texture;
    ASSERT_NE(atlas, nullptr);
    for (const auto& q : quads) EXPECT_EQ(q.texture, atlas) << "one atlas: one batch";
    EXPECT_EQ(TextLayout::Decode("\xC3\x9C\xE2\x82\xAC"), std::u32string(U"Ü€"));
    EXPECT_EQ(TextLayout::Decode("a\xFF"), std::u32string(U"a\uFFFD"))
        << "a stray byte is replaced, not skipped";
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the a would become part of the escape.
    EXPECT_EQ(TextLayout::Decode("\xE2\x82"
                                 "a"),
              std::u32string(U"\uFFFDa"))
        << "one mark for a cut sequence";
    // Five bytes give two marks: one for the two-byte form of the slash, one for the three bytes
    // of the surrogate.
    EXPECT_EQ(TextLayout::Decode("\xC0\xAF\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD"))
        << "an overlong slash and a surrogate are no characters";
}

// A screen not shown yet on a canvas scaled to half (1080 x 1920 on 540 x 960): a title of 100 units
// is drawn at 50 pixels, an auto-sized regular label of 10 to 40 units at 20 at most.
TEST_F(TextTest, AtlasesAreBakedAheadForEverySizeATreesTextsCanBeDrawnAt) {
    // The scale of one half comes from 540 / 1080, so sizes in units are halved to get pixels.
    canvas->SetReferenceResolution({1080, 1920});
    RectTransform* screen = Element("Screen", {540, 960}, {1080, 1920});
    // Hidden before the texts are added: baking ahead has to find texts in an inactive part of the
    // tree as well.
    screen->gameObject().SetActive(false);
    Text* title =
        Element("Title", {540, 1500}, {1000, 200}, &screen->gameObject())->gameObject().AddComponent<Text>();
    title->SetFontName("DejaVuSans-Bold");
    title->SetFontSize(100);
    title->SetText("LEVEL 12");
    Text* money =
        Element("Money", {540, 800}, {300, 60}, &screen->gameObject())->gameObject().AddComponent<Text>();
    money->SetAutoSize(true);
    money->SetMinSize(10);
    money->SetMaxSize(40);
    money->SetText("+140");

    TextAtlases::BakeFor(*canvasObject);
    EXPECT_EQ(Fonts::AtlasesBaked(), 0) << "headless nothing is drawn, so nothing is baked";

    // From here on the draw list counts as drawn, which is what lets BakeFor do its work in a
    // headless run.
    UiDrawList::Main().SetDrawn(true);
    TextAtlases::BakeFor(*canvasObject);
    // The title needs 100 * 0.5 = 50 pixels, which the 64 atlas covers. The smaller two are for
    // when it is scaled down.
    EXPECT_EQ(title->GetFont().BakedAtlases(), 3) << "16, 32 and 64 pixels: the title and its smaller sizes";
    // At most 40 * 0.5 = 20 pixels, so 32 is the largest needed.
    EXPECT_EQ(money->GetFont().BakedAtlases(), 2) << "16 and 32 pixels";
    EXPECT_EQ(UiDrawList::Main().TakeUploadsAhead().size(), 5u) << "each goes to the renderer before a frame";

    // Shown, scaling in from nothing (as a result screen's buttons do), and the money counting up:
    // every frame finds its atlas baked.
    screen->gameObject().SetActive(true);
    // The title is drawn at 50 pixels times the scale: 5 at 0.1, 15 at 0.3, 30 at 0.6 and 50 at
    // full size, all within the three atlases baked for it.
    for (float scale : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f}) {
        screen->transform().SetLocalScale({scale, scale, 1});
        // The text grows between the scales 0.3 and 0.6, so auto-size has to resolve the label
        // again while the screen is still growing.
        money->SetText(scale < 0.5f ? "+1" : "+1 400 000");
        CanvasDrawList list;
        Canvas::BuildAllDrawLists(list);
    }
    // Still the 3 and 2 baked ahead, after five frames at different scales.
    EXPECT_EQ(Fonts::AtlasesBaked(), 5) << "no frame bakes one";
}

}  // namespace

/*
 * Checks the geometry an Image turns into, at three stages. Most tests call Populate directly and
 * look at the raw quads for position, texture coordinates, area and texture. The mask test goes
 * through CanvasRenderer::Fill, whose list holds rectangles already cut by masks, and the batching
 * test uses the canvas's own draw list. The shape tests at the end reuse the same helpers for
 * rounded panels and coins. Screen y runs upwards while the texture's v runs down from the top,
 * which explains the flipped values in the vertical cases.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/soft_mask.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace Vantle::Engine;

namespace {

class ImageFillTest : public Vantle::Testing::UiTest {
protected:
    // A 200 x 100 filled bar with its lower-left corner at (100, 200).
    Image* Bar(FillMethod method, float amount, int origin = 0) {
        // Centred at (200, 250), so the bar spans 100 to 300 across and 200 to 300 up. Each call
        // adds another image and leaves earlier ones in place, so tests look at the quads of the
        // returned image.
        Image* image = Picture("Bar", {200, 250}, {200, 100});
        image->SetType(ImageType::Filled);
        image->SetFillMethod(method);
        // The origin is a plain int read together with the method; for the radial fill below, the
        // default 0 starts at the bottom.
        image->SetFillOrigin(origin);
        image->SetFillAmount(amount);
        return image;
    }
    std::vector<CanvasQuad> Quads(const Image& image) {
        std::vector<CanvasQuad> out;
        // Populate gets the element's own frame, so masks of parents play no part here. The image
        // must have a RectTransform, as the lookup is dereferenced unchecked.
        image.Populate(image.GetComponent<RectTransform>()->Frame(), out);
        return out;
    }
    // The area of a convex quad (shoelace), in square pixels.
    static float Area(const CanvasQuad& q) {
        float a = 0;
        // The corners must follow one another around the quad, with % 4 joining the last to the
        // first. The sum is twice the signed area, so a 50 x 100 quad gives 10000 and then 5000;
        // taking the absolute value makes the winding irrelevant.
        for (int i = 0; i < 4; ++i) {
            Vector2 p = q.vertices[static_cast<std::size_t>(i)].position,
                    n = q.vertices[static_cast<std::size_t>((i + 1) % 4)].position;
            a += p.x * n.y - n.x * p.y;
        }
        return std::abs(a) * 0.5f;
    }
};

TEST_F(ImageFillTest, LinearFillsCutTheQuadAndItsTexture) {
    struct Case {
        const char* label;
        FillMethod method;
        int origin;
        float amount;
        Rect screen;
        Vector2 uvMin, uvMax;  // x from the left, v from the top
    };
    // A quarter from the right is 200 * 0.25 = 50 wide, starts at 300 - 50 = 250 and shows u from
    // 0.75 to 1. Filling 0.4 from the bottom gives 40 units of height and the lowest part of the
    // picture, v from 0.6 to 1.
    const Case cases[] = {
        {"a quarter from the left",
         FillMethod::Horizontal,
         Image::OriginLeft,
         0.25f,
         {100, 200, 50, 100},
         {0, 0},
         {0.25f, 1}},
        {"a quarter from the right",
         FillMethod::Horizontal,
         Image::OriginRight,
         0.25f,
         {250, 200, 50, 100},
         {0.75f, 0},
         {1, 1}},
        {"0.4 from the bottom",
         FillMethod::Vertical,
         Image::OriginBottom,
         0.4f,
         {100, 200, 200, 40},
         {0, 0.6f},
         {1, 1}},
        {"0.4 from the top",
         FillMethod::Vertical,
         Image::OriginTop,
         0.4f,
         {100, 260, 200, 40},
         {0, 0},
         {1, 0.4f}},
        {"an amount beyond 1 is clamped",
         FillMethod::Horizontal,
         Image::OriginLeft,
         7.0f,
         {100, 200, 200, 100},
         {0, 0},
         {1, 1}},
    };
    for (const Case& c : cases) {
        auto quads = Quads(*Bar(c.method, c.amount, c.origin));
        // Fatal on purpose: the lines below index the first quad.
        ASSERT_EQ(quads.size(), 1u) << c.label;
        // Corners run lower-left, lower-right, upper-right, upper-left. Corners 0 and 2 therefore
        // fix the rectangle, and 3 and 1 hold the smallest and largest uv.
        const auto& v = quads[0].vertices;
        EXPECT_NEAR(v[0].position.x, c.screen.x, 1e-3f) << c.label;
        EXPECT_NEAR(v[0].position.y, c.screen.y, 1e-3f) << c.label;
        EXPECT_NEAR(v[2].position.x, c.screen.XMax(), 1e-3f) << c.label;
        EXPECT_NEAR(v[2].position.y, c.screen.YMax(), 1e-3f) << c.label;
        EXPECT_NEAR(v[3].uv.x, c.uvMin.x, 1e-4f) << c.label << " (uv of the upper-left corner)";
        EXPECT_NEAR(v[3].uv.y, c.uvMin.y, 1e-4f) << c.label;
        EXPECT_NEAR(v[1].uv.x, c.uvMax.x, 1e-4f) << c.label << " (uv of the lower-right corner)";
        EXPECT_NEAR(v[1].uv.y, c.uvMax.y, 1e-4f) << c.label;
    }
    // The result is no quad at all, not one of zero width.
    EXPECT_TRUE(Quads(*Bar(FillMethod::Horizontal, 0)).empty()) << "an empty fill draws nothing";
}

TEST_F(ImageFillTest, RadialFillCoversItsShareOfTheRectangle) {
    for (float amount : {0.1f, 0.25f, 0.6f, 0.875f, 1.0f}) {
        auto quads = Quads(*Bar(FillMethod::Radial360, amount));
        float area = 0;
        // The full bar is 200 * 100 = 20000, so a quarter must come to 5000. Summing the pieces
        // also catches overlaps, which would push a full fill above 20000.
        for (const auto& q : quads) area += Area(q);
        // On a square the swept share is the fill exactly; on a 2:1 rectangle only at quarter turns.
        if (amount == 0.25f || amount == 1.0f) {
            EXPECT_NEAR(area, amount * 20000, 1) << amount;
        }
        EXPECT_GT(area, 0) << amount;
        EXPECT_LE(quads.size(), 4u);
    }
    auto quarter = Quads(*Bar(FillMethod::Radial360, 0.25f));
    ASSERT_EQ(quarter.size(), 1u);
    // Clockwise from the bottom, the first quarter turn sweeps the lower-left part, which ends at
    // the centre, x 200.
    for (const auto& v : quarter[0].vertices)
        EXPECT_LE(v.position.x, 200.001f) << "from the bottom, clockwise: the left half first";
}

TEST_F(ImageFillTest, TheFillTweenEndsOnItsTarget) {
    Image* bar = Bar(FillMethod::Horizontal, 0);
    UiTweens::Fill(*bar, 0.75f, 0.5f);
    // Fifteen frames are half of the 0.5 s tween. The ease is not set here, so only the bounds are
    // checked.
    loop.RunFrames(15);
    EXPECT_GT(bar->FillAmount(), 0);
    EXPECT_LT(bar->FillAmount(), 0.75f);
    // Runs 15 frames past the end to show that the value stays on its target.
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
    // The right edge follows the amount: 100 + 0.75 * 200 = 250.
    EXPECT_NEAR(Quads(*bar)[0].vertices[2].position.x, 250, 1e-3f);
}

TEST_F(ImageFillTest, TheRendererListGetsRectanglesCutByMasks) {
    // A 100 x 100 window showing part of a 400 x 400 child, and a radial quarter beside it.
    RectTransform* window = Element("Window", {270, 480}, {100, 100});
    window->gameObject().AddComponent<SoftMask>();
    // The content starts at x 70 and is 400 wide. The window shows 220 to 320 of it, so u runs
    // from (220 - 70) / 400 = 0.375 to (320 - 70) / 400 = 0.625.
    Picture("Content", {50, 50}, {400, 400}, &window->gameObject());
    UiDrawList list;
    CanvasRenderer::Fill(list);
    ASSERT_EQ(list.Quads().size(), 1u);
    EXPECT_NEAR(list.Quads()[0].position.x, 220, 1e-3f);
    EXPECT_NEAR(list.Quads()[0].size.x, 100, 1e-3f);
    EXPECT_NEAR(list.Quads()[0].uvMin.x, 0.375f, 1e-4f) << "the uv follows the cut";
    EXPECT_NEAR(list.Quads()[0].uvMax.x, 0.625f, 1e-4f);

    // A cover with an elliptic hole: the centre is left open, the corners covered.
    window->GetComponent<SoftMask>()->SetShape(MaskShape::Ellipse);
    window->GetComponent<SoftMask>()->SetInverted(true);
    // The same list is filled again. Its earlier quad covered (270, 480), so the check of the open
    // centre also needs Fill to replace the old contents.
    CanvasRenderer::Fill(list);
    // Tells whether any rectangle in the list contains the point, edges included.
    auto covers = [&](Vector2 p) {
        for (const auto& q : list.Quads())
            if (p.x >= q.position.x && p.x <= q.position.x + q.size.x && p.y >= q.position.y &&
                p.y <= q.position.y + q.size.y)
                return true;
        return false;
    };
    EXPECT_FALSE(covers({270, 480}));
    // Near the window's corner: 45 of 50 units off centre on both axes gives 0.81 + 0.81 = 1.62,
    // beyond the ellipse. The next point lies outside the window altogether but on the content,
    // which an inverted mask keeps.
    EXPECT_TRUE(covers({225, 435}));
    EXPECT_TRUE(covers({100, 300}));
}

TEST_F(ImageFillTest, QuadsOfOneTextureAndClipShareABatch) {
    Picture("A", {100, 100}, {50, 50});
    Picture("B", {200, 100}, {50, 50});
    Image* transparent = Picture("C", {300, 100}, {50, 50});
    transparent->SetAlpha(0);
    CanvasDrawList list;
    canvas->BuildDrawList(list);
    EXPECT_EQ(list.quads.size(), 2u) << "fully transparent quads are left out";
    EXPECT_EQ(list.batches.size(), 1u);
}

}  // namespace

namespace {

// Derives from the fill fixture for its Quads and Area helpers; the tests of that fixture are not
// run again.
class ImageShapeTest : public ImageFillTest {};

TEST_F(ImageShapeTest, ARoundedPanelKeepsItsCornersAtAnySizeAndCoversItsRectangle) {
    Image* panel = Picture("Panel", {200, 250}, {200, 100});
    panel->SetShape(ImageShape::Rounded);
    panel->SetCornerRadius(20);
    std::vector<CanvasQuad> quads = Quads(*panel);
    // Three columns of 20, 160 and 20 by three rows of 20, 60 and 20.
    ASSERT_EQ(quads.size(), 9u) << "nine slices";
    float area = 0;
    for (const CanvasQuad& q : quads) {
        area += Area(q);
        EXPECT_EQ(q.texture, ShapeTexture(ImageShape::Rounded));
    }
    EXPECT_NEAR(area, 200 * 100, 1) << "the slices tile the rectangle";
    // The lower-left corner slice: 20 units square whatever the panel's size, and the picture's corner.
    EXPECT_NEAR(Area(quads[0]), 20 * 20, 0.5f);
    // Vertex 2 is the inner corner of this slice, where the picture's rounded part ends.
    EXPECT_NEAR(quads[0].vertices[2].uv.x, RoundedCornerFraction, 1e-5f);

    // Smaller than two corners: the radius shrinks to fit, and no slice is left with no area.
    panel->GetComponent<RectTransform>()->SetSizeDelta({30, 16});
    quads = Quads(*panel);
    area = 0;
    for (const CanvasQuad& q : quads) area += Area(q);
    EXPECT_NEAR(area, 30 * 16, 0.5f);
    // Middle slices that collapse to nothing may be dropped, so there can be fewer than nine.
    EXPECT_LE(quads.size(), 9u);

    // A bar part filled stays square; a coin draws its own picture.
    panel->SetType(ImageType::Filled);
    // Filled takes precedence over the shape: one plain quad without the rounded texture.
    panel->SetFillAmount(0.5f);
    quads = Quads(*panel);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, nullptr);
    panel->SetShape(ImageShape::Coin);
    // The type has to leave Filled for the shape's picture to be used again.
    panel->SetType(ImageType::Simple);
    EXPECT_EQ(Quads(*panel)[0].texture, ShapeTexture(ImageShape::Coin));
}

}  // namespace

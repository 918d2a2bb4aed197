/*
 * Checks where RectTransform puts an element on the screen, given its anchors, pivot, size and
 * offset, and the scale, turn and canvas above it. Tests mostly set up an element and compare
 * ScreenRect, the axis-aligned box on the screen, with numbers worked out by hand, and use Rect
 * for the size before scaling. One test follows a turned element on into raycasts and render
 * quads, since these must agree with the layout. The last ones cover canvas scaling, elements
 * without a canvas, and safe area insets.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/application.h"
#include "engine/ui/safe_area.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace Vantle::Engine;

namespace {

class RectTransformTest : public Vantle::Testing::UiTest {};

// Uses EXPECT, so all four values are compared even when one is off. Failures are reported from
// inside this helper, which is why the label is needed to tell the calls apart.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheElementInItsParent) {
    // The parent: 400 x 200 with its lower-left corner at (40, 100) on the screen.
    RectTransform* parent = Element("Parent", {240, 200}, {400, 200});
    struct Case {
        const char* label;
        // The size is the span between the anchors plus sizeDelta. The anchored position moves the
        // pivot away from the anchors' reference point, so a negative sizeDelta on stretched
        // anchors acts as a margin.
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;  // on the screen
    };
    // For the margin of 10, 400 - 20 = 380 and 200 - 20 = 180, centred in the parent at (50, 110).
    // For the last case the pivot sits at the middle of the parent's bottom edge, (240, 100), so
    // the element hangs below the parent, from y 70 to 100.
    const Case cases[] = {
        {"centred, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {190, 175, 100, 50}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, -20},
         {200, 155, 100, 50}},
        {"lower-left pivot at the lower-left anchor",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {0, 0},
         {40, 100, 100, 50}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {340, 250, 100, 50}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 100, 400, 200}},
        {"stretched with a margin of 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         {50, 110, 380, 180}},
        {"stretched across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {40, 260, 400, 40}},
        {"left half, pivot offset", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {5, 0}, {45, 100, 200, 200}},
        {"pivot at the top, anchor at the bottom",
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 1},
         {60, 30},
         {0, 0},
         {210, 70, 60, 30}},
    };
    for (const Case& c : cases) {
        auto* o = GameObject::Create(c.label, &parent->transform());
        auto* r = o->AddComponent<RectTransform>();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(r->ScreenRect(), c.expected, c.label);
        EXPECT_NEAR(r->Rect().width, c.expected.width, 1e-3f) << c.label;
        // The local rect has its origin at the pivot: a width of 100 with a centred pivot starts
        // at -50.
        EXPECT_NEAR(r->Rect().x, -c.pivot.x * c.expected.width, 1e-3f) << c.label;
    }
}

TEST_F(RectTransformTest, ScalesOfAncestorsScaleAboutEachPivot) {
    RectTransform* panel = Element("Panel", {270, 480}, {200, 100});
    // Halved about its centre, the panel becomes 100 x 50 with its corner at 270 - 50 = 220 and
    // 480 - 25 = 455.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* child = Element("Child", {0, 0}, {40, 20}, &panel->gameObject());
    // With the pivot at its lower-left corner the child starts exactly in the panel's corner, so
    // both share the origin (220, 455).
    child->SetPivot({0, 0});
    ExpectRect(panel->ScreenRect(), {220, 455, 100, 50}, "the panel shrinks about its centre");
    ExpectRect(child->ScreenRect(), {220, 455, 20, 10}, "its child shrinks with it");
    EXPECT_NEAR(child->Rect().width, 40, 1e-4f) << "the laid-out size stays unscaled";
}

TEST_F(RectTransformTest, ATurnAboutZTurnsTheElementItsChildrenItsTapsAndItsQuads) {
    // A 200 x 40 bar centred at (270, 480), turned a quarter clockwise: it stands 40 wide, 200 tall.
    Image* bar = Picture("Bar", {270, 480}, {200, 40});
    // Positive angles turn counter-clockwise, hence the minus for a clockwise turn. The box
    // becomes 270 ± 20 by 480 ± 100.
    bar->transform().SetLocalEulerAngles({0, 0, -90});
    ExpectRect(bar->rectTransform()->ScreenRect(), {250, 380, 40, 200}, "the box around the bar");
    // Its right end (local x = 200) now points down.
    Vector2 end = bar->rectTransform()->Frame().ToScreen({200, 20});
    EXPECT_NEAR(end.x, 270, 1e-3f);
    EXPECT_NEAR(end.y, 380, 1e-3f);

    // A child at the bar's right end goes round with it, and turns with it too.
    RectTransform* tip = Element("Tip", {190, 20}, {20, 10}, &bar->gameObject());
    EXPECT_NEAR(tip->ScreenPosition().x, 270, 1e-3f);
    EXPECT_NEAR(tip->ScreenPosition().y, 390, 1e-3f);
    ExpectRect(tip->ScreenRect(), {265, 380, 10, 20}, "the child stands as its parent does");

    // Taps follow the turned shape, not its old place.
    EXPECT_EQ(Canvas::Raycast({270, 560}), bar);
    EXPECT_EQ(Canvas::Raycast({350, 480}), nullptr) << "where the upright bar was";
    bar->transform().SetLocalEulerAngles({0, 0, -45});
    loop.Frame();  // taps meet a frame's layout: the turn counts from the next frame on
    // Both points are about 70.7 from the centre. The first lies along the bar, within its half
    // length of 100; the second lies across it, beyond the half height of 20. The box reaches
    // about 84.9 each way, so testing the box alone would wrongly hit the second.
    EXPECT_EQ(Canvas::Raycast({270 + 50, 480 - 50}), bar) << "along the diagonal";
    EXPECT_EQ(Canvas::Raycast({270 + 50, 480 + 50}), nullptr) << "inside the box, off the bar";

    // The renderer gets the turned corners with their own texture points.
    bar->transform().SetLocalEulerAngles({0, 0, -90});
    tip->gameObject().SetActive(false);
    UiDrawList list;
    CanvasRenderer::Fill(list);
    ASSERT_EQ(list.Quads().size(), 1u);
    const UiQuad& q = list.Quads()[0];
    // The corner arrays are read only for a turned quad, so the test stops here if the flag is
    // missing. Corner 1 lies (100, -20) from the centre before the turn and (-20, -100) after it,
    // which gives (250, 380).
    ASSERT_TRUE(q.turned);
    // Corner 1 is the picture's lower-right corner (uv (1, 1)): after the turn, at the bottom left.
    EXPECT_NEAR(q.corners[1].x, 250, 1e-3f);
    EXPECT_NEAR(q.corners[1].y, 380, 1e-3f);
    EXPECT_NEAR(q.cornerUvs[1].x, 1, 1e-4f);
    EXPECT_NEAR(q.cornerUvs[1].y, 1, 1e-4f);
}

TEST_F(RectTransformTest, ScreenPositionRoundTripsThroughTheAnchoredPosition) {
    RectTransform* panel = Element("Panel", {270, 480}, {200, 100});
    // Doubled about its centre, the 200 x 100 panel has its lower-left corner at (270 - 200, 480 -
    // 100) = (70, 380), the origin for the conversion below.
    panel->transform().SetLocalScale({2, 2, 1});
    RectTransform* coin = Element("Coin", {10, 10}, {20, 20}, &panel->gameObject());
    coin->SetScreenPosition({300, 500});
    EXPECT_NEAR(coin->ScreenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(coin->ScreenPosition().y, 500, 1e-3f);
    EXPECT_NEAR(coin->AnchoredPosition().x, 115, 1e-3f) << "(300 - 70) / 2 in the scaled panel";
}

TEST_F(RectTransformTest, ReferenceResolutionScalesTheCanvasToTheScreen) {
    // The screen is 540 x 960, so both axes give the same factor, 0.5.
    canvas->SetReferenceResolution({1080, 1920});
    RectTransform* full = Element("Full", {0, 0}, {0, 0});
    full->SetAnchors({0, 0}, {1, 1});
    // Placed in design units: its centre (540, 960) lands at (270, 480) on the screen.
    RectTransform* box = Element("Box", {540, 960}, {200, 100});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectRect(full->ScreenRect(), {0, 0, 540, 960}, "stretched: the whole screen");
    ExpectRect(box->ScreenRect(), {220, 455, 100, 50}, "design units halve on a half-size screen");
    EXPECT_NEAR(full->Rect().width, 1080, 1e-3f);
}

TEST_F(RectTransformTest, ElementsOutsideAnyCanvasLayOutOnTheScreen) {
    auto* o = GameObject::Create("Loose");
    auto* r = o->AddComponent<RectTransform>();
    // Anchored along the bottom edge: the width is the screen's 540 plus 0, while the height comes
    // from sizeDelta alone. The pivot at the bottom makes the bar rise from the edge.
    r->SetAnchors({0, 0}, {1, 0});
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({0, 80});
    ExpectRect(r->ScreenRect(), {0, 0, 540, 80}, "a bottom bar across the screen");
}

TEST_F(RectTransformTest, ASafeAreaKeepsItsElementOffTheNotchAndTheHomeBar) {
    Application::SetResolution(540, 1170, false);
    // The second value is taken off the top and the fourth off the bottom, leaving 1170 - 60 - 40
    // = 1070 of height from y 40 up.
    Application::SetSafeAreaInsets({0, 60, 0, 40});
    RectTransform* panel = Element("Panel", {0, 0}, {0, 0});
    panel->SetAnchors({0, 0}, {1, 1});
    RectTransform* badge = Element("Badge", {-10, -10}, {100, 50});
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    // Added after the layout has been set, because the component adjusts what it finds; the rects
    // are checked without a frame or a Refresh in between.
    auto* panelArea = panel->gameObject().AddComponent<SafeArea>();
    auto* badgeArea = badge->gameObject().AddComponent<SafeArea>();
    ExpectRect(panel->ScreenRect(), {0, 40, 540, 1070}, "a full-screen panel shrinks to the safe area");
    // The top edge is 1170 - 60 - 10 = 1100, so the 50-high badge starts at 1050; across, 540 - 10
    // - 100 = 430.
    ExpectRect(badge->ScreenRect(), {430, 1050, 100, 50}, "a corner element moves below the notch");
    // Without insets (or when they change) the authored layout comes back.
    Application::SetSafeAreaInsets({});
    // Refresh must start from the authored offsets and not from the adjusted ones, or the earlier
    // insets would remain in the result. The badge goes back to 1170 - 10 - 50 = 1110.
    panelArea->Refresh();
    badgeArea->Refresh();
    ExpectRect(panel->ScreenRect(), {0, 0, 540, 1170}, "no insets: the whole screen");
    ExpectRect(badge->ScreenRect(), {430, 1110, 100, 50}, "no insets: the corner itself");
}

}  // namespace

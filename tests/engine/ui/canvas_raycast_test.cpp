/*
 * Checks which graphic a screen point hits and what a tap then does to the button there. Scenes
 * are built with the fixture's Picture and Element helpers, then probed either through
 * Canvas::Raycast, which only answers with the topmost hit, or through CanvasInput, which delivers
 * presses and releases to buttons. The cases cover stacking within a canvas and between canvases,
 * graphics that are skipped, masks, and the press animation. Layout timing matters as well: a tap
 * is tested against a layout taken for the frame, so some tests run a frame between moving an
 * element and tapping it.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/button_press_animation.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/soft_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace Vantle::Engine;

namespace {

class CanvasRaycastTest : public Vantle::Testing::UiTest {
protected:
    // A button of 200 x 100 centred at (270, 480) with a label on it; counts its clicks.
    Button* MakeButton(const std::string& name, int& clicks, GameObject* parent = nullptr) {
        Image* image = Picture(name, {270, 480}, {200, 100}, parent);
        auto* button = image->gameObject().AddComponent<Button>();
        // The handler keeps a reference to the caller's counter, which must therefore live as long
        // as the button can be clicked.
        button->onClick += [&clicks] { ++clicks; };
        // The label is centred on the button, so a tap at (270, 480) is over both. Without the
        // label's letting taps through, it would be hit in place of the button's image.
        Element(name + " Label", {100, 50}, {180, 80}, &image->gameObject())
            ->gameObject()
            .AddComponent<Text>()
            ->SetText(name);
        return button;
    }
};

TEST_F(CanvasRaycastTest, TheLastDrawnElementUnderThePointWins) {
    Image* back = Picture("Back", {270, 480}, {400, 400});
    Image* front = Picture("Front", {270, 480}, {100, 100});
    // Positions count from the parent's lower-left corner. Back starts at (70, 280), so this child
    // is centred at (370, 580), clear of Front.
    Image* child = Picture("Child of Back", {300, 300}, {50, 50}, &back->gameObject());
    EXPECT_EQ(Canvas::Raycast({270, 480}), front)
        << "a later sibling lies over the earlier one and its children";
    // Inside Back, but left of Front, which begins at x 220.
    EXPECT_EQ(Canvas::Raycast({130, 430}), back);
    EXPECT_EQ(Canvas::Raycast({370, 580}), child) << "a child lies over its parent";
    EXPECT_EQ(Canvas::Raycast({10, 10}), nullptr) << "outside every element the tap reaches the world";

    // Index 0 puts Front before Back, so Back is now drawn later and covers it.
    front->transform().SetSiblingIndex(0);
    EXPECT_EQ(Canvas::Raycast({270, 480}), back) << "reordering siblings reorders the hits";
}

TEST_F(CanvasRaycastTest, TapsPassThroughWhatIsNotATargetOrNotShown) {
    Image* below = Picture("Below", {270, 480}, {300, 300});
    Image* glass = Picture("Glass", {270, 480}, {300, 300});
    glass->SetRaycastTarget(false);
    EXPECT_EQ(Canvas::Raycast({270, 480}), below)
        << "a graphic that is not a raycast target lets the tap through";

    // Each new picture lies over the earlier ones at the tested point, so it would win if it were
    // counted.
    Image* hidden = Picture("Hidden", {270, 480}, {300, 300});
    hidden->gameObject().SetActive(false);
    Image* disabled = Picture("Disabled", {270, 480}, {300, 300});
    disabled->SetEnabled(false);
    EXPECT_EQ(Canvas::Raycast({270, 480}), below) << "inactive objects and disabled graphics are not hit";

    Image* clear = Picture("Clear blocker", {270, 480}, {540, 960});
    // Hits do not go by alpha, although a fully transparent quad is left out of the draw list.
    // This is what lets an invisible image block the screen.
    clear->SetAlpha(0);
    EXPECT_EQ(Canvas::Raycast({270, 480}), clear) << "a transparent blocker still catches taps";
}

TEST_F(CanvasRaycastTest, ATapOnAButtonOrItsLabelClicksIt) {
    int clicks = 0;
    Button* button = MakeButton("Play", clicks);
    // Tap returns the graphic that was hit, which is the button's Image and not the Button
    // component.
    EXPECT_EQ(CanvasInput::Tap({270, 480}), button->GetComponent<Image>())
        << "labels let taps through to the button";
    EXPECT_EQ(clicks, 1);
    CanvasInput::Tap({10, 10});
    EXPECT_EQ(clicks, 1) << "a tap beside it does nothing";

    // A click needs the press and the release on the same button. Releasing elsewhere clears the
    // pressed state without counting.
    CanvasInput::PointerDown({270, 480});
    EXPECT_TRUE(button->IsPressed());
    CanvasInput::PointerUp({10, 10});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1) << "lifting the finger away from the button cancels the click";
}

TEST_F(CanvasRaycastTest, ButtonsThatCannotReactDoNotClick) {
    int lowerClicks = 0, upperClicks = 0;
    MakeButton("Lower", lowerClicks);
    Button* upper = MakeButton("Upper", upperClicks);

    // Interactability affects only the reaction: the image is still the topmost hit and uses up
    // the tap.
    upper->SetInteractable(false);
    CanvasInput::Tap({270, 480});
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 0) << "a button that is not interactable still covers the one below";

    upper->gameObject().SetActive(false);
    CanvasInput::Tap({270, 480});
    EXPECT_EQ(lowerClicks, 1) << "an inactive button is not hit: the tap reaches the button below";

    upper->gameObject().SetActive(true);
    // Interactable is switched back on first, so the disabled component alone accounts for the
    // missing clicks below.
    upper->SetInteractable(true);
    upper->SetEnabled(false);
    CanvasInput::Tap({270, 480});
    upper->Click();
    EXPECT_EQ(upperClicks, 0) << "a disabled button neither takes taps nor scripted clicks";
}

TEST_F(CanvasRaycastTest, HigherSortingOrderCanvasesAreHitFirst) {
    int clicks = 0;
    MakeButton("Under", clicks);
    auto* overlay = GameObject::Create("Overlay");
    // The overlay is a root of its own, so its order of 10 is compared with that of the fixture's
    // canvas and not with siblings inside it.
    overlay->AddComponent<Canvas>()->SetSortingOrder(10);
    Image* blocker = Picture("Blocker", {270, 480}, {540, 960}, overlay);
    EXPECT_EQ(Canvas::Raycast({270, 480}), blocker);
    CanvasInput::Tap({270, 480});
    EXPECT_EQ(clicks, 0) << "the overlay's full-screen image blocks the button";
    // Only the image goes; the overlay canvas stays enabled, and with no graphic under the point
    // it catches nothing.
    blocker->gameObject().SetActive(false);
    CanvasInput::Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasRaycastTest, CanvasesOfOneSortingOrderStackInTreeOrderAndADisabledOneIsGone) {
    // Builds a separate root canvas of order 5 with a full-screen image and returns the image,
    // from which the test reaches the canvas again through Root().
    auto overlay = [&](const std::string& name) {
        auto* root = GameObject::Create(name);
        root->AddComponent<Canvas>()->SetSortingOrder(5);
        return Picture(name + " Blocker", {270, 480}, {540, 960}, root);
    };
    Image* first = overlay("First");
    Image* second = overlay("Second");
    EXPECT_EQ(Canvas::Raycast({270, 480}), second);
    // Enabled again after the second: the tree, not the order of enabling, decides.
    first->transform().Root().gameObject().SetActive(false);
    first->transform().Root().gameObject().SetActive(true);
    EXPECT_EQ(Canvas::Raycast({270, 480}), second);
    // The root is moved and not the blocker, because ties between canvases are settled by the
    // order of their roots.
    first->transform().Root().SetSiblingIndex(5);
    EXPECT_EQ(Canvas::Raycast({270, 480}), first) << "moved after the second root";
    first->transform().Root().gameObject().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Canvas::Raycast({270, 480}), second) << "a disabled canvas neither draws nor takes taps";
    // Three canvases exist, but the list leaves out the disabled one.
    EXPECT_EQ(Canvas::All().size(), 2u) << "the fixture's canvas and the second";
}

TEST_F(CanvasRaycastTest, MaskedAwayPartsOfChildrenLetTapsThrough) {
    Image* below = Picture("Below", {270, 480}, {540, 960});
    RectTransform* window = Element("Window", {270, 480}, {100, 100});
    window->gameObject().AddComponent<SoftMask>();
    // The window spans 220 to 320 across and 430 to 530 up, while the content spans 70 to 470 and
    // 280 to 680. The point (270, 600) is thus inside the content and outside the mask.
    Image* content = Picture("Content", {50, 50}, {400, 400}, &window->gameObject());
    EXPECT_EQ(Canvas::Raycast({270, 480}), content);
    EXPECT_EQ(Canvas::Raycast({270, 600}), below) << "outside the mask the child is not there";

    window->GetComponent<SoftMask>()->SetEnabled(false);
    EXPECT_EQ(Canvas::Raycast({270, 600}), content) << "a disabled mask clips nothing";
}

TEST_F(CanvasRaycastTest, ThePressAnimationShrinksWhileHeldAndReturns) {
    int clicks = 0;
    Button* button = MakeButton("Play", clicks);
    auto* animation = button->gameObject().AddComponent<ButtonPressAnimation>();
    animation->SetPressedScale(0.8f);

    CanvasInput::PointerDown({270, 480});
    // Ten frames, a sixth of a second, must be enough for the scale to settle; 200 units at 0.8
    // leave a width of 160.
    loop.RunFrames(10);
    EXPECT_NEAR(button->transform().LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(button->GetComponent<RectTransform>()->ScreenRect().width, 160, 1e-2f)
        << "the scale shrinks the element about its pivot";
    EXPECT_EQ(clicks, 0) << "pressing alone does not click";

    CanvasInput::PointerUp({270, 480});
    // Checked before another frame runs, while the button is still shrunk.
    EXPECT_EQ(clicks, 1) << "the click does not wait for the animation";
    loop.RunFrames(10);
    EXPECT_NEAR(button->transform().LocalScale().x, 1.0f, 1e-4f);
}

// Taps of a frame meet what the frame before it drew, as the player saw it, even where the layout has
// moved on since; a screen shown after that frame was drawn is laid out for the tap at once.
TEST_F(CanvasRaycastTest, TapsHitTheElementsOfTheFrameDrawnLast) {
    UiDrawList::Main().SetDrawn(true);  // as a window's display has it
    Image* button = Picture("Button", {100, 100}, {100, 100});
    Graphic *atOld = nullptr, *atNew = nullptr, *popupHit = nullptr;
    Image* popup = nullptr;
    int frame = 0;
    // The hook raycasts in the Input phase, ahead of the frame's own draw. It acts in frames 2 and
    // 3 only, so it stays idle during the headless frames at the end.
    loop.AddHook(Vantle::Engine::FramePhase::Input, "taps", [&] {
        ++frame;
        if (frame == 2) {
            atOld = Canvas::Raycast({100, 100});
            atNew = Canvas::Raycast({400, 800});
        }
        if (frame == 3) {
            // Created inside the frame and so in no drawn layout yet, the popup must still be
            // found, while the moved button is now found where frame 2 drew it.
            popup = Picture("Popup", {270, 480}, {200, 200});
            popupHit = Canvas::Raycast({270, 480});
            atNew = Canvas::Raycast({400, 800});
        }
    });
    loop.Frame();
    button->GetComponent<RectTransform>()->SetAnchoredPosition({400, 800});  // after the draw
    loop.Frame();
    EXPECT_EQ(atOld, button) << "where the drawn frame showed it";
    EXPECT_EQ(atNew, nullptr) << "not yet where nobody has seen it";
    loop.Frame();
    EXPECT_EQ(popupHit, popup) << "shown this frame: laid out for the tap";
    EXPECT_EQ(atNew, button) << "the new layout has the button where it went";

    // Headless, nothing is drawn: each frame's first tap lays the tree out for the frame.
    UiDrawList::Main().SetDrawn(false);
    loop.Frame();
    EXPECT_EQ(Canvas::Raycast({400, 800}), button);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({100, 100});
    // Needed because the raycast above already fixed the layout for its frame; the move counts
    // only for a tap in a later one.
    loop.Frame();
    EXPECT_EQ(Canvas::Raycast({100, 100}), button);
}

}  // namespace

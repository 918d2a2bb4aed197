/*
 * Turns pointer positions into button events, keeping the pressed button in the current world's
 * state between down and up. `PointerDown` raycasts the canvases and remembers an interactable
 * button. `PointerUp` releases that button, then clicks it if the point still resolves to it.
 */
#include "engine/ui/canvas_input.h"

#include "engine/core/world.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Vantle::Engine {
namespace {

struct CanvasInputState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::CanvasInput;
    Ref<Button> pressed;
};

Ref<Button>& PressedButton() {
    return World::Current().Get<CanvasInputState>().pressed;
}

}  // namespace

Button* CanvasInput::ButtonAt(Graphic* hit) {
    // The nearest button above the hit takes the tap, even when it does not react: a disabled
    // button still covers what lies under it.
    return hit ? hit->GetComponentInParent<Button>() : nullptr;
}

Graphic* CanvasInput::PointerDown(Vector2 screenPoint) {
    Graphic* hit = Canvas::Raycast(screenPoint);
    Button* button = ButtonAt(hit);
    // A down elsewhere with no up in between releases the old button without clicking it.
    if (Button* previous = PressedButton().Get(); previous && previous != button) previous->PointerUp();
    PressedButton() = nullptr;
    if (button && button->IsInteractable()) {
        PressedButton() = button;
        button->PointerDown();
    }
    return hit;
}

Graphic* CanvasInput::PointerUp(Vector2 screenPoint) {
    Graphic* hit = Canvas::Raycast(screenPoint);
    Button* pressed = PressedButton().Get();
    // Cleared before the callbacks below, so code they run finds no button held, and a press it
    // starts is not wiped afterwards.
    PressedButton() = nullptr;
    if (!pressed) return hit;
    pressed->PointerUp();
    if (ButtonAt(hit) == pressed) pressed->Click();
    return hit;
}

Graphic* CanvasInput::Tap(Vector2 screenPoint) {
    PointerDown(screenPoint);
    return PointerUp(screenPoint);
}

Button* CanvasInput::Pressed() {
    return PressedButton().Get();
}

}  // namespace Vantle::Engine

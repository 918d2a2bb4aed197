#pragma once
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;

/// A click handler authored in content: a method registered with `ButtonActions` on a component
/// ("Screens/Main Menu#MainMenuScreen", "OnPlayButtonClick").
struct ButtonCall {
    Ref<Component> target;
    std::string method;
    /// Handed to a method that takes a whole number (ignored by the others).
    int argument = 0;

    static void Describe(TypeBuilder<ButtonCall>& t);
};

/// Makes an element clickable. A tap that lands on a graphic of this object or of its children
/// (see `Canvas::Raycast`) presses it; lifting the finger over it again clicks it. A button that is
/// not interactable, disabled or inactive swallows taps on it without reacting.
///
/// Listeners added at run time belong to this instance: a copy starts with none (the content's
/// `onClickCalls` are copied).
class Button final : public Component {
    VANTLE_COMPONENT(Button)
public:
    Button() = default;
    Button(const Button& other);

    /// Raised on every click, after the content's calls.
    Delegate<void()> onClick;
    /// Raised when a finger goes down on the button and when it lifts (or the press is cancelled);
    /// the press animation listens to these.
    Delegate<void()> onPointerDown;
    Delegate<void()> onPointerUp;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, enabled and active in hierarchy: taps on it act.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    /// Between a press and its release.
    bool IsPressed() const { return pressed; }

    /// Clicks the button as a tap would (scripts, the bot): runs the content's calls and `onClick`.
    /// Does nothing when it is not interactable.
    void Click();
    /// A finger went down on the button (ignored when not interactable).
    void PointerDown();
    /// The press ends, with or without a click (the click is the caller's decision).
    void PointerUp();

    const std::vector<ButtonCall>& OnClickCalls() const { return calls; }
    void AddOnClickCall(ButtonCall call) { calls.push_back(std::move(call)); }

    static void Describe(TypeBuilder<Button>& t);

protected:
    /// A button that goes away mid-press is released, so its animation returns.
    void OnDisable() override;

private:
    std::vector<ButtonCall> calls;
    bool interactable = true;
    bool pressed = false;
};

}  // namespace Vantle::Engine

#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
class Button;

/// The press feedback of a `Button` on the same object: while a finger holds the button it shrinks
/// to `PressedScale` of its scale at creation, and grows back when the finger lifts. Runs on real
/// time, so it also plays while the game is paused. A separate component, so that a screen can put
/// a different animation on its buttons instead.
class ButtonPressAnimation final : public Component {
    VANTLE_COMPONENT(ButtonPressAnimation)
public:
    /// The scale while pressed, as a fraction of the scale at creation.
    float PressedScale() const { return pressedScale; }
    void SetPressedScale(float value) { pressedScale = value; }
    /// Seconds of each half of the animation.
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    /// The object's local scale when the animation was created.
    Vector3 DefaultScale() const { return defaultScale; }

    static void Describe(TypeBuilder<ButtonPressAnimation>& t);

protected:
    /// Captures the scale and listens to the button.
    void Awake() override;
    /// Puts the scale back at once, so a button hidden mid-press comes back at rest.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Press();
    void Release();
    void ScaleTo(Vector3 scale);

    float pressedScale = 0.9f;
    float duration = 0.08f;
    Vector3 defaultScale = Vector3::One();
    Ref<Button> button;
    TweenHandle running;
};

}  // namespace Vantle::Engine

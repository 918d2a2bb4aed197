/*
 * Turns a button's down and up events into scale tweens between a rest scale, captured once in
 * Awake, and a fraction of it. One handle holds the current tween, so each new one replaces the
 * last.
 */
#include "engine/ui/button_press_animation.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"

namespace Vantle::Engine {

void ButtonPressAnimation::Describe(TypeBuilder<ButtonPressAnimation>& t) {
    t.Field("pressedScale", &ButtonPressAnimation::pressedScale)
        .Field("duration", &ButtonPressAnimation::duration);
}

void ButtonPressAnimation::Awake() {
    // Captured before the button check because OnDisable restores this scale even when there is no
    // button.
    defaultScale = transform().LocalScale();
    button = GetComponent<Button>();
    if (!button) {
        Base::Log::Warning("ButtonPressAnimation on '" + Name() +
                           "' has no Button on its object; add one beside it.");
        return;
    }
    button->onPointerDown += Handler<void>::Method(this, &ButtonPressAnimation::Press);
    button->onPointerUp += Handler<void>::Method(this, &ButtonPressAnimation::Release);
}

void ButtonPressAnimation::OnDisable() {
    // The tween goes first, or its next update would overwrite the restored scale.
    running.Kill();
    transform().SetLocalScale(defaultScale);
}

void ButtonPressAnimation::OnDestroy() {
    // The button may already be gone; if not, its delegates must drop the handlers that point at
    // this component.
    if (Button* b = button.Get()) {
        b->onPointerDown -= Handler<void>::Method(this, &ButtonPressAnimation::Press);
        b->onPointerUp -= Handler<void>::Method(this, &ButtonPressAnimation::Release);
    }
}

void ButtonPressAnimation::Press() {
    // Scales from the rest scale, not the current one, so quick presses don't compound: at 0.9 a
    // second press still aims for 0.9, not 0.81.
    ScaleTo(defaultScale * pressedScale);
}
void ButtonPressAnimation::Release() {
    ScaleTo(defaultScale);
}

void ButtonPressAnimation::ScaleTo(Vector3 scale) {
    // Only our own tween is replaced: another animation of the same button keeps running.
    running.Kill();
    running = TransformTweens::Scale(transform(), scale, duration);
    // Set in time, since a new tween first runs at the manager's next update.
    running.SetUpdate(true);
}

}  // namespace Vantle::Engine

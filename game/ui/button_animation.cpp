/*
 * Gives a button two independent kinds of feedback: a darker picture while it is held and a short
 * swell when it is clicked. Awake records the resting scale and subscribes to the button's three
 * events, and OnDestroy takes the same handlers off again. Press and Release work as a pair
 * through `darkened` and `restColor`, while Click works only on the transform's scale.
 */
#include "game/ui/button_animation.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Vantle::Scripts::UI {

using ClickHandler = Engine::Delegate<void()>::HandlerType;

void ButtonAnimation::Describe(Engine::TypeBuilder<ButtonAnimation>& t) {
    t.Field("buttonAnimationType", &ButtonAnimation::buttonAnimationType);
}

void ButtonAnimation::Awake() {
    defaultScale = transform().LocalScale();
    button = GetComponent<Engine::Button>();
    picture = GetComponent<Engine::Graphic>();
    if (!button) return;
    button->onClick += ClickHandler::Method(this, &ButtonAnimation::Click);
    button->onPointerDown += ClickHandler::Method(this, &ButtonAnimation::Press);
    button->onPointerUp += ClickHandler::Method(this, &ButtonAnimation::Release);
}

void ButtonAnimation::OnDisable() {
    Release();
}

void ButtonAnimation::OnDestroy() {
    if (!button) return;
    button->onClick -= ClickHandler::Method(this, &ButtonAnimation::Click);
    button->onPointerDown -= ClickHandler::Method(this, &ButtonAnimation::Press);
    button->onPointerUp -= ClickHandler::Method(this, &ButtonAnimation::Release);
}

// The `darkened` guard keeps a second press from storing the tinted colour as the resting one.
// Without it, a red of 1.0 would go to 0.78, then to about 0.61, and Release would restore 0.78.
// Alpha is left as it was.
void ButtonAnimation::Press() {
    Engine::Graphic* g = picture.Get();
    if (!g || darkened) return;
    darkened = true;
    restColor = g->Color();
    g->SetColor(
        {restColor.r * PressedTint, restColor.g * PressedTint, restColor.b * PressedTint, restColor.a});
}

// The release comes before the click's own handler, so a click that recolours its button (a shop
// tab) keeps its new colour.
void ButtonAnimation::Release() {
    if (!darkened) return;
    darkened = false;
    if (Engine::Graphic* g = picture.Get()) g->SetColor(restColor);
}

// An unlisted type returns before the Kill, so it leaves running tweens alone.
void ButtonAnimation::Click() {
    Engine::Vector3 swell;
    switch (buttonAnimationType) {
        case ButtonAnimationType::AllSide:
            swell = defaultScale * AllSideScale;
            break;
        case ButtonAnimationType::UpSide:
            swell = {defaultScale.x, defaultScale.y * UpSideScale, defaultScale.z};
            break;
        default:
            return;
    }
    // A click during a swell starts over from where it is; both halves aim at fixed scales, so
    // quick clicks never make the button creep.
    Engine::TweenManager::Kill(transform());
    Engine::Ref<Engine::Transform> self = &transform();
    const Engine::Vector3 rest = defaultScale;
    // The second half starts 0.1 s later, when the button may be gone, so the callback holds a
    // checked reference and a copy of the scale instead of the component.
    Engine::TransformTweens::Scale(transform(), swell, Duration).SetUpdate(true).OnComplete([self, rest] {
        if (self) Engine::TransformTweens::Scale(*self, rest, Duration).SetUpdate(true);
    });
}

}  // namespace Vantle::Scripts::UI

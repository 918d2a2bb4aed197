#include "game/ui/button_animation.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"

namespace Vantle::Scripts::UI {

using ClickHandler = Engine::Delegate<void()>::HandlerType;

void ButtonAnimation::Describe(Engine::TypeBuilder<ButtonAnimation>& t) {
    t.Field("buttonAnimationType", &ButtonAnimation::buttonAnimationType);
}

void ButtonAnimation::Awake() {
    defaultScale = transform().LocalScale();
    button = GetComponent<Engine::Button>();
    if (button) button->onClick += ClickHandler::Method(this, &ButtonAnimation::Click);
}

void ButtonAnimation::OnDestroy() {
    if (button) button->onClick -= ClickHandler::Method(this, &ButtonAnimation::Click);
}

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
    Engine::TransformTweens::Scale(transform(), swell, Duration).OnComplete([self, rest] {
        if (self) Engine::TransformTweens::Scale(*self, rest, Duration);
    });
}

}  // namespace Vantle::Scripts::UI

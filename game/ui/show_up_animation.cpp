/*
 * Awake records the resting scale, OnEnable shrinks the element and starts a tween back up, and
 * OnDisable cancels the tween and restores that scale.
 */
#include "game/ui/show_up_animation.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"

namespace Vantle::Scripts::UI {

void ShowUpAnimation::Describe(Engine::TypeBuilder<ShowUpAnimation>& t) {
    t.Field("delay", &ShowUpAnimation::delay)
        .Field("duration", &ShowUpAnimation::duration)
        .Field("fromScale", &ShowUpAnimation::fromScale);
}

void ShowUpAnimation::Awake() {
    // Must be read before OnEnable first shrinks the element, or the reduced scale would become
    // the resting one.
    restScale = transform().LocalScale();
}

void ShowUpAnimation::OnEnable() {
    running.Kill();
    transform().SetLocalScale(restScale * fromScale);
    running = Engine::TransformTweens::Scale(transform(), restScale, duration);
    running.SetEase(Engine::Ease::OutBack).SetDelay(delay).SetUpdate(true);
}

void ShowUpAnimation::OnDisable() {
    running.Kill();
    transform().SetLocalScale(restScale);
}

}  // namespace Vantle::Scripts::UI

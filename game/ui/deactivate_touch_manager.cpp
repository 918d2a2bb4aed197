/*
 * Shows and hides one image object that covers the screen, through static calls that need no
 * instance. `Awake` finds the image and schedules its first hiding; until an image is found, the
 * static calls do nothing.
 */
#include "game/ui/deactivate_touch_manager.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace Vantle::Scripts::UI {

void DeactivateTouchManager::Describe(Engine::TypeBuilder<DeactivateTouchManager>&) {}

void DeactivateTouchManager::Awake() {
    auto* image = GetComponentInChildren<Engine::Image>(true);
    if (!image) {
        Base::Log::Warning(
            "DeactivateTouchManager on \"" + Name() +
            "\": no Image on the object or below it; add a full-screen Image to block touches");
        return;
    }
    // Replaces the reference an earlier scene may have left, so the static calls act on this
    // scene's image.
    deactivateTouch = &image->gameObject();
    // Real time: a scene that starts under a paused time scale still lifts its blocker.
    Engine::TweenManager::DelayedCall(
        StartBlockSeconds, [] { ActivateTouch(); }, true);
}

void DeactivateTouchManager::DeactivateTouch() {
    if (deactivateTouch) deactivateTouch->SetActive(true);
}

void DeactivateTouchManager::ActivateTouch() {
    if (deactivateTouch) deactivateTouch->SetActive(false);
}

bool DeactivateTouchManager::IsTouchDeactivated() {
    // False also when the image is active itself but a parent is hidden.
    return deactivateTouch && deactivateTouch->ActiveInHierarchy();
}

}  // namespace Vantle::Scripts::UI

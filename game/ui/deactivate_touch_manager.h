#pragma once
#include "base/reset_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::UI {

/// The touch blocker: a full-screen image that, while shown, catches every touch so that no
/// button under it reacts. Screens show it around every wait for an advertisement and every timed
/// animation. One per game scene; it starts shown and lifts itself after half a second of real
/// time, so a new scene ignores the taps that were meant for the previous one.
class DeactivateTouchManager final : public Engine::Component {
    VANTLE_COMPONENT(DeactivateTouchManager)
public:
    /// Seconds of real time the blocker stays up after a scene starts.
    static constexpr float StartBlockSeconds = 0.5f;

    /// Shows the blocker of the current scene (nothing when the scene has none).
    static void DeactivateTouch();
    /// Hides it.
    static void ActivateTouch();
    /// Whether touches are blocked now.
    static bool IsTouchDeactivated();

    static void Describe(Engine::TypeBuilder<DeactivateTouchManager>& t);

    /// The blocker's image object in the current scene.
    static inline Engine::Ref<Engine::GameObject> deactivateTouch;
    /// Forgets the blocker (the end of a run).
    static void Reset() { deactivateTouch = nullptr; }

protected:
    /// Finds the blocker image and schedules the first lift.
    void Awake() override;

private:
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("DeactivateTouchManager", &DeactivateTouchManager::Reset);
};

}  // namespace Vantle::Scripts::UI

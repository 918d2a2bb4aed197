#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::OfflineSystem {

/// Turns the application's focus and pause signals into going offline and coming back.
/// A pause usually comes with a focus loss, so both actions may run for one trip to the background.
class OfflineManagerBehaviour : public Vantle::Engine::Component {
    VANTLE_COMPONENT(OfflineManagerBehaviour)
public:
    std::function<void()> GoToOfflineAction;
    std::function<void()> ReturnToOnlineAction;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFocus(bool hasFocus);
    void OnPause(bool paused);
};

}  // namespace Tolvar::Scripts::Systems::OfflineSystem

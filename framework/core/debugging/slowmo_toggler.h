#pragma once
#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

/// Slow motion for filming the game: meant to be bound to a toggle in a developer interface.
class SlowmoToggler : public Vantle::Engine::Component {
    VANTLE_COMPONENT(SlowmoToggler)
public:
    /// The time scale while slow motion is on.
    static constexpr float SlowTimeScale = 0.25f;
    /// Sets the game's time scale to `SlowTimeScale` when `on`, else back to 1.
    void Slowmo(bool on);
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem

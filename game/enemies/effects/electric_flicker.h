#pragma once
#include <functional>

#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The blue flicker of electrocution and of an electric shock, shared by `ElectricController` and
/// `ShockController`: the crackle, the sparks in full flow and the body blinking blue for half a
/// second.
class ElectricFlicker {
public:
    /// The blue the body blinks to.
    static constexpr Engine::Color Color{0, 0.02f, 0.18f, 1};
    /// Seconds of one blink one way.
    static constexpr float BlinkTime = 0.05f;
    /// One-way blinks, alternating white to blue and back, so that the body ends white.
    static constexpr int Blinks = 10;
    /// Bounds of the time the sparks are advanced by, so that they start in full flow.
    static constexpr float MinWarmUp = 5;
    static constexpr float MaxWarmUp = 10;

    /// Plays the flicker on `body` with `sparks` (either may be absent); `onEnd` is called when the
    /// blinking has run its course (not when the tween is killed). The tween belongs to `owner`.
    static Engine::TweenHandle Play(Engine::ParticleSystem* sparks, Engine::Transform* body,
                                    Engine::ObjectId owner, std::function<void()> onEnd);
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

#pragma once
// The default rope built in code, for scenes made in code (tests, benchmarks, tools). The authored
// one is "Ropes/Default Rope" in content; both have the same shape.
#include <memory>

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace Vantle::Scripts::Game::Controllers::Player {

class RopeController;

/// Builds a rope template: a root with `RopeController`, the simulated `Rope` and
/// `InitializeRopeColor`, and two end children, each with a sphere collider, a rigid body, a rope
/// proxy and an `EndOfRopeController`.
class DefaultRopeTemplate {
public:
    struct Settings {
        /// Handed to what the ends hold when the rope connects.
        int damage = 1;
        /// The rope's length before it starts to grow.
        float restLength = 1;
        float endRadius = 0.2f;
        float endMass = 0.2f;
        /// Ends are out of the way of the taps' rays and of each other's look-ahead.
        int endLayer = Engine::Physics::IgnoreRaycastLayer;
    };

    /// A new template (an asset, never awakened): the caller keeps it while copies are made.
    static std::unique_ptr<Engine::GameObject> Create(const Settings& settings);
    static std::unique_ptr<Engine::GameObject> Create() { return Create(Settings{}); }
    /// The rope controller on a template's root.
    static RopeController* Controller(const Engine::GameObject& root);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player

#pragma once
#include <optional>

#include "engine/math/vector3.h"
#include "engine/render/electric_arcs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The electric arcs on an enemy's body while it is electrocuted or shocked: crackles along every
/// bone of its ragdoll and, when the current came from a hazard, arcs from the hazard to the bones
/// nearest it. They are the enemy's `Engine::ElectricArcs`, made on first use; only the window's
/// renderer draws them, and nothing here draws a random number or touches the physics.
class ShockArcs {
public:
    /// Where a current came from: a hazard and the point where the body touched it.
    struct Source {
        Engine::Ref<Engine::Transform> hazard;
        Engine::Vector3 contact{};
    };

    /// How far the crackles along the bones are drawn in front of them, to show over the body.
    static constexpr float Lift = 0.16f;

    /// How long a body killed at once by a shock crackles on.
    static constexpr float LingerSeconds = 0.4f;

    /// Shows the arcs on `enemy` (the object holding its ragdoll), from `source` when given, until
    /// hidden or, with `seconds`, for that long; arcs shown before are replaced.
    static void Show(Engine::GameObject& enemy, const Source* source, std::optional<float> seconds = {});
    /// Takes the arcs off `enemy`; nothing when it has none.
    static void Hide(Engine::GameObject& enemy);
    /// The arcs of `enemy`, or null when none were ever shown on it.
    static Engine::ElectricArcs* Of(const Engine::GameObject& enemy);
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

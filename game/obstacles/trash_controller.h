#pragma once
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A piece of rubbish (a bin, a barrel) a rope can drag about. Once a second it looks how far it
/// went: more than 8 units sideways from where it stood and it is gone (its ropes let go); falling
/// straight down does not count.
class TrashController final : public ActiveObject {
    VANTLE_COMPONENT(TrashController)
public:
    static constexpr float MaxDistance = 8;
    static constexpr float CheckInterval = 1;

    /// A rope connected: the body goes loose (once); the damage is not used.
    void Activate(int damage) override;

    static void Describe(Engine::TypeBuilder<TrashController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Sequence CheckDistance();

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Vector3 startPosition{};
    Engine::SequenceHandle checkDistance;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles

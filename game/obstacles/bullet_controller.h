#pragma once
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A mini gun's bullet: it flies straight along its forward axis and is gone after its lifetime.
/// Its object is a "Deadly" trigger, so an enemy it passes through dies.
class BulletController final : public Engine::Component {
    VANTLE_COMPONENT(BulletController)
public:
    static void Describe(Engine::TypeBuilder<BulletController>& t);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> rigidBody;
    float speed = 25;
    float lifetime = 1;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles

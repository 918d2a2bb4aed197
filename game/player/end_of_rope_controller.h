#pragma once
#include <string>

#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"
#include "game/session/enemy.h"
#include "game/session/rope_end.h"

namespace Vantle::Scripts::Game {
class ActiveObject;
}

namespace Vantle::Scripts::Game::Controllers::Player {

class PlayerShootController;
class RopeController;

/// One of the two ends of a rope. Shot, it flies straight, looking one physics step ahead with a
/// ray, and sticks to the first thing it finds that is not another rope end; it then reports to its
/// rope and registers with what it hit. When both ends have stuck, each hangs on its target's rigid
/// body with a hinge and switches its own physics on, so that the rope pulls the two together.
class EndOfRopeController : public Engine::Component, public IRopeEnd {
    VANTLE_COMPONENT(EndOfRopeController)
public:
    /// The tag of rope end objects; ends never stick to one another.
    static constexpr const char* EndOfRopeTag = "End Of Rope";
    /// Flight speed, units per second.
    static constexpr float Force = 30;

    /// Sets the shooter that receives the tutorial results (null on the warm-up rope).
    void Initialize(PlayerShootController* playerShootController);
    /// Sets the rope this end belongs to; the rope calls it when it shoots this end.
    void SetRopeController(RopeController* rope);
    /// Starts the flight along the unit vector `direction` and turns the end to face it.
    void Shoot(Engine::Vector3 direction);
    /// Called by the rope when both its ends have stuck: hands `damage` to the attachable target and
    /// hangs on its rigid body. Nothing happens for an end on a plain scene object.
    virtual void ActivateHitTarget(int damage);
    /// True switches the end's physics off (a kinematic trigger the rope follows), false on.
    void ActivatePhysic(bool isInActive);
    /// Drops this end's whole rope; called by what it is attached to when that lets its ropes go.
    void DestroyTarget() override;
    /// The hit effect at a world position.
    virtual void ShowHitVFX(Engine::Vector3 position);

    /// The attachable object this end stuck to, or null.
    ActiveObject* GetActiveObject() const override;
    /// The first and the second end of this end's rope (nulls while it has no rope).
    std::pair<const IRopeEnd*, const IRopeEnd*> EndsOfRope() const override;
    /// The plain scene object this end stuck to when it carries no attachable object, or null.
    Engine::Transform* StaticObjectTransform() const { return staticObjectTransform.Get(); }
    /// The end's rigid body.
    Engine::Rigidbody* RigidBody() const { return rigidBody.Get(); }
    /// The end's collider.
    Engine::SphereCollider* Collider() const { return sphereCollider.Get(); }
    /// True while the end flies and has hit nothing.
    bool CanTriggered() const { return canTriggered; }
    /// True once the end has activated its attachable target.
    bool IsActivated() const { return isActivated; }
    /// The rope this end belongs to, or null.
    RopeController* Rope() const;

    /// Sets up an end built in code.
    void SetUp(Engine::SphereCollider* collider, Engine::Rigidbody* body, Engine::RopeRigidbody* ropeLink);

    static void Describe(Engine::TypeBuilder<EndOfRopeController>& t);

protected:
    /// An unshot end is a kinematic trigger, so that it rides in the hand without pushing anything.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The flight: one step of `Force` x physics step per physics step, for 0.5 s at most.
    Engine::Sequence Move(Engine::Vector3 direction);
    /// One look-ahead ray of 2 x `step` along `direction`; on a hit, sticks and reports. Returns
    /// whether the end stuck.
    bool CheckTrigger(float step, Engine::Vector3 direction);
    /// Reports the tag of what was hit to the shooter one frame later.
    Engine::Sequence HitForTutorial(std::string hitTag);

private:
    void ListenToEnemy(Controllers::Enemy::IEnemy* enemy);
    void StopListeningToEnemy();
    void Release();

    Engine::Ref<Engine::SphereCollider> sphereCollider;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::RopeRigidbody> ropeRigidBody;

    Engine::Ref<PlayerShootController> playerShootController;
    Engine::Ref<RopeController> ropeController;
    Engine::SequenceHandle moveSequence;
    bool canTriggered = false;
    bool isActivated = false;
    Engine::Ref<ActiveObject> activeObject;
    Engine::Ref<Engine::Transform> staticObjectTransform;
    // The enemy whose rope release this end listens to, so that the handler goes with the end.
    Engine::Ref<Controllers::Enemy::IEnemy> listenedEnemy;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player

#pragma once
#include "engine/math/vector3.h"
#include "engine/rope/rope.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"

namespace Vantle::Scripts::Game {
class ActiveObject;
}
namespace Vantle::Scripts::Game::Managers {
class RopesManager;
}

namespace Vantle::Scripts::Game::Controllers::Player {

class EndOfRopeController;
class PlayerShootController;

/// One rope of the player: the root of a rope template with its two ends. The first tap shoots the
/// first end and the rope grows for a second; the second tap pulls it short and shoots the second
/// end; when both ends have stuck the growth stops, the rope is pulled to `RopeMinLength` and the
/// ends activate what they hold. It destroys itself when its ends drift too far apart, two frames
/// after it is told to.
class RopeController : public Engine::Component {
    VANTLE_COMPONENT(RopeController)
public:
    /// The ends further apart than this destroy the rope.
    static constexpr float MaxDistance = 20;
    /// How fast the rope grows while its first end flies, units per second.
    static constexpr float RopeExtendedSpeed = 20;
    /// The rest length set when the second end is shot.
    static constexpr float RopeMinLength = 1;

    /// Gives both ends the shooter and (re)starts the distance watch. Not called on the warm-up rope.
    void Initialize(PlayerShootController* playerShootController);
    /// Shoots the next end along the unit vector `direction`: the first call the first end, later
    /// calls the second.
    void Shoot(Engine::Vector3 direction);
    /// Called by an end each time it sticks, with what it stuck to (null for a plain scene object).
    /// The second hit activates both ends and reports the rope to its manager.
    virtual void CheckIfCanActivateEndsOfRope(ActiveObject* activeObject);
    /// Destroys the rope two frames from now (at once when the rope is inactive); repeated calls wait
    /// for the first.
    void DestroyRope();
    /// Destroys both ends and the rope now.
    void DestroyRopeNow();
    /// Switches the rope and its ends off without destroying them (the character left the platform).
    void Deactivate();

    /// Ends shot so far: 0, 1 or 2.
    int ShooCount() const { return shooCount; }
    /// End hits reported so far.
    int HitCount() const { return hitCount; }
    /// True once a deferred destruction has started.
    bool IsDestroyed() const { return isDestroyed; }
    /// True while the rope grows.
    bool CanExtended() const { return canExtended; }
    /// The hand point the unshot second end follows; null on the warm-up rope.
    Engine::Transform* SpawnTarget() const { return spawnTarget.Get(); }
    void SetSpawnTarget(Engine::Transform* value) { spawnTarget = value; }
    /// Where the connected rope is reported; null on the warm-up rope.
    Managers::RopesManager* RopesManager() const;
    void SetRopesManager(Managers::RopesManager* value);

    /// The end shot by the first tap.
    EndOfRopeController* EndOfRopeControllerFirst() const;
    /// The end shot by the second tap.
    EndOfRopeController* EndOfRopeControllerSecond() const;
    /// The simulated rope between the ends.
    Engine::Rope* RopeBody() const { return ropeBody.Get(); }
    /// Handed to what the ends hold when the rope connects.
    int Damage() const { return damage; }

    /// Sets up a rope template built in code.
    void SetUp(EndOfRopeController* first, EndOfRopeController* second, Engine::Rope* rope, int ropeDamage);

    static void Describe(Engine::TypeBuilder<RopeController>& t);

protected:
    /// Ties the rope to its two ends.
    void Awake() override;
    void Update() override;
    /// Waits until an end is gone or the ends are more than `MaxDistance` apart, then destroys.
    Engine::Sequence CheckDistance();
    /// Waits two frames, then destroys the rope.
    Engine::Sequence WaitSafeTimeAndDestroyRope();
    /// Counts one more end hit; returns the new count.
    int AddHit() { return ++hitCount; }
    /// What a rope does once both ends have stuck: each end activates its target and the rope joins
    /// its manager's queue.
    void ConnectEnds();

    Engine::Ref<EndOfRopeController> endOfRopeControllerFirst;
    Engine::Ref<EndOfRopeController> endOfRopeControllerSecond;
    Engine::Ref<Engine::Rope> ropeBody;
    int damage = 1;

private:
    bool canExtended = false;
    int hitCount = 0;
    int shooCount = 0;
    bool isDestroyed = false;
    bool initialized = false;
    Engine::SequenceHandle checkDistanceSequence;
    Engine::Ref<Engine::Transform> spawnTarget;
    Engine::Ref<Managers::RopesManager> ropesManager;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player

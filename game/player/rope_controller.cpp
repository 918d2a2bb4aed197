/*
 * Runs one rope from its first shot to its removal. Shoot launches the first end and then the
 * second, while Update carries the waiting end with the hand and lengthens the rope. Hits are
 * counted in CheckIfCanActivateEndsOfRope, and once AddHit returns more than 1, ConnectEnds pulls
 * the rope short, activates both targets and hands the rope to its manager. A distance watch
 * started by Initialize destroys a rope whose ends drift too far apart.
 */
#include "game/player/rope_controller.h"
#include "game/session/placed_object.h"
#include "game/session/play_events.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/ropes_manager.h"
#include "game/session/active_object.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void RopeController::Describe(Engine::TypeBuilder<RopeController>& t) {
    t.Field("endOfRopeControllerFirst", &RopeController::endOfRopeControllerFirst)
        .Field("endOfRopeControllerSecond", &RopeController::endOfRopeControllerSecond)
        .Field("ropeBody", &RopeController::ropeBody)
        .Field("damage", &RopeController::damage);
}

// Must come before Awake, which ties the rope body to the two ends and skips this when one of the
// three is null.
void RopeController::SetUp(EndOfRopeController* first, EndOfRopeController* second, Engine::Rope* rope,
                           int ropeDamage) {
    endOfRopeControllerFirst = first;
    endOfRopeControllerSecond = second;
    ropeBody = rope;
    damage = ropeDamage;
}

Managers::RopesManager* RopeController::RopesManager() const {
    return ropesManager.Get();
}
void RopeController::SetRopesManager(Managers::RopesManager* value) {
    ropesManager = value;
}
EndOfRopeController* RopeController::EndOfRopeControllerFirst() const {
    return endOfRopeControllerFirst.Get();
}
EndOfRopeController* RopeController::EndOfRopeControllerSecond() const {
    return endOfRopeControllerSecond.Get();
}

void RopeController::Awake() {
    auto* rope = ropeBody.Get();
    auto* first = endOfRopeControllerFirst.Get();
    auto* second = endOfRopeControllerSecond.Get();
    if (rope && first && second) rope->SetEnds(&first->transform(), {}, &second->transform(), {});
}

void RopeController::Initialize(PlayerShootController* playerShootController) {
    if (auto* first = endOfRopeControllerFirst.Get()) first->Initialize(playerShootController);
    if (auto* second = endOfRopeControllerSecond.Get()) second->Initialize(playerShootController);
    // Stopping the old watch first keeps a repeated call from leaving two running.
    StopSequence(checkDistanceSequence);
    checkDistanceSequence = StartSequence(CheckDistance());
    initialized = true;
}

void RopeController::Shoot(Engine::Vector3 direction) {
    if (GameStateManager::CurrentState() == GameState::Game) {
        VibrationManager::Vibrate(HapticType::LightImpact);
        AudioManager::PlaySfx(Managers::GameDataManager::ShootRopeAudio(), 1);
    }
    // The count before this call picks the end: 0 launches the first, a higher count the second.
    const int n = shooCount;
    shooCount = n + 1;
    // The warm-up rope of a scene load is never initialised; it is nobody's shot.
    if (initialized) PlayEvents::RopeShot(n + 1);
    if (n == 0) {
        if (auto* first = endOfRopeControllerFirst.Get()) {
            first->Shoot(direction);
            first->SetRopeController(this);
        }
        canExtended = true;
        // The rope may be destroyed within the second, so the callback holds a Ref and checks it
        // rather than using a bare this.
        Engine::Ref<RopeController> self(this);
        // Real time: the growth lasts one second whatever the time scale does meanwhile.
        Engine::TweenManager::DelayedCall(
            1,
            [self] {
                if (self) self->canExtended = false;
            },
            true);
        return;
    }
    // Shortening does not end the growth: if the second tap comes 0.4 seconds after the first,
    // canExtended stays true for another 0.6, unless the ends connect sooner, and Update lengthens
    // the rope again from RopeMinLength.
    if (auto* rope = ropeBody.Get()) rope->SetRestLength(RopeMinLength);
    if (auto* second = endOfRopeControllerSecond.Get()) {
        second->Shoot(direction);
        second->SetRopeController(this);
    }
}

namespace {
// What an end holds, by the name of the object as placed in the level.
std::string HeldName(const EndOfRopeController* end) {
    // An active object takes precedence over a static one; a missing end, or one holding nothing,
    // gives an empty name.
    if (!end) return {};
    if (const ActiveObject* held = end->GetActiveObject()) return PlacedObjectName(held->transform());
    if (const Engine::Transform* held = end->StaticObjectTransform()) return PlacedObjectName(*held);
    return {};
}
}  // namespace

void RopeController::CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) {
    (void)activeObject;  // the plain rope treats every target alike
    if (AddHit() > 1) ConnectEnds();
}

void RopeController::ConnectEnds() {
    // The rope may grow while its second end flies, so that it reaches; once both ends hold, it is
    // pulled short at once, however quickly the second tap followed the first. A rope left at the
    // length it grew to would hang slack between the two and pull nothing.
    canExtended = false;
    if (auto* rope = ropeBody.Get()) rope->SetRestLength(RopeMinLength);
    if (auto* first = endOfRopeControllerFirst.Get()) first->ActivateHitTarget(damage);
    if (auto* second = endOfRopeControllerSecond.Get()) second->ActivateHitTarget(damage);
    if (auto* manager = ropesManager.Get()) manager->AddRope(this);
    if (initialized) {
        // LastRope is filled before RopeConnected is raised, so listeners can read which two
        // objects this rope joined.
        PlayEvents::LastRope = {HeldName(endOfRopeControllerFirst.Get()),
                                HeldName(endOfRopeControllerSecond.Get())};
        PlayEvents::RopeConnected();
    }
}

void RopeController::Update() {
    // Until the second shot the second end has to stay at the hand. Once shooCount reaches 2 this
    // stops, or it would drag the flying end back.
    if (spawnTarget && shooCount <= 1) {
        if (auto* second = endOfRopeControllerSecond.Get())
            if (auto* body = second->RigidBody()) body->MovePosition(spawnTarget->Position());
    }
    if (canExtended) {
        if (auto* rope = ropeBody.Get())
            rope->SetRestLength(rope->RestLength() + Engine::Time::DeltaTime() * RopeExtendedSpeed);
    }
}

// A gap of exactly MaxDistance keeps the rope; it has to be exceeded. A missing end also counts as
// too far, so a rope that loses one is removed instead of being measured through a null pointer.
Engine::Sequence RopeController::CheckDistance() {
    // The condition is made before the wait: a lambda inside the co_await expression would be kept
    // in the coroutine's frame, a type without linkage there (GCC's -Wsubobject-linkage).
    std::function<bool()> tooFar = [this] {
        auto* first = endOfRopeControllerFirst.Get();
        auto* second = endOfRopeControllerSecond.Get();
        if (!first || !second) return true;
        return Engine::Vector3::Distance(first->transform().Position(), second->transform().Position()) >
               MaxDistance;
    };
    co_await Engine::WaitUntil(std::move(tooFar));
    DestroyRope();
}

Engine::Sequence RopeController::WaitSafeTimeAndDestroyRope() {
    co_await Engine::Frames(2);
    DestroyRopeNow();
}

// An active rope is removed two frames later through a sequence, and isDestroyed stops repeated
// calls from starting a second one. The inactive case is tested first, so a rope deactivated
// during that wait can still be removed at once by another call.
void RopeController::DestroyRope() {
    if (!gameObject().ActiveInHierarchy()) {
        DestroyRopeNow();
        return;
    }
    if (isDestroyed) return;
    isDestroyed = true;
    StartSequence(WaitSafeTimeAndDestroyRope());
}

void RopeController::DestroyRopeNow() {
    // The watch is stopped first because its condition reads the ends that are about to be
    // destroyed.
    StopSequence(checkDistanceSequence);
    for (auto* end : {endOfRopeControllerFirst.Get(), endOfRopeControllerSecond.Get()}) {
        if (!end) continue;
        end->ActivatePhysic(true);
        Engine::Destroy(&end->gameObject());
    }
    Engine::Destroy(&gameObject());
}

// Hides the rope and its ends but keeps the objects. While the rope stays inactive, a later
// DestroyRope goes straight to DestroyRopeNow.
void RopeController::Deactivate() {
    for (auto* end : {endOfRopeControllerFirst.Get(), endOfRopeControllerSecond.Get()}) {
        if (!end) continue;
        end->ActivatePhysic(true);
        end->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

/*
 * Walks the character through a level point by point and stops it wherever there is something to
 * fight. `ChangeTarget` advances the shared pair `platformIndex` and `pathPointIndex`, and
 * `MoveToTarget` starts the tweens towards that point. When the move completes, it leads either
 * back to `ChangeTarget` or, at a fighting spot, to `ActivateDanger`. From there each death or
 * disarmed obstacle ends in `CheckDanger`, which leaves the character shooting or sends it on.
 * `Initialize` has to supply the location before play starts, because without one the platform
 * count is zero and the first step goes straight to `LevelComplete`.
 */
#include "game/player/player_move_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "game/player/player_look_controller.h"
#include "game/player/player_shoot_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/dangerous_obstacle.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager_events.h"
#include "game/session/hud_hooks.h"
#include "game/session/location_manager.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Managers::GameDataManager;
using Managers::GameManagerEvents;
using Managers::PlatformManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

namespace {
using StateHandler = Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate::HandlerType;
using ReviveHandler = decltype(GameManagerEvents::ReviveAction)::HandlerType;
using ObstacleHandler = PlayerMoveController::DangerousObstacle::DeactivatedHandler;
// The platform's obstacles wake a moment after play starts, once the "let's go" has been heard.
constexpr float ObstaclesDelay = 0.5f;
}  // namespace

void PlayerMoveController::Describe(Engine::TypeBuilder<PlayerMoveController>& t) {
    t.Field("playerShootController", &PlayerMoveController::playerShootController)
        .Field("playerLookController", &PlayerMoveController::playerLookController)
        .Field("ropesParent", &PlayerMoveController::ropesParent)
        .Field("animator", &PlayerMoveController::animator);
}

// Fills the same four references that `Describe` exposes; the location still has to come through
// `Initialize`.
void PlayerMoveController::SetUp(const Settings& settings) {
    playerShootController = settings.playerShootController;
    playerLookController = settings.playerLookController;
    ropesParent = settings.ropesParent;
    animator = settings.animator;
}

// Both events are static and hold a handler bound to this object, so every subscription here needs
// its matching removal in `OnDestroy`.
void PlayerMoveController::Awake() {
    GameStateManager::OnGameStateChange += StateHandler::Method(this, &PlayerMoveController::GameStateChange);
    GameManagerEvents::ReviveAction += ReviveHandler::Method(this, &PlayerMoveController::Revive);
}

void PlayerMoveController::OnDestroy() {
    GameStateManager::OnGameStateChange -= StateHandler::Method(this, &PlayerMoveController::GameStateChange);
    GameManagerEvents::ReviveAction -= ReviveHandler::Method(this, &PlayerMoveController::Revive);
    StopListening();
}

// Puts the character on the point the indices already name, without a tween, so the first
// `ChangeTarget` heads for the point after it. If there is no such point, the character stays
// where it was placed.
void PlayerMoveController::Initialize(Managers::LocationManager* location) {
    locationManager = location;
    if (PathPoint* start = PointAt(platformIndex, pathPointIndex))
        transform().SetPositionAndRotation(start->transform().Position(), start->transform().Rotation());
}

// Runs on every entry into the Game state, but only the first one starts the walk. Later entries
// just play the sound and activate the current platform's obstacles again.
void PlayerMoveController::GameStateChange(GameState gameState) {
    if (gameState != GameState::Game) return;
    if (isStart) ChangeTarget();
    AudioManager::PlaySfx(GameDataManager::LetsGoAudio(), 1);
    Engine::Ref<PlayerMoveController> self(this);
    Engine::TweenManager::DelayedCall(
        ObstaclesDelay,
        [self] {
            // `platformIndex` is read when the delay ends, not when it is set, so the obstacles
            // woken are those of the platform current at that moment. The reference check covers a
            // character destroyed in the meantime.
            if (self) self->ActivateObstaclesOnPlatform(self->platformIndex, true);
        },
        true);
    // Cleared at once rather than in the delayed call, so entering the state again within the
    // delay cannot start the walk twice.
    isStart = false;
}

// Counts the danger again, because a platform cleared while the game was not in play did not send
// the character on.
void PlayerMoveController::Revive() {
    CheckDanger();
}

int PlayerMoveController::PlatformCount() const {
    const auto* location = locationManager.Get();
    return location ? static_cast<int>(location->Platforms().size()) : 0;
}

// A bad index, a missing location and an empty platform slot all count as zero points, which lets
// callers compare indices without checking for null first.
int PlayerMoveController::PointCount(int platform) const {
    if (platform < 0 || platform >= PlatformCount()) return 0;
    const PlatformManager* p = locationManager->Platforms()[platform].Get();
    return p ? static_cast<int>(p->PathPoints().size()) : 0;
}

const Managers::PlatformManager* PlayerMoveController::CurrentPlatform() const {
    if (platformIndex < 0 || platformIndex >= PlatformCount()) return nullptr;
    return locationManager->Platforms()[platformIndex].Get();
}

// A point index below `PointCount` implies that the location and the platform exist, so the access
// below needs no check of its own.
PathPoint* PlayerMoveController::PointAt(int platform, int point) const {
    if (point < 0 || point >= PointCount(platform)) return nullptr;
    return locationManager->Platforms()[platform]->PathPoints()[point].Get();
}

// With three points per platform the pair runs (0,0), (0,1), (0,2), (1,0), (1,1). The step to
// (1,0) enters platform 1 and switches on platform 2; the step to (1,1) switches off platform 0.
void PlayerMoveController::ChangeTarget() {
    if (pathPointIndex < PointCount(platformIndex) - 1) {
        const int old = pathPointIndex;
        pathPointIndex += 1;
        // The first point of a new platform is behind: the one before can go.
        if (old == 0 && platformIndex - 1 >= 0) DeactivatePreviousPlatform();
    } else {
        pathPointIndex = 0;
        // Must come before the index moves on, and before the last-platform exit, so that the
        // finished platform's obstacles stop in both cases.
        ActivateObstaclesOnPlatform(platformIndex, false);
        if (platformIndex >= PlatformCount() - 1) {
            LevelComplete();
            return;
        }
        platformIndex += 1;
        VANTLE_ASSERT(platformIndex < PlatformCount());  // the walk ends on the last platform
        ActivateObstaclesOnPlatform(platformIndex, true);
        if (platformIndex + 1 < PlatformCount()) ActivateNextPlatform();
    }
    if (PathPoint* next = PointAt(platformIndex, pathPointIndex)) MoveToTarget(*next);
}

float PlayerMoveController::GetTimeForMove(Engine::Vector3 targetPosition) const {
    return Engine::Vector3::Distance(transform().Position(), targetPosition) / MoveSpeed;
}

void PlayerMoveController::MoveToTarget(PathPoint& pathPoint) {
    if (GameStateManager::CurrentState() != GameState::Game) return;
    const bool finalPoint =
        platformIndex == PlatformCount() - 1 && pathPointIndex == PointCount(platformIndex) - 1;
    if (auto* character = animator.Get()) {
        if (finalPoint)
            character->SetTrigger(Grab);
        else
            character->SetBool(Run, true);
    }
    if (finalPoint)
        if (auto* look = playerLookController.Get()) look->DeactivateSmoothTime();
    SetCanShoot(false);
    // Ends any tween still running on this transform, so that two moves never pull the character
    // at once.
    Engine::TweenManager::Kill(transform());

    const Engine::Vector3 target = pathPoint.transform().Position();
    const Engine::Vector3 heading = pathPoint.transform().EulerAngles();
    const float duration = GetTimeForMove(target);
    const float turnTime = duration * TurnTimeFactor;
    Engine::Ref<PlayerMoveController> self(this);
    // Wraps a member function as a completion callback that does nothing if the character is gone
    // when the tween ends.
    auto then = [self](void (PlayerMoveController::*next)()) {
        return [self, next] {
            if (self) (self.Get()->*next)();
        };
    };
    switch (pathPoint.PathPointType()) {
        case PathPointType::Move:
            Engine::TransformTweens::Move(transform(), target, duration)
                .OnComplete(then(&PlayerMoveController::ChangeTarget));
            Engine::TransformTweens::Rotate(transform(), heading, turnTime);
            break;
        // The jump itself lasts `turnTime` rather than `duration`, so the character lands just as
        // its turn finishes.
        case PathPointType::Jump:
            Engine::TransformTweens::Jump(transform(), target, JumpHeight, 1, turnTime)
                .OnComplete(then(&PlayerMoveController::ChangeTarget));
            Engine::TransformTweens::Rotate(transform(), heading, turnTime);
            break;
        // The only kind of point that does not lead straight on: the walk resumes when
        // `CheckDanger` finds nothing left.
        case PathPointType::Enemies:
            Engine::TransformTweens::Rotate(transform(), heading, turnTime);
            Engine::TransformTweens::Move(transform(), target, duration)
                .OnComplete(then(&PlayerMoveController::ActivateDanger));
            break;
    }
}

// Wakes what is still dangerous here and listens for its end. The lists record exactly where a
// handler was added, so that `StopListening` can take it back.
void PlayerMoveController::ActivateDanger() {
    if (auto* character = animator.Get()) character->SetBool(Run, false);
    if (platformIndex >= PlatformCount()) return;
    const PlatformManager* platform = locationManager->Platforms()[platformIndex].Get();
    if (!platform) return;
    for (const auto& e : platform->Enemies()) {
        IEnemy* enemy = e.Get();
        if (!enemy || enemy->IsDead()) continue;
        // The boss's health panel comes up as the fight with it begins.
        if (enemy->IsBoss()) UI::HudHooks::ActivateHpPanelAction(true);
        enemy->ActivateEnemy(transform());
        enemy->AddEnemyDie(IEnemy::EnemyDieHandler::Method(this, &PlayerMoveController::EnemyDied));
        listenedEnemies.emplace_back(enemy);
    }
    for (const auto& o : platform->DangerousObstacles()) {
        DangerousObstacle* obstacle = o.Get();
        if (!obstacle || obstacle->IsNotDangerous()) continue;
        obstacle->ActivateObstacle(transform());
        obstacle->AddObstacleDeactivatedAction(
            ObstacleHandler::Method(this, &PlayerMoveController::DangerousObstacleDeactivated));
        listenedObstacles.emplace_back(obstacle);
    }
    // Needed even before anything has died: it enables shooting, or moves on at once if nothing
    // here was dangerous.
    CheckDanger();
}

// Recounts from the platform instead of keeping a tally: with two enemies and one obstacle, the
// first death leaves 2 and the character keeps shooting. An enemy must therefore already answer
// `IsDead` when it reports its death. Each call that finds nothing while in play advances the walk
// by one point, so do not call it in the middle of a move.
void PlayerMoveController::CheckDanger() {
    int danger = 0;
    if (platformIndex < PlatformCount())
        if (const PlatformManager* platform = locationManager->Platforms()[platformIndex].Get()) {
            for (const auto& e : platform->Enemies())
                if (e && !e->IsDead()) danger += 1;
            for (const auto& o : platform->DangerousObstacles())
                if (o && !o->IsNotDangerous()) danger += 1;
        }
    if (danger > 0 || GameStateManager::CurrentState() != GameState::Game) {
        SetCanShoot(true);
        return;
    }
    ChangeTarget();
}

// Unregisters before checking, since the check may already start the walk to the next point. The
// erase also drops references to enemies that no longer exist.
void PlayerMoveController::EnemyDied(IEnemy& enemy) {
    enemy.RemoveEnemyDie(IEnemy::EnemyDieHandler::Method(this, &PlayerMoveController::EnemyDied));
    std::erase_if(listenedEnemies,
                  [&enemy](const Engine::Ref<IEnemy>& e) { return !e || e.Get() == &enemy; });
    CheckDanger();
}

void PlayerMoveController::DangerousObstacleDeactivated(DangerousObstacle& obstacle) {
    obstacle.RemoveObstacleDeactivatedAction(
        ObstacleHandler::Method(this, &PlayerMoveController::DangerousObstacleDeactivated));
    std::erase_if(listenedObstacles, [&obstacle](const Engine::Ref<DangerousObstacle>& o) {
        return !o || o.Get() == &obstacle;
    });
    CheckDanger();
}

// Enemies and obstacles can outlive the character, so handlers still bound to it are removed here;
// references that have gone null are skipped.
void PlayerMoveController::StopListening() {
    for (const auto& e : listenedEnemies)
        if (IEnemy* enemy = e.Get())
            enemy->RemoveEnemyDie(IEnemy::EnemyDieHandler::Method(this, &PlayerMoveController::EnemyDied));
    for (const auto& o : listenedObstacles)
        if (auto* obstacle = o.Get())
            obstacle->RemoveObstacleDeactivatedAction(
                ObstacleHandler::Method(this, &PlayerMoveController::DangerousObstacleDeactivated));
    listenedEnemies.clear();
    listenedObstacles.clear();
}

// Concerns the platform's `Obstacles` list only; the `DangerousObstacles` are woken in
// `ActivateDanger`, once the character has arrived.
void PlayerMoveController::ActivateObstaclesOnPlatform(int index, bool isActive) {
    if (index < 0 || index >= PlatformCount()) return;
    const PlatformManager* platform = locationManager->Platforms()[index].Get();
    if (!platform) return;
    for (const auto& o : platform->Obstacles())
        if (IActivable* obstacle = o.Get()) obstacle->Activate(isActive);
}

void PlayerMoveController::ActivateNextPlatform() {
    if (platformIndex + 1 >= PlatformCount()) return;
    if (auto* next = locationManager->Platforms()[platformIndex + 1].Get())
        next->gameObject().SetActive(true);
}

// Called after the index has moved on, hence the minus one. Every rope under `ropesParent` is
// deactivated, whichever platform it was shot on.
void PlayerMoveController::DeactivatePreviousPlatform() {
    if (auto* parent = ropesParent.Get())
        for (RopeController* rope : parent->gameObject().GetComponentsInChildren<RopeController>())
            rope->Deactivate();
    if (platformIndex - 1 < 0 || platformIndex - 1 >= PlatformCount()) return;
    if (auto* previous = locationManager->Platforms()[platformIndex - 1].Get())
        previous->gameObject().SetActive(false);
}

void PlayerMoveController::LevelComplete() {
    GameStateManager::SetCurrentState(GameState::LevelComplete);
}

// Shooting stays off from the start of each move until `CheckDanger` allows it again.
void PlayerMoveController::SetCanShoot(bool value) {
    if (auto* shooter = playerShootController.Get()) shooter->SetCanShoot(value);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

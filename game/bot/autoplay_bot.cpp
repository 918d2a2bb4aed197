#include "game/bot/autoplay_bot.h"

#include "game/bot/modal_screens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "base/log.h"
#include "base/trace.h"
#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_input.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/obstacle_skills.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/bombs/flying_bomb_controller.h"
#include "game/enemies/bombs/shoot_bomb_controller.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/robots/leg_controller.h"
#include "game/enemies/robots/spider_robot_controller.h"
#include "game/enemies/static_enemy_controller.h"
#include "game/obstacles/dangerous_obstacle_controller.h"
#include "game/obstacles/mini_gun_controller.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/player_shoot_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/active_object.h"
#include "game/session/enemy.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/location_manager.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Bot {
namespace {

using Controllers::Enemy::IEnemy;
using Controllers::Obstacles::DangerousObstacle;
using Controllers::Player::PlayerShootController;
using Engine::Vector3;
using Managers::GameDataManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

constexpr float kEndSpeed = 30;            // units per second a rope end flies
constexpr int kSettleFrames = 10;          // frames after a scene load before the bot presses Play
constexpr int kResultFrames = 150;         // frames to wait for a tied target to die or fall
constexpr int kHitRopeFrames = 24;         // frames for a rope tied to an enemy itself to hold
constexpr float kHazardSearchRadius = 12;  // how far from an enemy a hazard may be
constexpr float kReachMargin = 3;          // a hazard this near the end of a tap's reach is a last resort
constexpr float kGunRange = 24;            // how far a mini gun's bullets fly
constexpr float kGunReach = 3;             // how far from a gun's line of fire an enemy is pulled across it
constexpr float kGunFreshBullet = 1.5f;    // a bullet this near its muzzle has just been fired
constexpr float kGunEarlyBurst = 8;        // no bullet further on than this: the burst is young
constexpr float kDragDistance = 9.5f;      // how far a humanoid with no hazard left is dragged
constexpr int kDragDirections = 24;        // ways round a ragdoll a drag is looked for
constexpr int kPullFrames = 180;           // frames a connected rope is trusted to pull its enemy in

constexpr float kReferenceHeight = 960;  // the screen height the aim noise is given in
constexpr int kSpotSettleFrames = 30;    // frames for the camera to frame a fighting spot
constexpr int kLookFrames = 6;           // frames a person takes to see where a rope's end went

enum class Step { Choose, AwaitFirstEnd, AwaitResult };

struct BotState {
    Engine::GameLoop* loop = nullptr;
    int hook = -1;
    int levelsCompleted = 0;
    int levelsFailed = 0;
    int levelLimit = -1;           // stop after this many completed levels (-1: play on)
    long long sceneSerial = 0;     // counts scene loads
    long long playedScene = -1;    // the scene load in which Play was pressed
    long long finishedScene = -1;  // the scene load whose result was handled
    long long sceneLoadedFrame = 0;
    Step step = Step::Choose;
    int waitFrames = 0;
    int attempts = 0;
    Vector3 second{};
    /// When set, the second tap goes where this node is then (a tie of a walking enemy to itself).
    Engine::Ref<Engine::Transform> secondNode;
    /// The first tap was aimed at `enemy` itself (not at a thing in its way, nor at a hazard).
    bool firstAtEnemy = false;
    Engine::Ref<IEnemy> enemy;
    Engine::Ref<Controllers::Enemy::FlyingBombController> bomb;
    Engine::Ref<DangerousObstacle> obstacle;
    /// The connected ropes seen so far and the frame each was first seen connected.
    std::vector<std::pair<Engine::Ref<Controllers::Player::RopeController>, long long>> connected;
    /// The human model, and its own dice.
    BotSettings settings;
    std::mt19937_64 dice;
    /// Frames left of a person's pause before the next rope's first tap (-1: none drawn yet).
    int reactFrames = -1;
    /// The frame on which a person looks whether the last rope holds its enemy (0: not looking).
    long long lookFrame = 0;
    /// The fighting spot the character stands at: the frame it arrived (-1: walking), the frame of
    /// the last tap there (or of the arrival), the longest wait without a tap so far, whether the
    /// spot's "spot" line was written.
    long long spotSince = -1;
    long long lastTapFrame = 0;
    long long longestWait = 0;
    bool spotTraced = false;
};

BotState& S() {
    static BotState s;
    return s;
}

/// True when the machine plays. It keeps its rope count with the hand's, hears a rope connect as it
/// connects and taps nowhere the interface covers; the human model plays as it was measured.
bool Machine() {
    return !S().settings.IsHuman();
}

void OnSceneLoaded(Engine::Scene&) {
    ++S().sceneSerial;
    S().spotSince = -1;
    S().sceneLoadedFrame = Engine::Time::FrameCount();
    S().step = Step::Choose;
}

PlayerShootController* Shooter() {
    Engine::GameObject* player = Engine::GameObject::Find("Player");
    return player ? player->GetComponent<PlayerShootController>() : nullptr;
}

Managers::LocationManager* Location() {
    Engine::GameObject* holder = Engine::GameObject::Find("Game Manager");
    auto* session = holder ? holder->GetComponent<Managers::GameManager>() : nullptr;
    return session ? session->Location() : nullptr;
}

/// Frames a rope end takes to reach `to`. No flight lasts longer than a rope reaches: a body part
/// flung far off (by a trampoline) is out of the rope's reach, and the bot must not stand waiting
/// for an end that broke off long ago.
int FlightFrames(Vector3 from, Vector3 to) {
    const float distance =
        std::min(Vector3::Distance(from, to), Controllers::Player::RopeController::MaxDistance);
    return static_cast<int>(distance / kEndSpeed * 60.0f) + 8;
}

/// Where `world` is seen on screen; false when it is behind the camera or off screen.
bool ScreenPoint(Vector3 world, Engine::Vector2& point) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    Vector3 screen = camera->WorldToScreenPoint(world);
    point = {screen.x, screen.y};
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 &&
           screen.x <= static_cast<float>(camera->PixelWidth()) &&
           screen.y <= static_cast<float>(camera->PixelHeight());
}

/// True when a tap at `world` would hit `target` (its object or one below it; unless
/// `onlyTargetOrBelow`, also an object above it) first, as the shooter's ray from the camera sees it.
/// For the machine, a point under the interface (the level bar, a card) is not seen: the interface
/// would take the tap.
bool TapWouldHit(Vector3 world, const Engine::Transform& target, bool onlyTargetOrBelow = false) {
    Engine::Vector2 point;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!ScreenPoint(world, point) || !camera) return false;
    if (Machine() && Engine::Canvas::Raycast(point)) return false;
    Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, PlayerShootController::TapRayDistance,
                                  Engine::Physics::DefaultRaycastLayers, hit))
        return false;
    if (!hit.transform) return false;
    return hit.transform->IsChildOf(target) || (!onlyTargetOrBelow && target.IsChildOf(*hit.transform));
}

/// `point` moved as a thumb scatters it (nothing for the machine), kept on the screen.
Engine::Vector2 Scatter(Engine::Vector2 point) {
    BotState& s = S();
    Engine::Camera* camera = Engine::Camera::Main();
    if (s.settings.aimNoisePx <= 0 || !camera) return point;
    const float height = static_cast<float>(camera->PixelHeight());
    std::normal_distribution<float> noise(0, s.settings.aimNoisePx * height / kReferenceHeight);
    point.x = std::clamp(point.x + noise(s.dice), 0.0f, static_cast<float>(camera->PixelWidth()));
    point.y = std::clamp(point.y + noise(s.dice), 0.0f, height);
    return point;
}

/// Taps the screen where `world` is seen; like a finger, the interface takes the tap first.
bool Tap(Vector3 world) {
    Engine::Vector2 point;
    if (!ScreenPoint(world, point)) return false;
    point = Scatter(point);
    if (Engine::CanvasInput::Tap(point)) return false;
    Base::Trace::Write("tap", {{"x", point.x}, {"y", point.y}});
    BotState& s = S();
    const long long now = Engine::Time::FrameCount();
    if (s.spotSince >= 0) s.longestWait = std::max(s.longestWait, now - s.lastTapFrame);
    s.lastTapFrame = now;
    Engine::Pointer::Press(point, Engine::Time::FrameCount());
    return true;
}

/// Where to aim at an enemy: the centre of its main body part, or, when something covers that (a
/// ragdoll lying on its back hides its pelvis under its chest), of any other body part a tap reaches.
Vector3 AimAt(const IEnemy& enemy) {
    Engine::Rigidbody* main = enemy.MainRigidBody();
    if (!main) return enemy.Transform().Position() + Vector3::Up();
    const Vector3 centre = main->transform().Position();
    if (TapWouldHit(centre, enemy.Transform())) return centre;
    for (const Engine::Rigidbody* part :
         enemy.Transform().gameObject().GetComponentsInChildren<Engine::Rigidbody>())
        if (TapWouldHit(part->transform().Position(), enemy.Transform())) return part->transform().Position();
    return centre;
}

/// The nearest collider around `point` that kills an enemy tied to it and that a tap would hit, or
/// null.
const Engine::Collider* NearestHazard(Vector3 point) {
    const Engine::Collider* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    Engine::Camera* camera = Engine::Camera::Main();
    for (Engine::Collider* c :
         Engine::Physics::OverlapSphere(point, kHazardSearchRadius, Engine::Physics::AllLayers)) {
        if (!IsTieTarget(*c)) continue;
        float d = Vector3::Distance(point, c->Bounds().center);
        // The machine keeps to hazards well inside a tap's reach while another will do: an end that
        // misses one at the edge of the reach drags its enemy to where no tap reaches it any more.
        if (Machine() && camera &&
            Vector3::Distance(camera->transform().Position(), c->Bounds().center) >
                PlayerShootController::TapRayDistance - kReachMargin)
            d += kHazardSearchRadius;
        if (d < bestDistance && TapWouldHit(c->Bounds().center, c->transform())) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

/// The enemy whose body part `end` holds, or null.
IEnemy* EnemyHeldBy(const Controllers::Player::EndOfRopeController* end) {
    if (!end) return nullptr;
    auto* part = dynamic_cast<Controllers::Enemy::BodyController*>(end->GetActiveObject());
    return part ? part->Enemy() : nullptr;
}

/// The end holds something that kills an enemy tied to it.
bool HoldsHazard(const Controllers::Player::EndOfRopeController* end) {
    if (!end) return false;
    const Engine::Transform* held = end->StaticObjectTransform();
    if (const ActiveObject* object = end->GetActiveObject()) held = &object->transform();
    if (!held) return false;
    const auto* collider = held->GetComponent<Engine::Collider>();
    if (!collider) collider = held->GetComponentInChildren<Engine::Collider>();
    return collider && KillsWhatItHolds(*collider);
}

/// Frames since `rope` was first seen connected (0 on that frame).
long long FramesConnected(Controllers::Player::RopeController& rope) {
    auto& seen = S().connected;
    std::erase_if(seen, [](const auto& entry) { return !entry.first; });
    const long long now = Engine::Time::FrameCount();
    for (const auto& [ref, since] : seen)
        if (ref.Get() == &rope) return now - since;
    seen.emplace_back(&rope, now);
    return 0;
}

/// True while a connected rope ties `enemy` to a hazard: the pull is on, a second rope adds nothing.
/// A rope that has pulled for `kPullFrames` without a kill has stuck (a ragdoll caught on an edge,
/// an end on something that gave way): it no longer counts, and the enemy is tied again.
bool TiedToAHazard(const IEnemy& enemy) {
    for (Engine::Rope* rope : Engine::RopeWorld::Ropes()) {
        auto* controller = rope->GetComponent<Controllers::Player::RopeController>();
        if (!controller || controller->HitCount() < 2 || controller->IsDestroyed()) continue;
        if (FramesConnected(*controller) > kPullFrames) continue;
        auto* first = controller->EndOfRopeControllerFirst();
        auto* second = controller->EndOfRopeControllerSecond();
        if ((EnemyHeldBy(first) == &enemy && HoldsHazard(second)) ||
            (EnemyHeldBy(second) == &enemy && HoldsHazard(first)))
            return true;
    }
    return false;
}

/// A point of the ground beside `hazard` that a tap reaches without touching the hazard: the rope's
/// other end must hold on to something else, or the hazard stays armed.
bool GroundBeside(const Engine::GameObject& hazard, Vector3& ground) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Vector3 centre = hazard.transform().Position();
    const Vector3 offsets[] = {{-2, 0, -1}, {2, 0, -1}, {0, 0, -2}, {-2, 0, 1}, {2, 0, 1}};
    for (Vector3 offset : offsets) {
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(centre + offset + Vector3{0, 2, 0}, Vector3::Down(), 10,
                                      Engine::Physics::DefaultRaycastLayers, hit))
            continue;
        if (hit.transform && hit.transform->IsChildOf(hazard.transform())) continue;
        Engine::Vector2 point;
        if (!ScreenPoint(hit.point, point) || (Machine() && Engine::Canvas::Raycast(point))) continue;
        Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
        Engine::RaycastHit seen;
        if (!Engine::Physics::Raycast(ray.origin, ray.direction, PlayerShootController::TapRayDistance,
                                      Engine::Physics::DefaultRaycastLayers, seen))
            continue;
        if (seen.transform &&
            (seen.transform->IsChildOf(hazard.transform()) || seen.transform->CompareTag("Enemy")))
            continue;
        ground = hit.point;
        return true;
    }
    return false;
}

/// Where to tie `enemy`, whose chest is at `chest`, across the fire of a mini gun that has just
/// begun a burst: a point of the ground beyond the line of fire, so that the pull drags the enemy
/// through the bullets. False when no gun of an active platform fires past the enemy now.
bool AcrossGunFire(const IEnemy& enemy, Vector3 chest, Vector3& anchor) {
    using Controllers::Obstacles::MiniGunController;
    Managers::LocationManager* location = Location();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!location || !camera) return false;
    for (const auto& platform : location->Platforms()) {
        if (!platform || !platform->gameObject().ActiveInHierarchy()) continue;
        for (const auto& ref : platform->Obstacles()) {
            auto* gun = dynamic_cast<MiniGunController*>(ref.Get());
            if (!gun || !gun->gameObject().ActiveInHierarchy() || gun->SpawnTargets().empty() ||
                !gun->SpawnTargets().front())
                continue;
            const Vector3 muzzle = gun->SpawnTargets().front()->Position();
            // A burst has begun when a bullet has just left the muzzle and none is far on its way.
            float newest = std::numeric_limits<float>::max(), oldest = 0;
            for (const auto& bullet : gun->Bullets()) {
                if (!bullet) continue;
                const float d = Vector3::Distance(bullet->transform().Position(), muzzle);
                newest = std::min(newest, d);
                oldest = std::max(oldest, d);
            }
            if (newest > kGunFreshBullet || oldest > kGunEarlyBurst) continue;
            Vector3 direction = gun->transform().Forward();
            direction.y = 0;
            direction = direction.Normalized();
            Vector3 offset = chest - muzzle;
            offset.y = 0;
            const float along = Vector3::Dot(offset, direction);
            const Vector3 aside = offset - direction * along;
            if (along < 0 || along > kGunRange || aside.Magnitude() > kGunReach || aside.Magnitude() < 0.05f)
                continue;
            const Vector3 away = aside.Normalized() * -1.0f;
            for (float beyond : {4.5f, 3.5f, 5.5f}) {
                const Vector3 above = muzzle + direction * along + away * beyond + Vector3{0, 2, 0};
                Engine::RaycastHit ground;
                if (!Engine::Physics::Raycast({above.x, chest.y + 2, above.z}, Vector3::Down(), 10,
                                              Engine::Physics::DefaultRaycastLayers, ground) ||
                    !ground.transform || !ground.transform->IsChildOf(platform->transform()) ||
                    ground.transform->IsChildOf(enemy.Transform()))
                    continue;
                if (!TapWouldHit(ground.point, *ground.transform, true)) continue;
                anchor = ground.point;
                return true;
            }
        }
    }
    return false;
}

/// With nothing lethal left in reach (a crate broken by a robot that bumped into it, a gas bottle
/// gone off beside its enemy), a humanoid is dragged across the ground by a rope to a point further
/// off than a ragdoll may be thrown (`PhysicController::MaxDistance`): it dies of the throw. The
/// point is on the ground towards the character or to a side, where a tap reaches the ground.
bool DragFar(const IEnemy& enemy, Vector3 chest, Vector3& anchor) {
    // Towards the character and to the sides first; then every other way round, for a ragdoll that
    // lies where the ground is too short that way (in the middle of a narrow platform, the far
    // corners are the only points far enough).
    std::vector<Vector3> directions = {
        {0, 0, -1}, {0.7f, 0, -0.7f}, {-0.7f, 0, -0.7f}, {1, 0, 0}, {-1, 0, 0}};
    for (int step = 1; step < kDragDirections; ++step) {
        const float angle = 6.2831853f * static_cast<float>(step) / kDragDirections;
        directions.push_back({std::sin(angle), 0, -std::cos(angle)});
    }
    // The throw is measured from where the ragdoll fell (its root stays there), so the points are
    // looked for around that spot, then around the body, at the full distance and a shorter one.
    const Vector3 fell = enemy.Transform().Position();
    std::vector<Vector3> points;
    for (float distance : {kDragDistance, kDragDistance - 1})
        for (Vector3 origin : {chest, Vector3{fell.x, chest.y, fell.z}})
            for (Vector3 direction : directions) {
                const Vector3 point = origin + direction * distance;
                if (Vector3::Distance(Vector3{point.x, fell.y, point.z}, fell) >= kDragDistance - 1.5f)
                    points.push_back(point);
            }
    for (Vector3 point : points) {
        const Vector3 above = point + Vector3{0, 2, 0};
        Engine::RaycastHit ground;
        if (!Engine::Physics::Raycast(above, Vector3::Down(), 10, Engine::Physics::DefaultRaycastLayers,
                                      ground) ||
            !ground.transform || ground.transform->IsChildOf(enemy.Transform()) ||
            ground.transform->CompareTag("Enemy"))
            continue;
        if (!TapWouldHit(ground.point, *ground.transform, true)) continue;
        anchor = ground.point;
        return true;
    }
    return false;
}

/// One rope the bot means to shoot: the first tap, and the second (a point, or a node followed).
struct Tie {
    Vector3 first{};
    Vector3 second{};
    Engine::Ref<Engine::Transform> secondNode;
};

/// The body parts of `enemy` a tap would reach now, nearest the main body first.
std::vector<Engine::Collider*> ReachableParts(const IEnemy& enemy) {
    std::vector<Engine::Collider*> parts;
    for (auto* part :
         enemy.Transform().gameObject().GetComponentsInChildren<Controllers::Enemy::BodyController>()) {
        auto* collider = part->GetComponent<Engine::Collider>();
        if (collider && TapWouldHit(collider->Bounds().center, part->transform())) parts.push_back(collider);
    }
    return parts;
}

/// The humanoids (and a boss knocked over) are pulled onto a hazard (or, with a rope that kills by
/// its first end, tied to the ground beside them); the robots and a standing boss
/// only count rope hits, so they are tied to themselves (two hits a rope); a spider is roped by a leg.
bool PlanTie(IEnemy& enemy, bool alone, Tie& tie) {
    using namespace Controllers::Enemy;
    auto* boss = dynamic_cast<BossEnemyController*>(&enemy);
    const bool pulled = dynamic_cast<EnemyController*>(&enemy) ||
                        dynamic_cast<StaticEnemyController*>(&enemy) || (boss && enemy.PhysicIsActive());
    if (pulled) {
        if (!TapWouldHit(AimAt(enemy), enemy.Transform())) return false;
        tie.first = AimAt(enemy);
        if (alone) return GroundBeside(enemy.Transform().gameObject(), tie.second);
        const Engine::Collider* hazard = NearestHazard(AimAt(enemy));
        if (!hazard || !TapWouldHit(hazard->Bounds().center, hazard->transform())) {
            const Vector3 chest =
                enemy.MainRigidBody() ? enemy.MainRigidBody()->transform().Position() : tie.first;
            return AcrossGunFire(enemy, chest, tie.second) || (!boss && DragFar(enemy, chest, tie.second));
        }
        tie.second = hazard->Bounds().center;
        return true;
    }
    if (boss && boss->IsWaitingToGetUp()) return false;
    const std::vector<Engine::Collider*> parts = ReachableParts(enemy);
    if (parts.empty()) return false;
    Engine::Collider* first = parts.front();
    if (auto* spider = dynamic_cast<SpiderRobotController*>(&enemy)) {
        // A point of a leg segment in sight: the broken leg kills the spider. Legs are thin and
        // partly behind the body, so several points along each segment are tried.
        for (const auto& leg : spider->legs) {
            if (!leg || leg->IsBroken()) continue;
            for (const auto& body : leg->rigidbodies) {
                auto* c = body ? body->GetComponent<Engine::Collider>() : nullptr;
                if (!c) continue;
                const Engine::Aabb box = c->Bounds();
                for (float t : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
                    const Vector3 point = box.center + box.extents * (2 * t - 1);
                    if (!TapWouldHit(point, c->transform(), true)) continue;
                    Engine::Collider* second = parts.front();
                    tie.first = point;
                    tie.secondNode = &second->transform();
                    tie.second = second->Bounds().center;
                    return true;
                }
            }
        }
    }
    Engine::Collider* second = parts.back() != first ? parts.back() : parts.front();
    tie.first = first->Bounds().center;
    tie.secondNode = &second->transform();
    tie.second = second->Bounds().center;
    return true;
}

/// Whether `enemy` fires bombs (a cannon or a flying robot).
bool IsShooter(const IEnemy& enemy) {
    return enemy.Transform().gameObject().GetComponentInChildren<Controllers::Enemy::ShootBombController>() !=
           nullptr;
}

/// A bomb flying at the character is roped to the living enemy nearest to it: pulled over, it
/// blows that enemy up. False when no bomb is in flight or no enemy can be reached.
bool ShootBomb(Vector3 player, bool alone) {
    using Controllers::Enemy::FlyingBombController;
    BotState& s = S();
    Managers::LocationManager* location = Location();
    if (!location) return false;
    for (const auto& root : Engine::SceneManager::GetActiveScene().Roots()) {
        auto* bomb = root->GetComponent<FlyingBombController>();
        if (!bomb || !bomb->IsFlying() || !root->ActiveInHierarchy()) continue;
        if (!TapWouldHit(bomb->transform().Position(), bomb->transform())) continue;
        Engine::Collider* target = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& platform : location->Platforms()) {
            if (!platform || !platform->gameObject().ActiveInHierarchy()) continue;
            for (const auto& ref : platform->Enemies()) {
                IEnemy* e = ref.Get();
                if (!e || e->IsDead()) continue;
                Tie other;
                // An enemy nothing else can kill comes first: a bomb is its only way to go.
                const float preference = PlanTie(*e, alone, other) ? 0.0f : 100.0f;
                for (Engine::Collider* part : ReachableParts(*e)) {
                    const float d =
                        Vector3::Distance(part->Bounds().center, bomb->transform().Position()) - preference;
                    if (d < nearest) {
                        nearest = d;
                        target = part;
                    }
                }
            }
        }
        if (!target || !Tap(bomb->transform().Position())) continue;
        s.bomb = bomb;
        s.enemy = nullptr;
        s.obstacle = nullptr;
        s.firstAtEnemy = false;
        s.secondNode = &target->transform();
        s.second = target->Bounds().center;
        s.waitFrames = FlightFrames(player, bomb->transform().Position());
        return true;
    }
    return false;
}

/// The platform the character fights on: the first that still holds a living enemy.
const Managers::PlatformManager* FightingPlatform(const Managers::LocationManager& location) {
    for (const auto& platform : location.Platforms()) {
        if (!platform) continue;
        for (const auto& ref : platform->Enemies())
            if (const IEnemy* e = ref.Get(); e && !e->IsDead()) return platform.Get();
    }
    return nullptr;
}

/// The living enemy whose tie starts nearest to `from`, and its tie, tied the way its kind needs (a
/// rope that kills by its first end ties an enemy to the ground beside it); null when none can be
/// tied now. While an enemy waits that only a bomb can kill, the robots that fire bombs are spared.
/// Only the enemies of the platform being fought count for that: the next platform is already in
/// view, but an enemy there that no rope reaches yet must not hold the fight here back.
IEnemy* ChooseEnemy(const Managers::LocationManager& location, Vector3 from, bool alone, Tie& bestTie) {
    bool bombsNeeded = false;
    if (const Managers::PlatformManager* fighting = FightingPlatform(location))
        for (const auto& ref : fighting->Enemies()) {
            IEnemy* e = ref.Get();
            Tie tie;
            if (e && !e->IsDead() && !IsShooter(*e) && !PlanTie(*e, alone, tie)) bombsNeeded = true;
        }
    IEnemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& platform : location.Platforms()) {
        if (!platform || !platform->gameObject().ActiveInHierarchy()) continue;
        for (const auto& ref : platform->Enemies()) {
            IEnemy* e = ref.Get();
            if (!e || e->IsDead() || !e->Transform().gameObject().ActiveInHierarchy() || TiedToAHazard(*e))
                continue;
            Tie tie;
            if ((bombsNeeded && IsShooter(*e)) || !PlanTie(*e, alone, tie)) continue;
            float d = Vector3::Distance(from, tie.first);
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
                bestTie = tie;
            }
        }
    }
    return best;
}

/// A point of the ground about `distance` from `from`, away from `away` (straight away first, then
/// turning to either side), that a tap reaches; false when none is.
bool GroundAwayFrom(Vector3 from, Vector3 away, float distance, const Engine::Transform& skip,
                    Vector3& point) {
    Vector3 out = from - away;
    out.y = 0;
    if (out.Magnitude() < 0.01f) out = {0, 0, -1};
    out = out.Normalized();
    for (float degrees : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
        const float angle = degrees * 3.14159265f / 180;
        const Vector3 direction{out.x * std::cos(angle) - out.z * std::sin(angle), 0,
                                out.x * std::sin(angle) + out.z * std::cos(angle)};
        const Vector3 above = from + direction * distance + Vector3{0, 2, 0};
        Engine::RaycastHit ground;
        if (!Engine::Physics::Raycast(above, Vector3::Down(), 10, Engine::Physics::DefaultRaycastLayers,
                                      ground) ||
            !ground.transform || ground.transform->IsChildOf(skip) || ground.transform->CompareTag("Enemy"))
            continue;
        if (!TapWouldHit(ground.point, *ground.transform, true)) continue;
        point = ground.point;
        return true;
    }
    return false;
}

/// A ragdoll that no tap reaches because a loose thing lies between it and the camera (a disarmed
/// rolling hazard, whose body is wider than it looks): a player ropes that thing to the ground a few
/// units away from the ragdoll, and the pull drags it out of the way. Plans that rope for the first
/// such enemy of the platform fought; false when there is none.
bool PlanUncover(const Managers::LocationManager& location, Tie& tie, IEnemy*& hidden) {
    using namespace Controllers::Enemy;
    constexpr float kUncoverDistance = 4;  // how far the thing in the way is dragged
    const Managers::PlatformManager* fighting = FightingPlatform(location);
    Engine::Camera* camera = Engine::Camera::Main();
    if (!fighting || !camera) return false;
    for (const auto& ref : fighting->Enemies()) {
        IEnemy* e = ref.Get();
        const bool pulled = dynamic_cast<EnemyController*>(e) || dynamic_cast<StaticEnemyController*>(e);
        if (!e || e->IsDead() || !pulled || !e->PhysicIsActive() || !e->MainRigidBody() || TiedToAHazard(*e))
            continue;
        const Vector3 centre = e->MainRigidBody()->transform().Position();
        Engine::Vector2 point;
        if (!ScreenPoint(centre, point)) continue;
        const Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(ray.origin, ray.direction, PlayerShootController::TapRayDistance,
                                      Engine::Physics::DefaultRaycastLayers, hit) ||
            !hit.transform || hit.transform->IsChildOf(e->Transform()))
            continue;
        const auto* body = hit.transform->gameObject().GetComponentInParent<Engine::Rigidbody>();
        const auto* collider = hit.transform->GetComponent<Engine::Collider>();
        if (!body || body->IsKinematic() || hit.transform->CompareTag("Enemy") || !collider ||
            IsTieTarget(*collider) || !TapWouldHit(hit.point, *hit.transform))
            continue;
        Vector3 ground;
        if (!GroundAwayFrom(body->transform().Position(), centre, kUncoverDistance, body->transform(),
                            ground))
            continue;
        tie.first = hit.point;
        tie.second = ground;
        tie.secondNode = nullptr;
        hidden = e;
        return true;
    }
    return false;
}

/// Chooses the next thing to tie and taps it; false when there is nothing to do now.
bool ChooseAndShoot(PlayerShootController& shooter) {
    Managers::LocationManager* location = Location();
    if (!location) return false;
    BotState& s = S();
    const Vector3 player = shooter.transform().Position();
    // Hazards that come for the character first: they end the level if left alone.
    for (const auto& platform : location->Platforms()) {
        if (!platform || !platform->gameObject().ActiveInHierarchy()) continue;
        for (const auto& ref : platform->DangerousObstacles()) {
            DangerousObstacle* o = ref.Get();
            if (!o || o->IsNotDangerous() || !o->gameObject().ActiveInHierarchy()) continue;
            Vector3 ground;
            if (!GroundBeside(o->gameObject(), ground)) continue;
            if (!Tap(o->transform().Position())) continue;
            s.obstacle = o;
            s.enemy = nullptr;
            s.bomb = nullptr;
            s.secondNode = nullptr;
            s.firstAtEnemy = false;
            s.second = ground;
            s.waitFrames = FlightFrames(player, o->transform().Position());
            return true;
        }
    }
    const bool alone = KillsByItsFirstEnd(shooter.CurrentRopeTemplate());
    if (ShootBomb(player, alone)) return true;
    Tie tie;
    IEnemy* best = ChooseEnemy(*location, player, alone, tie);
    s.firstAtEnemy = best != nullptr;
    if (!best && Machine()) PlanUncover(*location, tie, best);
    if (!best || !Tap(tie.first)) return false;
    s.enemy = best;
    s.obstacle = nullptr;
    s.bomb = nullptr;
    s.second = tie.second;
    s.secondNode = tie.secondNode;
    s.waitFrames = FlightFrames(player, tie.first);
    return true;
}

/// The rope that hangs from the hand with only its first end shot (the next tap shoots its second
/// end), or null. A rope on its way out (its enemy died, its end flew off) counts too: it still
/// takes the next tap for the two frames it lasts.
Controllers::Player::RopeController* PendingRope(const PlayerShootController& shooter) {
    Controllers::Player::RopeController* rope = shooter.CurrentRope();
    return rope && rope->ShooCount() == 1 ? rope : nullptr;
}

/// Where to shoot the second end of `rope`, whose first end a player sees stuck somewhere before
/// a new rope can be started (a tap the bot meant as a second end that started a rope of its own,
/// when the first one went with its enemy): a hazard coming for the character, else the hazard for
/// an enemy it holds, an enemy for a hazard it holds, or else the enemy the bot would rope next.
/// Sets the bot's target as a new rope's first tap would; false when there is nothing to tie the
/// end to now.
bool PlanSecondEnd(Controllers::Player::RopeController& rope) {
    Managers::LocationManager* location = Location();
    auto* end = rope.EndOfRopeControllerFirst();
    if (!location || !end) return false;
    BotState& s = S();
    // A hazard coming for the character comes first: tied to whatever the end holds, it stops.
    for (const auto& platform : location->Platforms()) {
        if (!platform || !platform->gameObject().ActiveInHierarchy()) continue;
        for (const auto& ref : platform->DangerousObstacles()) {
            DangerousObstacle* o = ref.Get();
            if (!o || o->IsNotDangerous() || !o->gameObject().ActiveInHierarchy() ||
                end->GetActiveObject() == o || !TapWouldHit(o->transform().Position(), o->transform()))
                continue;
            s.obstacle = o;
            s.enemy = nullptr;
            s.bomb = nullptr;
            s.second = o->transform().Position();
            s.secondNode = nullptr;
            s.firstAtEnemy = false;
            return true;
        }
    }
    const bool alone = KillsByItsFirstEnd(&rope);
    Tie tie;
    // The end holds an enemy: the rest of its tie follows.
    IEnemy* target = EnemyHeldBy(end);
    if (!target || target->IsDead() || !PlanTie(*target, alone, tie)) {
        // The end holds a hazard (the enemy nearest to it is pulled in) or anything else (the
        // enemy's rope starts there, as a tap the bot meant as a first end would have started it).
        target = ChooseEnemy(*location, end->transform().Position(), alone, tie);
        if (!target) return false;
        tie.second = tie.first;
        tie.secondNode = nullptr;
    }
    s.enemy = target;
    s.obstacle = nullptr;
    s.bomb = nullptr;
    s.second = tie.second;
    s.secondNode = tie.secondNode;
    s.firstAtEnemy = false;
    return true;
}

/// True when an end shot from `hand` at the point a tap at `world` aims at (where the camera's ray
/// meets the scene) flies into `target` first: nothing the player sees lies between.
bool EndWouldReach(Vector3 hand, Vector3 world, const Engine::Transform& target) {
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector2 point;
    if (!camera || !ScreenPoint(world, point)) return false;
    const Engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
    Engine::RaycastHit seen, met;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, PlayerShootController::TapRayDistance,
                                  Engine::Physics::DefaultRaycastLayers, seen))
        return false;
    const Vector3 path = seen.point - hand;
    if (!Engine::Physics::Raycast(hand, path.Normalized(), path.Magnitude() + 0.5f,
                                  Engine::Physics::DefaultRaycastLayers, met))
        return false;
    return met.transform && met.transform->IsChildOf(target);
}

/// The first end of `rope`, shot at the bot's enemy, struck the hazard in front of it instead (a
/// crate between the hand and the enemy): the second end goes to the enemy, best to a part the hand
/// has a clear line to, which ties the two all the same, where a second end on the hazard would tie
/// it to itself.
void AimPastTheHazard(Controllers::Player::RopeController& rope) {
    BotState& s = S();
    auto* first = rope.EndOfRopeControllerFirst();
    auto* second = rope.EndOfRopeControllerSecond();  // it waits in the hand
    IEnemy* enemy = s.enemy.Get();
    if (!s.firstAtEnemy || !enemy || !second || enemy->IsDead() || rope.HitCount() < 1 ||
        EnemyHeldBy(first) == enemy || !HoldsHazard(first))
        return;
    const Vector3 hand = second->transform().Position();
    std::vector<Vector3> aims = {AimAt(*enemy)};
    for (const Engine::Collider* part : ReachableParts(*enemy)) aims.push_back(part->Bounds().center);
    // A part the hand has a clear line to first; else the part seen, whose end may yet get past.
    for (const bool clear : {true, false})
        for (Vector3 aim : aims)
            if (TapWouldHit(aim, enemy->Transform()) &&
                (!clear || EndWouldReach(hand, aim, enemy->Transform()))) {
                s.second = aim;
                s.secondNode = nullptr;
                return;
            }
}

void ReplaceResultScreens(bool won);

bool TargetDone() {
    BotState& s = S();
    if (s.obstacle) return s.obstacle->IsNotDangerous();
    if (s.enemy) return s.enemy->IsDead();
    if (s.bomb) return false;  // a bomb is done once it has gone (blown up or removed)
    return true;
}

/// The interface of the game scene, or null in a scene without one.
Engine::GameObject* Interface() {
    return Engine::GameObject::Find("Game UI");
}

void InMenu() {
    BotState& s = S();
    if (Engine::Time::FrameCount() - s.sceneLoadedFrame < kSettleFrames) return;
    if (Interface()) {
        // Play, or the popup in its way; until the menu is up (the loading cover, the touch blocker)
        // it is tried again each frame.
        const GameState state = GameStateManager::CurrentState();
        if (state == GameState::Menu) ModalScreens::PressOn(ModalScreens::Current(state));
        if (GameStateManager::CurrentState() == GameState::Game) s.playedScene = s.sceneSerial;
        return;
    }
    // A scene without an interface: what the Play button does.
    s.playedScene = s.sceneSerial;
    GameDataManager::StartLevel();
    GameStateManager::SetCurrentState(GameState::Game);
}

/// True while a connected rope holds a part of `enemy`.
bool RopeHolds(const IEnemy& enemy) {
    for (Engine::Rope* rope : Engine::RopeWorld::Ropes()) {
        auto* controller = rope->GetComponent<Controllers::Player::RopeController>();
        if (!controller || controller->HitCount() < 2 || controller->IsDestroyed()) continue;
        if (EnemyHeldBy(controller->EndOfRopeControllerFirst()) == &enemy ||
            EnemyHeldBy(controller->EndOfRopeControllerSecond()) == &enemy)
            return true;
    }
    return false;
}

/// A person's pause before a rope's first tap: true while it lasts. Each pause is drawn once and
/// counted down; the machine never pauses.
bool Reacting() {
    BotState& s = S();
    if (s.settings.reactionMaxSeconds <= 0) return false;
    if (s.reactFrames < 0)
        s.reactFrames =
            static_cast<int>(std::uniform_real_distribution<float>(s.settings.reactionMinSeconds,
                                                                   s.settings.reactionMaxSeconds)(s.dice) *
                                 60.0f +
                             0.5f);
    if (s.reactFrames == 0) return false;
    --s.reactFrames;
    return true;
}

/// How wide a target `enemy`'s main body is on screen, in pixels of a 540-pixel-wide view: the
/// narrower of its box's width and height there (a finger must land within both); 0 when it is not
/// in front of the camera.
float WidthOnScreen(const IEnemy& enemy) {
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Rigidbody* main = enemy.MainRigidBody();
    const auto* collider = main ? main->GetComponent<Engine::Collider>() : nullptr;
    if (!camera || !collider || camera->PixelWidth() <= 0) return 0;
    const Engine::Aabb box = collider->Bounds();
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{corner & 1 ? box.extents.x : -box.extents.x,
                             corner & 2 ? box.extents.y : -box.extents.y,
                             corner & 4 ? box.extents.z : -box.extents.z};
        const Vector3 screen = camera->WorldToScreenPoint(box.center + offset);
        if (screen.z <= 0) return 0;
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    return std::min(right - left, top - bottom) * 540.0f / static_cast<float>(camera->PixelWidth());
}

/// The "spot" line: the median width on screen of the living enemies of the platform fought.
void TraceSpot() {
    Managers::LocationManager* location = Location();
    const Managers::PlatformManager* fighting = location ? FightingPlatform(*location) : nullptr;
    if (!fighting) return;
    std::vector<float> widths;
    for (const auto& ref : fighting->Enemies())
        if (const IEnemy* e = ref.Get(); e && !e->IsDead())
            if (const float w = WidthOnScreen(*e); w > 0) widths.push_back(w);
    if (widths.empty()) return;
    std::sort(widths.begin(), widths.end());
    const std::size_t n = widths.size();
    const float median = n % 2 ? widths[n / 2] : (widths[n / 2 - 1] + widths[n / 2]) / 2;
    Base::Trace::Write("spot", {{"enemy_px", median}, {"enemies", n}});
}

/// Follows the fighting spots for the trace: arriving, the camera's framing settled, leaving.
void FollowSpot(bool atSpot) {
    BotState& s = S();
    if (!s.settings.traceSpots) return;
    const long long now = Engine::Time::FrameCount();
    if (atSpot && s.spotSince < 0) {
        s.spotSince = s.lastTapFrame = now;
        s.longestWait = 0;
        s.spotTraced = false;
    } else if (atSpot && !s.spotTraced && now - s.spotSince >= kSpotSettleFrames) {
        s.spotTraced = true;
        TraceSpot();
    } else if (!atSpot && s.spotSince >= 0) {
        s.longestWait = std::max(s.longestWait, now - s.lastTapFrame);
        Base::Trace::Write("spot_end", {{"longest_wait", static_cast<double>(s.longestWait) / 60.0}});
        s.spotSince = -1;
    }
}

/// Notes each rope as it connects, so that a rope's pull is timed from its connection, not from the
/// first look at it (which may come a result's wait later).
void NoteConnectedRopes() {
    for (Engine::Rope* rope : Engine::RopeWorld::Ropes()) {
        auto* controller = rope->GetComponent<Controllers::Player::RopeController>();
        if (controller && controller->HitCount() >= 2 && !controller->IsDestroyed())
            FramesConnected(*controller);
    }
}

void InGame() {
    BotState& s = S();
    if (Machine()) NoteConnectedRopes();
    PlayerShootController* shooter = Shooter();
    FollowSpot(shooter && shooter->CanShoot());
    if (!shooter || !shooter->CanShoot()) {
        s.step = Step::Choose;  // walking on: start afresh at the next fighting spot
        return;
    }
    switch (s.step) {
        case Step::Choose:
            if (Reacting()) break;
            // Whatever came of this look, the next one begins with a pause of its own.
            s.reactFrames = -1;
            if (Machine()) {
                if (auto* pending = PendingRope(*shooter)) {
                    // A rope already hangs from the hand: the next tap is its second end. Its first
                    // end is let land (or fly off, and the rope go) before it is aimed.
                    if (!pending->IsDestroyed() && pending->HitCount() > 0 && PlanSecondEnd(*pending)) {
                        s.waitFrames = 0;
                        s.step = Step::AwaitFirstEnd;
                    }
                    break;
                }
            }
            if (ChooseAndShoot(*shooter)) s.step = Step::AwaitFirstEnd;
            break;
        case Step::AwaitFirstEnd:
            if (--s.waitFrames > 0) break;
            if (Machine()) {
                // The rope of the first tap is gone (it went with its enemy, its end flew off) or going:
                // a second tap now would start a rope of its own. The next look starts afresh.
                auto* pending = PendingRope(*shooter);
                if (!pending || pending->IsDestroyed()) {
                    s.step = Step::Choose;
                    break;
                }
                AimPastTheHazard(*pending);
            }
            if (!Tap(s.secondNode ? s.secondNode->Position() : s.second) && Machine()) {
                // The end's target went out of sight: the rope still hangs from the hand, and the next
                // look aims its second end afresh.
                s.step = Step::Choose;
                break;
            }
            s.step = Step::AwaitResult;
            // A rope that only counts as hits has done its part once it holds: the next one follows.
            s.waitFrames = s.enemy && s.secondNode ? kHitRopeFrames : kResultFrames;
            // A person looks where the rope went once its end has landed.
            s.lookFrame = s.settings.IsHuman() && s.enemy
                              ? Engine::Time::FrameCount() + kLookFrames +
                                    FlightFrames(shooter->transform().Position(), s.second)
                              : 0;
            break;
        case Step::AwaitResult:
            if (TargetDone()) {
                s.attempts = 0;
                s.step = Step::Choose;
            } else if (s.lookFrame && s.enemy && Engine::Time::FrameCount() >= s.lookFrame &&
                       !RopeHolds(*s.enemy)) {
                // A person sees the rope miss its enemy and aims again at once.
                ++s.attempts;
                s.lookFrame = 0;
                s.step = Step::Choose;
            } else if (--s.waitFrames <= 0) {
                // The rope missed or did not kill: try again from the start.
                ++s.attempts;
                s.step = Step::Choose;
            }
            break;
    }
}

void AfterLevel(bool won) {
    BotState& s = S();
    if (s.finishedScene != s.sceneSerial) {
        s.finishedScene = s.sceneSerial;
        if (won) {
            ++s.levelsCompleted;
        } else {
            ++s.levelsFailed;
        }
        if (!Interface()) ReplaceResultScreens(won);
    }
    if (!Interface()) return;
    // The result screens: close the rate-us popup, decline the revive offer, leave by Next or Restart.
    // At the level limit the bot stays on the result screen, with the rate-us popup out of its way.
    const GameState state = GameStateManager::CurrentState();
    const Modal modal = ModalScreens::Current(state);
    if (won && s.levelsCompleted == s.levelLimit && modal != Modal::RateUs) return;
    ModalScreens::PressOn(modal);
}

/// What the result screens' buttons do, for a scene without an interface.
void ReplaceResultScreens(bool won) {
    BotState& s = S();
    // What the result screens' buttons do: record the result, load the next location, reload.
    if (won) {
        GameDataManager::LevelComplete();
        if (s.levelsCompleted == s.levelLimit) return;  // done: the next level is not set up
    } else {
        GameDataManager::LevelFailed();
    }
    GameDataManager::LoadLocation();
    Engine::SceneManager::LoadScene(0);
}

void Frame() {
    BotState& s = S();
    GameState state = GameStateManager::CurrentState();
    if (s.playedScene != s.sceneSerial) {
        // A fresh scene: whatever state the last level left, the menu comes first.
        InMenu();
        return;
    }
    if (state != GameState::Game) FollowSpot(false);
    if (state == GameState::Game) {
        InGame();
    } else if (state == GameState::LevelComplete) {
        AfterLevel(true);
    } else if (state == GameState::LevelFailed) {
        AfterLevel(false);
    }
}

}  // namespace

void AutoplayBot::Install(Engine::GameLoop& loop) {
    BotState& s = S();
    if (s.hook >= 0) return;
    s = BotState{};
    ModalScreens::Reset();
    s.loop = &loop;
    s.hook = loop.AddHook(Engine::FramePhase::Input, "autoplay bot", &Frame);
    Engine::SceneManager::SceneLoaded() += &OnSceneLoaded;
    s.sceneSerial = 1;  // the scene already loaded counts as the first
}

void AutoplayBot::Uninstall() {
    BotState& s = S();
    if (s.hook >= 0) s.loop->RemoveHook(s.hook);
    Engine::SceneManager::SceneLoaded() -= &OnSceneLoaded;
    s = BotState{};
    ModalScreens::Reset();
}

bool AutoplayBot::Installed() {
    return S().hook >= 0;
}
void AutoplayBot::SetSettings(const BotSettings& settings) {
    BotState& s = S();
    s.settings = settings;
    s.dice.seed(settings.seed ^ 0x9e3779b97f4a7c15ull);
    s.reactFrames = -1;
}
void AutoplayBot::SetModalPatience(double seconds) {
    ModalScreens::SetPatience(seconds);
}
void AutoplayBot::SetLevelLimit(int levels) {
    S().levelLimit = levels;
}
int AutoplayBot::LevelsCompleted() {
    return S().levelsCompleted;
}
int AutoplayBot::LevelsFailed() {
    return S().levelsFailed;
}

}  // namespace Vantle::Scripts::Game::Bot

/*
 * Finds what would make a location unplayable by measuring its objects and casting rays, and
 * gathers each fault as a line of text. `CheckLocation` goes through the platforms, counts what
 * they hold, and looks for each enemy's footing, something lethal to tie it to and a clear view of
 * it. It then passes the same list of problems to `CheckWalk`, which follows the path points from
 * platform to platform. Both rely on `FirstHit`, so the colliders must already be known to physics
 * when the check starts.
 */
#include "tests/tools/location_checks.h"

#include <algorithm>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/bot/obstacle_skills.h"
#include "game/obstacles/catapult_controller.h"
#include "game/obstacles/mini_gun_controller.h"
#include "game/obstacles/plane_controller.h"
#include "game/obstacles/trash_controller.h"
#include "game/session/enemy.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"

namespace Vantle::Testing {
namespace {

using Engine::Collider;
using Engine::Vector3;
using Scripts::Game::PathPointType;

// The game camera's place behind and above the character at the fighting spot: what the player taps
// must be the first thing a ray from there meets.
constexpr Vector3 ViewOffset{0, 5, -7};

// What the checks need of one enemy, gathered once by `Describe`. The colliders are a set so that
// rays starting inside the body can leave them out quickly.
struct Enemy {
    std::string name;
    std::set<const Collider*> colliders;
    // One box around all the enemy's colliders.
    Engine::Aabb bounds;
    // Where a rope to a hazard starts. For a body from y = 0 to y = 2 it lies at y = 1.4, in the
    // middle of the box across.
    Vector3 chest;
};

Enemy Describe(const Scripts::Game::Controllers::Enemy::IEnemy& enemy) {
    Enemy out;
    const Engine::GameObject& root = enemy.Transform().gameObject();
    out.name = root.Name();
    // The corners start inside out, so the first collider replaces both and later ones can only
    // widen the box.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Collider* c : root.GetComponentsInChildren<Collider>()) {
        out.colliders.insert(c);
        const Engine::Aabb b = c->Bounds();
        lo = {std::min(lo.x, b.Min().x), std::min(lo.y, b.Min().y), std::min(lo.z, b.Min().z)};
        hi = {std::max(hi.x, b.Max().x), std::max(hi.y, b.Max().y), std::max(hi.z, b.Max().z)};
    }
    out.bounds = Engine::Aabb::FromMinMax(lo, hi);
    // Chest height: 70% of the way up the body.
    out.chest = {out.bounds.center.x, lo.y + 0.7f * (hi.y - lo.y), out.bounds.center.z};
    return out;
}

// The first collider a ray from `from` to `to` meets, leaving out those of `skip`.
const Collider* FirstHit(Vector3 from, Vector3 to, const std::set<const Collider*>& skip) {
    const Vector3 d = to - from;
    // The ray goes 2 units past `to`, so a surface lying on or just behind the target still
    // counts. A ground probe from 0.5 above a point to 1 below it therefore reaches 3 below. The
    // first hit not skipped is returned, which relies on `RaycastAll` listing the nearest first.
    for (const auto& hit : Engine::Physics::RaycastAll(from, d.Normalized(), d.Magnitude() + 2))
        if (!skip.count(hit.collider)) return hit.collider;
    return nullptr;
}

// A collider by the object the location placed it with ("Spikes 2", not its "Trap" inside).
std::string Name(const Collider* c) {
    // Lets messages be built from a `FirstHit` that met nothing.
    if (!c) return "nothing";
    const Engine::Transform* t = &c->transform();
    // Climbs until the parent is a platform. For a "Trap" inside "Spikes 2" it stops at "Spikes
    // 2"; with no platform above, it ends at the topmost object.
    while (t->Parent() && !t->Parent()->gameObject().GetComponent<Scripts::Game::Managers::PlatformManager>())
        t = t->Parent();
    return t->gameObject().Name();
}

// The character's walk: its path points in order over all platforms. A walk to a "Move" or
// "Enemies" point needs ground under every step of it; a "Jump" point is reached through the air,
// no further than the character jumps. Nothing "Deadly" may stand where the character walks.
constexpr float MaxJump = 6, MaxJumpRise = 1.25f, StepLength = 0.25f, BodyRadius = 0.45f, BodyHeight = 1.8f;

// Checks each way between two neighbouring points and adds faults to the caller's list. `previous`
// lives outside both loops, so the way from the last point of one platform to the first of the
// next is checked as well.
void CheckWalk(const Scripts::Game::Managers::LocationManager& location, std::vector<std::string>& problems) {
    // Gathered over the whole location, because a way between platforms can pass hazards of
    // either.
    std::vector<const Collider*> deadly;
    for (const Collider* c : location.gameObject().GetComponentsInChildren<Collider>())
        if (Scripts::Game::Bot::IsTieTarget(*c)) deadly.push_back(c);
    const Scripts::Game::PathPoint* previous = nullptr;
    for (const auto& platform : location.Platforms()) {
        for (const auto& ref : platform->PathPoints()) {
            const Scripts::Game::PathPoint* point = ref.Get();
            const std::string where = platform->gameObject().Name() + "/" + point->gameObject().Name() + ": ";
            const Vector3 to = point->transform().Position();
            // Starts half a unit above the point, so that ground level with the point is still
            // below the start of the ray.
            if (!FirstHit(to + Vector3{0, 0.5f, 0}, to - Vector3{0, 1, 0}, {}))
                problems.push_back(where + "no ground under the path point");
            // The first point has no way leading to it; it is just the start of the next one.
            if (!previous) {
                previous = point;
                continue;
            }
            const Vector3 from = previous->transform().Position();
            // Height is left out, so the length of a jump and the number of steps are measured
            // across the ground.
            const Vector3 flat{to.x - from.x, 0, to.z - from.z};
            const bool jump = point->PathPointType() == PathPointType::Jump;
            // 7 units across is too far, and 2 across with 1.5 up is too high. A drop gives a
            // negative rise and passes at any depth.
            if (jump && (flat.Magnitude() > MaxJump || to.y - from.y > MaxJumpRise))
                problems.push_back(where + "a jump of " + std::to_string(flat.Magnitude()) +
                                   " units across and " + std::to_string(to.y - from.y) +
                                   " up is beyond the character");
            // A way of 2 units gives 8 steps and 9 places to test, both ends included. At least
            // one step is kept so that two points above each other do not lead to a division by
            // zero below.
            const int steps = std::max(1, static_cast<int>(flat.Magnitude() / StepLength));
            for (int i = 0; i <= steps; ++i) {
                // Height changes evenly along the way, so a jump is tested along the straight line
                // between its points, not along an arc.
                const Vector3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
                if (!jump && !FirstHit(at + Vector3{0, 0.5f, 0}, at - Vector3{0, 1, 0}, {})) {
                    problems.push_back(where + "the walk to it leaves the ground");
                    break;
                }
                // The space the character fills: 0.9 wide, from 0.1 to 1.8 above the feet.
                // Starting above the feet keeps out a hazard that ends at or under ground level.
                const Engine::Aabb body =
                    Engine::Aabb::FromMinMax(at + Vector3{-BodyRadius, 0.1f, -BodyRadius},
                                             at + Vector3{BodyRadius, BodyHeight, BodyRadius});
                const auto hit = std::find_if(deadly.begin(), deadly.end(), [&](const Collider* c) {
                    return c->Bounds().Intersects(body);
                });
                if (hit != deadly.end()) {
                    problems.push_back(where + "the way to it runs through the hazard " + Name(*hit));
                    // One report for each way is enough; the next steps would mostly name the same
                    // hazard again.
                    break;
                }
            }
            previous = point;
        }
    }
}

// The name an object was placed with, without its number or side: "Trash Bin Left" is a "Trash Bin".
std::string KindStem(std::string name) {
    // The size test keeps a name that is nothing but the suffix from being cut to an empty one.
    for (const char* suffix : {" Left", " Right"})
        if (name.size() > std::string(suffix).size() && name.ends_with(suffix))
            return name.substr(0, name.size() - std::string(suffix).size());
    // Cuts the last word if it holds digits alone: "Catapult 2" becomes "Catapult", while "Mini
    // Gun" stays whole.
    const auto space = name.rfind(' ');
    if (space != std::string::npos && name.find_first_not_of("0123456789", space + 1) == std::string::npos)
        return name.substr(0, space);
    return name;
}

// The machines that kill an enemy with nothing lethal in place at the start: a catapult's cup within
// a rope's reach of the chest, in a straight line and in sight of the fighting spot, or a mini gun's
// line of fire passing close by the enemy, in its range.
bool AMachineReaches(const Scripts::Game::Managers::PlatformManager& platform, const Enemy& enemy,
                     const Scripts::Game::PathPoint* fight) {
    using namespace Scripts::Game::Controllers::Obstacles;
    const Engine::GameObject& root = platform.gameObject();
    for (const CatapultController* catapult : root.GetComponentsInChildren<CatapultController>()) {
        // A catapult without a spawn target has no cup to measure to.
        if (!catapult->SpawnTarget()) continue;
        const Vector3 cup = catapult->SpawnTarget()->Position();
        if (Vector3::Distance(enemy.chest, cup) > MaxTieDistance) continue;
        // The cup is a point, not a collider, so the way to it is free if the ray meets nothing or
        // meets a part of this catapult.
        auto own = [&](const Collider* c) { return !c || c->transform().IsChildOf(catapult->transform()); };
        if (!own(FirstHit(enemy.chest, cup, enemy.colliders))) continue;
        // The player must see the cup too. Nothing is skipped here, so the enemy itself can block
        // the view. Without a fighting spot this test falls away.
        if (fight && !own(FirstHit(fight->transform().Position() + fight->transform().Rotation() * ViewOffset,
                                   cup, {})))
            continue;
        return true;
    }
    for (const MiniGunController* gun : root.GetComponentsInChildren<MiniGunController>()) {
        if (gun->SpawnTargets().empty() || !gun->SpawnTargets().front()) continue;
        const Vector3 muzzle = gun->SpawnTargets().front()->Position();
        Vector3 direction = gun->transform().Forward(), offset = enemy.chest - muzzle;
        // Flattened to the ground plane: a difference in height between gun and enemy does not
        // count.
        direction.y = offset.y = 0;
        direction = direction.Normalized();
        // How far in front of the muzzle the enemy stands; what is left of the offset is its
        // distance to the side. With fire along z, an offset of (2, 0, 10) gives 10 ahead and 2
        // aside, which is reached, while (4, 0, 10) is 4 aside and is not. A negative value means
        // the enemy is behind the gun.
        const float along = Vector3::Dot(offset, direction);
        if (along > 0 && along < 24 && (offset - direction * along).Magnitude() <= MaxGunReach) return true;
    }
    return false;
}

}  // namespace

LocationCheck CheckLocation(const Scripts::Game::Managers::LocationManager& location) {
    LocationCheck check;
    const auto& platforms = location.Platforms();
    check.platforms = static_cast<int>(platforms.size());
    if (platforms.size() < 3 || platforms.size() > 5)
        check.problems.push_back("has " + std::to_string(platforms.size()) + " platforms, not 3 to 5");
    if (!location.LocationData()) check.problems.push_back("names no LocationData");

    // Collected over all platforms and compared at the end, so each kind has to occur once in the
    // location, not once on each platform.
    std::set<PathPointType> kinds;
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const auto* platform = platforms[i].Get();
        const std::string where = platform->gameObject().Name() + ": ";
        const Scripts::Game::PathPoint* fight = nullptr;
        for (const auto& point : platform->PathPoints()) {
            kinds.insert(point->PathPointType());
            // The first "Enemies" point is the fighting spot from which the views below are
            // tested.
            if (point->PathPointType() == PathPointType::Enemies && !fight) fight = point.Get();
        }
        if (platform->PathPoints().empty()) check.problems.push_back(where + "has no path points");
        if (i == 0 && platform->PathPoints().size() < 2)
            check.problems.push_back(where +
                                     "the start platform needs a point to start on and one to walk to");

        std::vector<const Collider*> deadly;
        // A set of names, so a hazard with several colliders counts once.
        std::set<std::string> hazards;
        for (const Collider* c : platform->gameObject().GetComponentsInChildren<Collider>())
            if (Scripts::Game::Bot::IsTieTarget(*c)) {
                deadly.push_back(c);
                hazards.insert(Name(c));
            }
        // "Saw 2" and "Spikes Left" are a saw and spikes.
        for (const std::string& name : hazards) ++check.hazardKinds[name.substr(0, name.rfind(' '))];
        {
            using namespace Scripts::Game::Controllers::Obstacles;
            const Engine::GameObject& root = platform->gameObject();
            // Machines go through a collider so that `Name` can climb to the object that was
            // placed; planes below use the name of their own object.
            for (const auto* c : root.GetComponentsInChildren<CatapultController>())
                check.obstacleKinds.insert(KindStem(Name(c->gameObject().GetComponent<Collider>())));
            for (const auto* c : root.GetComponentsInChildren<MiniGunController>())
                check.obstacleKinds.insert(KindStem(Name(c->gameObject().GetComponent<Collider>())));
            for (const auto* c : root.GetComponentsInChildren<TrashController>())
                check.obstacleKinds.insert(KindStem(Name(c->gameObject().GetComponent<Collider>())));
            for (const auto* c : root.GetComponentsInChildren<PlaneController>())
                check.obstacleKinds.insert(KindStem(c->gameObject().Name()));
        }

        const auto& enemies = platform->Enemies();
        check.enemies += static_cast<int>(enemies.size());
        // Added even for a platform without enemies, so that index `i` means the same platform in
        // both lists.
        auto& enemyKinds = check.enemyKinds.emplace_back();
        for (const auto& ref : enemies)
            if (const auto* component = dynamic_cast<const Engine::Component*>(ref.Get()))
                enemyKinds.emplace_back(component->TypeName());
        if (!enemies.empty() && !fight) check.problems.push_back(where + "has enemies but no Enemies point");
        for (const auto& ref : enemies) {
            const Enemy enemy = Describe(*ref);
            const std::string who = where + enemy.name + ": ";
            // Robots die of ropes on themselves; the flying robot sways in the air over its lane.
            const auto* component = dynamic_cast<const Engine::Component*>(ref.Get());
            const std::string kind = component ? std::string(component->TypeName()) : "";
            const bool robot = kind.find("Robot") != std::string::npos;
            const bool flies = kind == "FlyRobotController";
            // Something of its own platform under its feet: an enemy off the edge dies before the fight.
            const Vector3 feet{enemy.chest.x, enemy.bounds.Min().y + 0.5f, enemy.chest.z};
            // Starts inside the body, so the enemy's own colliders must be skipped or it would
            // seem to stand on itself.
            const Collider* ground = FirstHit(feet, feet - Vector3{0, 1.5f, 0}, enemy.colliders);
            if (!flies && (!ground || !ground->transform().IsChildOf(platform->transform())))
                check.problems.push_back(who + "does not stand on its platform");
            // A robot counts as tied from the start, yet still goes through the loop below for the
            // tests of touching and of sight.
            bool tied = robot || AMachineReaches(*platform, enemy, fight);
            for (const Collider* hazard : deadly) {
                if (hazard->Bounds().Intersects(enemy.bounds))
                    check.problems.push_back(who + "starts touching the hazard " + Name(hazard));
                const Vector3 target = hazard->Bounds().center;
                if (Vector3::Distance(enemy.chest, target) > MaxTieDistance) continue;
                // The rope must meet this very collider first; anything in between rules the
                // hazard out.
                if (FirstHit(enemy.chest, target, enemy.colliders) != hazard) continue;
                tied = true;
                if (fight) {
                    const Vector3 eye =
                        fight->transform().Position() + fight->transform().Rotation() * ViewOffset;
                    if (const Collider* seen = FirstHit(eye, target, {}); seen != hazard)
                        check.problems.push_back(who + "its hazard " + Name(hazard) + " is hidden behind " +
                                                 Name(seen));
                }
                // One hazard within reach is enough.
                break;
            }
            if (!tied)
                check.problems.push_back(who + "nothing lethal to tie it to within " +
                                         std::to_string(int(MaxTieDistance)) +
                                         " units that a straight rope from its chest reaches");
            if (fight) {
                const Vector3 eye =
                    fight->transform().Position() + fight->transform().Rotation() * ViewOffset;
                const Collider* seen = FirstHit(eye, enemy.chest, {});
                // The view is clear only if the ray meets the enemy first. Meeting nothing also
                // counts as hidden and is reported as "nothing".
                if (!enemy.colliders.count(seen))
                    check.problems.push_back(who + "is hidden from the fighting spot behind " + Name(seen));
            }
        }
    }
    CheckWalk(location, check.problems);
    for (PathPointType kind : {PathPointType::Move, PathPointType::Jump, PathPointType::Enemies})
        if (!kinds.count(kind))
            check.problems.push_back("has no path point of kind " + std::to_string(static_cast<int>(kind)));
    return check;
}

}  // namespace Vantle::Testing

#include "game/session/platform_ground_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/reflection/content_error.h"
#include "engine/scene/game_object.h"
#include "game/session/enemy.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"
#include "game/session/platform_texture_changer.h"

namespace Vantle::Scripts::Game::Managers {
namespace {

// A point on the edge of a ground stands on it; the files give positions to a few decimals.
constexpr float kGroundEdge = 1e-3f;

// The platform's ground: the box on one of its own children that its texture changer paints, or,
// in a location that paints its ground itself, the widest box of its own children.
const Engine::BoxCollider* GroundOf(const Engine::GameObject& platform) {
    const Engine::BoxCollider* widest = nullptr;
    float widestArea = -1;
    for (const auto& child : platform.Children()) {
        const auto* box = child->GetComponent<Engine::BoxCollider>();
        if (!box) continue;
        if (child->GetComponent<PlatformTextureChanger>()) return box;
        const Engine::Vector3 size = box->Size(), scale = child->transform().LossyScale();
        const float area = std::abs(size.x * scale.x * size.z * scale.z);
        if (area > widestArea) {
            widest = box;
            widestArea = area;
        }
    }
    return widest;
}

// Whether `world` lies above or below the ground's box, within its length and width.
bool StandsOn(const Engine::BoxCollider& ground, Engine::Vector3 world) {
    const Engine::Vector3 local =
        ground.gameObject().transform().InverseTransformPoint(world) - ground.Center();
    const Engine::Vector3 half = ground.Size() * 0.5f;
    return std::abs(local.x) <= half.x + kGroundEdge && std::abs(local.z) <= half.z + kGroundEdge;
}

struct GroundBox {
    Engine::Vector3 min, max;
};

// The box of the ground in world space, as the world's axes bound it.
GroundBox WorldGroundBox(const Engine::BoxCollider& ground) {
    const Engine::Vector3 half = ground.Size() * 0.5f;
    GroundBox box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                    corner & 4 ? half.z : -half.z};
        const Engine::Vector3 w = ground.gameObject().transform().TransformPoint(local + ground.Center());
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y), std::min(box.min.z, w.z)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y), std::max(box.max.z, w.z)};
    }
    return box;
}

// Grounds that only touch at an edge, as platforms laid end to end do, do not overlap.
bool GroundsOverlap(const GroundBox& a, const GroundBox& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kGroundEdge &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kGroundEdge &&
           std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z) > kGroundEdge;
}

std::string PlatformPath(const Engine::GameObject& root, const Engine::GameObject& platform) {
    return root.Name() + "/" + platform.Name();
}

void CheckStandsOn(const Engine::BoxCollider& ground, const Engine::GameObject& part, const std::string& file,
                   const std::string& where, const char* what) {
    const Engine::Vector3 at = part.transform().Position();
    if (StandsOn(ground, at)) return;
    throw Engine::ContentError(
        file, where + "/" + part.Name(), "transform",
        fmt::format("the {} stands off its platform's ground (at {:g}, {:g}, {:g} in the world, beyond the "
                    "ground \"{}\")",
                    what, at.x, at.y, at.z, ground.gameObject().Name()));
}

}  // namespace

void CheckPlatformGrounds(const Engine::GameObject& root, const std::vector<PlatformManager*>& platforms,
                          const std::string& file) {
    std::vector<std::pair<const Engine::GameObject*, GroundBox>> grounds;
    for (const PlatformManager* platform : platforms) {
        const Engine::GameObject& object = platform->gameObject();
        const std::string where = PlatformPath(root, object);
        // A part with nothing in it lost its template or its components (an enemy that is not there,
        // a point of the walk that is no point): the level plays on without it.
        for (const auto& child : object.Children())
            if (child->Components().size() <= 1 && child->Children().empty())
                throw Engine::ContentError(file, where + "/" + child->Name(), "",
                                           "the part is empty (no template, no components, no children): "
                                           "what it was is lost");
        const Engine::BoxCollider* ground = GroundOf(object);
        if (!ground)
            throw Engine::ContentError(file, where, "children",
                                       "the platform has no ground (a child with a BoxCollider) to walk "
                                       "and fight on");
        for (const PathPoint* point : object.GetComponentsInChildren<PathPoint>())
            CheckStandsOn(*ground, point->gameObject(), file, where, "walk path's point");
        for (const Controllers::Enemy::IEnemy* enemy :
             object.GetComponentsInChildren<Controllers::Enemy::IEnemy>())
            CheckStandsOn(*ground, enemy->Transform().gameObject(), file, where, "enemy");
        const GroundBox box = WorldGroundBox(*ground);
        for (const auto& [other, otherBox] : grounds)
            if (GroundsOverlap(box, otherBox))
                throw Engine::ContentError(
                    file, where, "transform",
                    fmt::format("the platform's ground overlaps the ground of \"{}\": platforms lie one "
                                "after another",
                                other->Name()));
        grounds.emplace_back(&object, box);
    }
}

}  // namespace Vantle::Scripts::Game::Managers

#include "game/player/camera_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/math/smooth_damp.h"
#include "engine/physics/collider.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "framework/core/game_state_manager.h"
#include "game/obstacles/bullet_controller.h"
#include "game/obstacles/dangerous_obstacle_controller.h"
#include "game/player/player_move_controller.h"
#include "game/session/activable.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

namespace {

using Engine::Aabb;
using Engine::Vector3;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

constexpr float NearestDepth = 0.3f;
// How tall a box the character is kept in the picture with.
constexpr float CharacterHeight = 1.8f;
// How far below its platform's top a hazard's piece counts as fallen off, units.
constexpr float FallenBelow = 2;
// Units of ground kept in view beyond each subject along the walk (half as much before it) when the
// camera comes closer than authored.
constexpr float CloseUpMargin = 1.5f;
constexpr const char* HazardTags[] = {"Deadly", "Electricity", "ElectricShock", "Trampoline"};

/// The interval a shift along one axis may take so that every point lands between `lo` and `hi`
/// (in units of the half view at depth 1, -1 to 1, before the zoom `k`).
struct Interval {
    float low = -std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::max();
    bool Empty() const { return low > high; }
};

Interval ShiftRange(const std::vector<Vector3>& points, float Vector3::*axis, float lo, float hi,
                    float halfTan) {
    Interval range;
    for (const Vector3& p : points) {
        const float depth = std::max(p.z, NearestDepth);
        range.low = std::max(range.low, p.*axis - hi * halfTan * depth);
        range.high = std::min(range.high, p.*axis - lo * halfTan * depth);
    }
    return range;
}

/// The least move inside the range; the middle when no move fits.
float LeastShift(Interval range) {
    return range.Empty() ? (range.low + range.high) / 2 : std::clamp(0.0f, range.low, range.high);
}

bool HasHazardTag(const Engine::GameObject& object) {
    for (const char* tag : HazardTags)
        if (object.CompareTag(tag)) return true;
    return false;
}

/// True when `collider` marks a hazard of its platform: a tagged part, or a part of an obstacle.
bool IsHazardPart(const Engine::Collider& collider, const Engine::Transform& platform) {
    // A flying bullet is gone before the picture could follow it; an enemy's part is the enemy's.
    if (collider.GetComponentInParent<Obstacles::BulletController>()) return false;
    if (collider.GetComponentInParent<Controllers::Enemy::IEnemy>()) return false;
    if (collider.GetComponentInParent<IActivable>() ||
        collider.GetComponentInParent<Obstacles::DangerousObstacleController>())
        return true;
    for (const Engine::Transform* t = &collider.transform(); t && t != &platform; t = t->Parent())
        if (HasHazardTag(t->gameObject())) return true;
    return false;
}

bool HasLivingEnemy(const Managers::PlatformManager& platform) {
    for (const auto& ref : platform.Enemies())
        if (const Controllers::Enemy::IEnemy* enemy = ref.Get(); enemy && !enemy->IsDead()) return true;
    return false;
}

/// The world box around what `piece` draws: its primitive's corners through its object's pose.
Aabb DrawnBox(const Engine::MeshRenderer& piece) {
    const Engine::PrimitiveMesh mesh = piece.Primitive();
    const bool tall = mesh == Engine::PrimitiveMesh::Capsule || mesh == Engine::PrimitiveMesh::Cylinder;
    const Vector3 half{0.5f, tall ? 1.0f : 0.5f, 0.5f};
    const Engine::Transform& t = piece.transform();
    Aabb box{t.Position(), {}};
    for (int corner = 0; corner < 8; ++corner)
        box.Encapsulate(t.TransformPoint(
            {corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z}));
    return box;
}

/// Whether the character has stopped at the fighting spot of `platform`.
bool StandsAtFightingSpot(const PlayerMoveController& character, const Managers::PlatformManager& platform) {
    const auto& points = platform.PathPoints();
    const int index = character.PathPointIndex();
    if (index < 0 || index >= static_cast<int>(points.size())) return false;
    const PathPoint* point = points[index].Get();
    return point && point->PathPointType() == PathPointType::Enemies &&
           Vector3::Distance(character.transform().Position(), point->transform().Position()) < 0.01f;
}

}  // namespace

CameraFraming::Framing CameraFraming::Fit(const std::vector<Vector3>& points, float tanHalfHeight,
                                          float aspect, FreeArea area, float maxZoom, float minZoom) {
    if (points.empty()) return {};
    const float x0 = area.min.x * 2 - 1, x1 = area.max.x * 2 - 1;
    const float y0 = area.min.y * 2 - 1, y1 = area.max.y * 2 - 1;
    auto ranges = [&](float zoom) {
        return std::pair{ShiftRange(points, &Vector3::x, x0, x1, zoom * tanHalfHeight * aspect),
                         ShiftRange(points, &Vector3::y, y0, y1, zoom * tanHalfHeight)};
    };
    auto fits = [&](float zoom) {
        const auto [horizontal, vertical] = ranges(zoom);
        return !horizontal.Empty() && !vertical.Empty();
    };
    // Widening only ever makes more room, so the least zoom that fits is found by halving: from the
    // closest view allowed (a fight that fits comes closer, its targets bigger) to the widest.
    minZoom = std::clamp(minZoom, 0.1f, std::max(1.0f, maxZoom));
    float zoom = minZoom;
    if (!fits(minZoom)) {
        float lo = minZoom, hi = std::max({1.0f, maxZoom, minZoom});
        if (fits(hi)) {
            for (int i = 0; i < 24; ++i) {
                const float mid = (lo + hi) / 2;
                (fits(mid) ? hi : lo) = mid;
            }
        }
        zoom = hi;
    }
    const auto [horizontal, vertical] = ranges(zoom);
    return {LeastShift(horizontal), LeastShift(vertical), zoom};
}

bool CameraFraming::Holds(const std::vector<Vector3>& points, float tanHalfHeight, float aspect,
                          FreeArea area, Framing framing) {
    const Interval horizontal = ShiftRange(points, &Vector3::x, area.min.x * 2 - 1, area.max.x * 2 - 1,
                                           framing.zoom * tanHalfHeight * aspect);
    const Interval vertical =
        ShiftRange(points, &Vector3::y, area.min.y * 2 - 1, area.max.y * 2 - 1, framing.zoom * tanHalfHeight);
    return framing.right >= horizontal.low && framing.right <= horizontal.high &&
           framing.up >= vertical.low && framing.up <= vertical.high;
}

void CameraFraming::Describe(Engine::TypeBuilder<CameraFraming>& t) {
    t.Field("playerMoveController", &CameraFraming::playerMoveController)
        .Field("freeAreaMin", &CameraFraming::freeAreaMin)
        .Field("freeAreaMax", &CameraFraming::freeAreaMax)
        .Field("maxZoom", &CameraFraming::maxZoom)
        .Field("minZoom", &CameraFraming::minZoom)
        .Field("smoothTime", &CameraFraming::smoothTime);
}

void CameraFraming::Awake() {
    camera = GetComponent<Engine::Camera>();
    authoredPosition = transform().LocalPosition();
    authoredRotation = transform().LocalRotation();
    if (const Engine::Camera* c = camera.Get()) authoredFieldOfView = c->FieldOfView();
}

void CameraFraming::CollectHazards(const Managers::PlatformManager& platform) {
    hazardsOf = &platform;
    hazards.clear();
    startBoxes.clear();
    // A hazard is seen whole: every piece drawn of the object placed on the platform that holds a
    // hazard's part (a crusher's frame, not only its press).
    std::vector<const Engine::Transform*> placed;
    for (Engine::Collider* collider : platform.gameObject().GetComponentsInChildren<Engine::Collider>()) {
        if (!IsHazardPart(*collider, platform.transform())) continue;
        const Engine::Transform* root = &collider->transform();
        while (root->Parent() && root->Parent() != &platform.transform()) root = root->Parent();
        if (std::find(placed.begin(), placed.end(), root) == placed.end()) placed.push_back(root);
    }
    for (const Engine::Transform* root : placed)
        for (Engine::MeshRenderer* piece : root->gameObject().GetComponentsInChildren<Engine::MeshRenderer>())
            if (!piece->GetComponentInParent<Obstacles::BulletController>()) hazards.emplace_back(piece);
}

std::vector<Aabb> CameraFraming::Subjects() {
    std::vector<Aabb> boxes;
    PlayerMoveController* character = playerMoveController.Get();
    if (!character) return boxes;
    const Vector3 feet = character->transform().Position();
    boxes.push_back(
        Aabb::FromMinMax(feet - Vector3{0.4f, 0, 0.4f}, feet + Vector3{0.4f, CharacterHeight, 0.4f}));
    const Managers::PlatformManager* platform = character->CurrentPlatform();
    if (!platform) return boxes;
    if (hazardsOf != platform) CollectHazards(*platform);
    // A living enemy is kept in the picture where it first stood and, while on its feet, where it is
    // now: a walk towards the character stays between the two, and a body thrown by a rope moves the
    // camera no further than its spot.
    const auto& enemies = platform->Enemies();
    startBoxes.resize(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Controllers::Enemy::IEnemy* enemy = enemies[i].Get();
        if (!enemy || enemy->IsDead()) continue;
        const Engine::GameObject& body = enemy->Transform().gameObject();
        if (!body.ActiveInHierarchy()) continue;
        if (!enemy->PhysicIsActive()) {
            std::optional<Aabb> box;
            for (const Engine::Collider* part : body.GetComponentsInChildren<Engine::Collider>()) {
                const Aabb b = part->Bounds();
                if (!box) box = b;
                box->Encapsulate(b.Min());
                box->Encapsulate(b.Max());
            }
            if (!box) continue;
            if (!startBoxes[i]) startBoxes[i] = box;
            boxes.push_back(*box);
        }
        if (startBoxes[i]) boxes.push_back(*startBoxes[i]);
    }
    // A loose obstacle that has fallen off the platform (a caught wheel, a crate) drops for ever: a
    // view that followed it would leave the fight behind.
    const float floor = platform->transform().Position().y - FallenBelow;
    for (const auto& ref : hazards)
        if (const Engine::MeshRenderer* piece = ref.Get(); piece && piece->gameObject().ActiveInHierarchy())
            if (const Aabb box = DrawnBox(*piece); box.Max().y > floor) boxes.push_back(box);
    return boxes;
}

CameraFraming::Framing CameraFraming::Target() {
    const Engine::Camera* view = camera.Get();
    const GameState state = GameStateManager::CurrentState();
    // The menu shows the authored view; a level frames its fights.
    if (!view || state == GameState::None || state == GameState::Menu) return {};
    // A cleared platform keeps the picture of its last fight until the character walks on to the next
    // one: the last kill is seen where it happened, with no camera move after it.
    const PlayerMoveController* character = playerMoveController.Get();
    const Managers::PlatformManager* platform = character ? character->CurrentPlatform() : nullptr;
    if (platform && platform == heldFor && !HasLivingEnemy(*platform)) return held;
    // The authored pose in the world, from the view that carries the camera.
    const Engine::Transform* parent = transform().Parent();
    const Vector3 position = parent ? parent->TransformPoint(authoredPosition) : authoredPosition;
    const Engine::Quaternion rotation = parent ? parent->Rotation() * authoredRotation : authoredRotation;
    const Engine::Quaternion toCamera = rotation.Inverse();
    // Closer than authored, the picture also keeps some ground beyond each subject along the walk (and
    // half as much before it): a body a rope pulls over its hazard, across a mini gun's fire or up
    // with a gas bottle stays in view.
    const Vector3 forward = rotation * Vector3{0, 0, 1};
    const Vector3 along = Vector3{forward.x, 0, forward.z}.Normalized() * CloseUpMargin;
    std::vector<Vector3> points, roomy;
    for (const Aabb& box : Subjects()) {
        const Vector3 lo = box.Min(), hi = box.Max();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
            points.push_back(toCamera * (p - position));
            roomy.push_back(toCamera * (p + along - position));
            roomy.push_back(toCamera * (p - along * 0.5f - position));
        }
    }
    const Engine::Vector2 reference = view->ReferenceSize();
    const float aspect = reference.x > 0 && reference.y > 0 ? reference.x / reference.y : view->Aspect();
    const float tanHalfHeight = std::tan(authoredFieldOfView * std::numbers::pi_v<float> / 360);
    // While the character stands at its fighting spot the picture holds still as long as everything
    // still fits in it (a kill, a walker coming closer, a swinging hazard move nothing), and it only
    // ever widens: a target the player is aiming at stays where it is on the screen.
    const bool fighting = platform && StandsAtFightingSpot(*character, *platform);
    const bool holding = fighting && heldAtSpot && platform == heldFor;
    if (holding && Holds(points, tanHalfHeight, aspect, Area(), held)) return held;
    if (holding) {
        held = Fit(points, tanHalfHeight, aspect, Area(), maxZoom, std::max(minZoom, held.zoom));
    } else {
        const Framing authored = Fit(points, tanHalfHeight, aspect, Area(), maxZoom, 1);
        const Framing closer = Fit(roomy, tanHalfHeight, aspect, Area(), maxZoom, minZoom);
        held = closer.zoom < authored.zoom ? closer : authored;
    }
    heldFor = platform;
    heldAtSpot = fighting;
    return held;
}

void CameraFraming::Apply(Framing framing) {
    current = framing;
    transform().SetLocalPosition(authoredPosition + authoredRotation * Vector3{framing.right, framing.up, 0});
    if (Engine::Camera* view = camera.Get()) {
        const float tanHalf = std::tan(authoredFieldOfView * std::numbers::pi_v<float> / 360) * framing.zoom;
        view->SetFieldOfView(std::atan(tanHalf) * 360 / std::numbers::pi_v<float>);
    }
}

void CameraFraming::Snap() {
    velocity = {};
    Apply(Target());
}

void CameraFraming::LateUpdate() {
    const Framing target = Target();
    const Vector3 eased =
        Engine::SmoothDamp({current.right, current.up, current.zoom}, {target.right, target.up, target.zoom},
                           velocity, smoothTime, Engine::Time::DeltaTime());
    Apply({eased.x, eased.y, eased.z});
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

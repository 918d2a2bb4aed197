#include "game/enemies/get_up_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/math/quaternion.h"
#include "engine/physics/raycast_hit.h"
#include "engine/reflection/type_builder.h"
#include "engine/time/time.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The unsigned angle in degrees between two directions.
float AngleBetween(Vector3 a, Vector3 b) {
    const float m = a.Magnitude() * b.Magnitude();
    if (m <= 0) return 0;
    const float c = std::clamp(Vector3::Dot(a, b) / m, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

// Linear interpolation of two rotations, normalised (the blend of a lying bone into its clip pose).
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    // The short way round: q and -q are the same rotation.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

void CollectBones(Engine::Transform& node, std::vector<Engine::Ref<Engine::Transform>>& out) {
    out.emplace_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectBones(*node.GetChild(i), out);
}

}  // namespace

void GetUpController::Describe(Engine::TypeBuilder<GetUpController>& t) {
    t.Field("mainRoot", &GetUpController::mainRoot)
        .Field("animator", &GetUpController::animator)
        .Field("upForwardTrigger", &GetUpController::upForwardTrigger)
        .Field("upBackTrigger", &GetUpController::upBackTrigger)
        .Field("transitTime", &GetUpController::transitTime)
        .Field("groundLayerMask", &GetUpController::groundLayerMask);
}

void GetUpController::Awake() {
    bones.clear();
    if (mainRoot) CollectBones(*mainRoot, bones);
}

void GetUpController::ActivateGetUp(std::function<void()> callBack) {
    if (!mainRoot) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(mainRoot->Position(), Vector3::Down(), GroundRayLength, groundLayerMask,
                                  hit)) {
        Base::Log::Error("Not found ground");
        return;
    }
    StopSequence(getUp);
    getUp = StartSequence(GetUp(hit.point, std::move(callBack)));
}

void GetUpController::DeactivateGetUp() {
    StopSequence(getUp);
    getUp = {};
}

void GetUpController::Reroot(Vector3 ground) {
    // The root comes to stand on the ground; the pelvis stays where it lies.
    const Vector3 offset = transform().Position() - ground;
    transform().Translate(-offset);
    mainRoot->Translate(offset);
}

void GetUpController::TurnToFacing() {
    Vector3 lying = mainRoot->Up();
    lying.y = 0;
    lying = lying.Normalized();
    // On its belly the body rises towards its head; on its back it turns round to rise.
    Vector3 facing = lying;
    const bool onBelly = AngleBetween(mainRoot->Forward(), Vector3::Up()) > BellyAngle;
    if (animator) animator->SetTrigger(onBelly ? upForwardTrigger : upBackTrigger);
    if (!onBelly) facing = -lying;
    const Engine::Transform& own = transform();
    const float a1 = AngleBetween(facing, -own.Right());
    const float a2 = AngleBetween(facing, own.Right());
    const float a3 = AngleBetween(facing, own.Forward());
    const float turn = a1 < a2 ? -a3 : a3;
    const Vector3 pelvisPosition = mainRoot->Position();
    const Quaternion pelvisRotation = mainRoot->Rotation();
    transform().SetRotation(Quaternion::AngleAxis(turn, Vector3::Up()) * own.Rotation());
    // The pelvis keeps its world pose while the root turns under it.
    mainRoot->SetPositionAndRotation(pelvisPosition, pelvisRotation);
}

void GetUpController::BlendTowardsAnimation(float factor) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Engine::Transform* bone = bones[i].Get();
        if (!bone) continue;
        bone->SetLocalPosition(Vector3::Lerp(lyingPositions[i], bone->LocalPosition(), factor));
        bone->SetLocalRotation(Nlerp(lyingRotations[i], bone->LocalRotation(), factor));
    }
}

Engine::Sequence GetUpController::GetUp(Vector3 ground, std::function<void()> callBack) {
    Reroot(ground);
    TurnToFacing();
    lyingPositions.clear();
    lyingRotations.clear();
    for (const auto& bone : bones) {
        lyingPositions.push_back(bone ? bone->LocalPosition() : Vector3::Zero());
        lyingRotations.push_back(bone ? bone->LocalRotation() : Quaternion::Identity());
    }
    float t = 0;
    while (t < transitTime) {
        co_await Engine::NextFrame();
        const float dt = Engine::Time::DeltaTime();
        t += dt;
        // The animator is advanced by hand, so the clip's pose of this moment can be blended in.
        if (animator) {
            animator->SetEnabled(true);
            animator->Update(dt);
            animator->SetEnabled(false);
        }
        BlendTowardsAnimation(std::clamp(t / transitTime, 0.0f, 1.0f));
    }
    if (animator) animator->SetEnabled(true);
    // One free-running update first: without a blend the trigger has not been taken yet.
    co_await Engine::NextFrame();
    // The condition is made before the wait: a lambda inside the co_await expression would be kept
    // in the coroutine's frame, a type without linkage there (GCC's -Wsubobject-linkage).
    std::function<bool()> idle = [this] { return !animator || animator->IsInState(0, "Idle"); };
    co_await Engine::WaitUntil(std::move(idle));
    if (callBack) callBack();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

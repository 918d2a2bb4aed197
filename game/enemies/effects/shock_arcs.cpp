#include "game/enemies/effects/shock_arcs.h"

#include <algorithm>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/time/time.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {
namespace {

using Engine::ElectricArcs;
using Engine::Transform;
using Engine::Vector3;

// The bones of the enemy's ragdoll, parents before children; the object itself when it has none.
std::vector<Transform*> Bones(Engine::GameObject& enemy) {
    std::vector<Transform*> bones;
    if (const auto* physic = enemy.GetComponent<PhysicController>())
        for (const auto& body : physic->RigidBodies)
            if (body) bones.push_back(&body->transform());
    if (bones.empty()) bones.push_back(&enemy.transform());
    return bones;
}

// The nearest of `bones` above `bone` in the hierarchy, or null.
Transform* BoneParent(const Transform& bone, const std::vector<Transform*>& bones) {
    for (Transform* up = bone.Parent(); up; up = up->Parent())
        if (std::find(bones.begin(), bones.end(), up) != bones.end()) return up;
    return nullptr;
}

// Along the skeleton: each bone to the bone it hangs from, and past the ends of the limbs (the hands,
// the feet, the head) as far again as the last bone is long.
void AddCrackles(ElectricArcs& arcs, const std::vector<Transform*>& bones) {
    for (Transform* bone : bones) {
        Transform* parent = BoneParent(*bone, bones);
        if (!parent) continue;
        arcs.Add(ElectricArcs::End::On(*parent), ElectricArcs::End::On(*bone), ShockArcs::Lift);
        const bool leaf = std::none_of(bones.begin(), bones.end(),
                                       [&](const Transform* b) { return BoneParent(*b, bones) == bone; });
        if (leaf)
            arcs.Add(ElectricArcs::End::On(*parent), ElectricArcs::End::On(*bone), ShockArcs::Lift, 0.9f);
    }
}

Transform* Nearest(const std::vector<Transform*>& bones, Vector3 to, const Transform* besides = nullptr) {
    Transform* best = nullptr;
    float bestDistance = 0;
    for (Transform* bone : bones) {
        const float d = (bone->Position() - to).SqrMagnitude();
        if (bone != besides && (!best || d < bestDistance)) {
            best = bone;
            bestDistance = d;
        }
    }
    return best;
}

// From the hazard's top (its "Ball" when it has one, where a pylon's charge shows) to the two bones
// nearest it, and from the point touched to the bone nearest that.
void AddFromSource(ElectricArcs& arcs, const std::vector<Transform*>& bones,
                   const ShockArcs::Source& source) {
    arcs.Add(ElectricArcs::End::At(source.contact), ElectricArcs::End::On(*Nearest(bones, source.contact)));
    Transform* hazard = source.hazard.Get();
    if (!hazard) return;
    Transform* top = hazard->Find("Ball");
    if (!top) top = hazard;
    Transform* first = Nearest(bones, top->Position());
    arcs.Add(ElectricArcs::End::On(*top), ElectricArcs::End::On(*first));
    if (Transform* second = Nearest(bones, top->Position(), first); second && second != first)
        arcs.Add(ElectricArcs::End::On(*top), ElectricArcs::End::On(*second));
}

}  // namespace

void ShockArcs::Show(Engine::GameObject& enemy, const Source* source, std::optional<float> seconds) {
    ElectricArcs* arcs = Of(enemy);
    if (!arcs) arcs = enemy.AddComponent<ElectricArcs>();
    arcs->Clear();
    // A posed figure draws its limbs where its look puts them, which may be off the bones.
    arcs->figure = enemy.GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    const std::vector<Transform*> bones = Bones(enemy);
    AddCrackles(*arcs, bones);
    if (source) AddFromSource(*arcs, bones, *source);
    if (seconds) arcs->SetEndTime(Engine::Time::GameTime() + *seconds);
}

void ShockArcs::Hide(Engine::GameObject& enemy) {
    if (ElectricArcs* arcs = Of(enemy)) arcs->Clear();
}

ElectricArcs* ShockArcs::Of(const Engine::GameObject& enemy) {
    return enemy.GetComponent<ElectricArcs>();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

/*
 * Builds a jointed figure from a constant bone table in a single pass. Each row becomes an object
 * under its parent bone, with a capsule and a body, and each row but the pelvis also gets a joint
 * to the parent's body. Parents are looked up by table index in the lists filled so far, so row
 * order is part of the contract.
 */
#include "engine/physics/builders/ragdoll_builder.h"

#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// One bone: where it sits in its parent, its capsule and the joint's twist and swing axes.
struct Bone {
    const char* name;
    int parent;  // index into the table, -1 for the pelvis
    Vector3 local;
    float radius;
    // Length between the cap centres; Build adds the caps.
    float height;
    int direction;
    Vector3 center;
    Vector3 axis;
    Vector3 swingAxis;
    // Degrees, used as minus and plus this value about `axis`.
    float twist;
    float swing;
};

constexpr Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
// A parent's row must come before its children's, because Build indexes objects it has already
// made. Down a leg the heights add up to 1.0 - 0.1 - 0.45 - 0.45 = 0, which puts the end of the
// lower leg's segment level with the root.
const Bone Bones[] = {
    {"Pelvis", -1, {0, 1.0f, 0}, 0.15f, 0.45f, 0, {0, 0, 0}, Y, Z, 0, 0},
    {"Spine", 0, {0, 0.25f, 0}, 0.15f, 0.5f, 1, {0, 0.2f, 0}, Y, Z, 15, 30},
    {"Head", 1, {0, 0.5f, 0}, 0.12f, 0.3f, 1, {0, 0.15f, 0}, Y, Z, 40, 30},
    {"LeftUpperArm", 1, {-0.25f, 0.4f, 0}, 0.07f, 0.35f, 0, {-0.175f, 0, 0}, X, Z, 30, 70},
    {"LeftLowerArm", 3, {-0.35f, 0, 0}, 0.06f, 0.35f, 0, {-0.175f, 0, 0}, X, Y, 10, 70},
    {"RightUpperArm", 1, {0.25f, 0.4f, 0}, 0.07f, 0.35f, 0, {0.175f, 0, 0}, X, Z, 30, 70},
    {"RightLowerArm", 5, {0.35f, 0, 0}, 0.06f, 0.35f, 0, {0.175f, 0, 0}, X, Y, 10, 70},
    {"LeftUpperLeg", 0, {-0.12f, -0.1f, 0}, 0.09f, 0.45f, 1, {0, -0.225f, 0}, Y, X, 20, 45},
    {"LeftLowerLeg", 7, {0, -0.45f, 0}, 0.08f, 0.45f, 1, {0, -0.225f, 0}, Y, X, 5, 60},
    {"RightUpperLeg", 0, {0.12f, -0.1f, 0}, 0.09f, 0.45f, 1, {0, -0.225f, 0}, Y, X, 20, 45},
    {"RightLowerLeg", 9, {0, -0.45f, 0}, 0.08f, 0.45f, 1, {0, -0.225f, 0}, Y, X, 5, 60},
};
// BodyCount also divides the mass in Build, so a row added without changing it would make the
// total wrong.
static_assert(std::size(Bones) == RagdollBuilder::BodyCount);

}  // namespace

Ragdoll RagdollBuilder::Build(const RagdollSettings& settings, Transform* parent) {
    Ragdoll ragdoll;
    ragdoll.root = GameObject::Create(settings.name, parent);
    ragdoll.root->SetLayer(settings.layer);
    ragdoll.root->transform().SetPosition(settings.position);
    std::vector<GameObject*> objects;
    for (const Bone& bone : Bones) {
        Transform* boneParent =
            bone.parent < 0 ? &ragdoll.root->transform() : &objects[bone.parent]->transform();
        GameObject* o = GameObject::Create(bone.name, boneParent);
        o->SetLayer(settings.layer);
        o->transform().SetLocalPosition(bone.local);
        objects.push_back(o);

        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->SetRadius(bone.radius);
        // The collider's height includes both caps: an upper arm gets 0.35 + 2 * 0.07 = 0.49, and
        // at unit scale its shape takes the caps off again.
        capsule->SetHeight(bone.height + 2 * bone.radius);
        capsule->SetDirection(bone.direction);
        capsule->SetCenter(bone.center);

        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(settings.totalMass / BodyCount);
        body->SetDrag(settings.drag);
        body->SetAngularDrag(settings.angularDrag);
        body->SetIsKinematic(settings.kinematic);
        ragdoll.bodies.push_back(body);

        // The pelvis has no joint, so `joints[i]` belongs to `bodies[i + 1]`.
        if (bone.parent < 0) continue;
        auto* joint = o->AddComponent<CharacterJoint>();
        joint->SetAxis(bone.axis);
        joint->SetSwingAxis(bone.swingAxis);
        joint->SetLowTwistLimit(-bone.twist);
        joint->SetHighTwistLimit(bone.twist);
        joint->SetSwing1Limit(bone.swing);
        // The same limit on both swing axes makes the cone round.
        joint->SetSwing2Limit(bone.swing);
        joint->SetConnectedBody(ragdoll.bodies[bone.parent]);
        ragdoll.joints.push_back(joint);
    }
    return ragdoll;
}

}  // namespace Vantle::Engine

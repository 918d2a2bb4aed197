/*
 * Turns the pose of a bone hierarchy into the matrices that skin a mesh, blending in the
 * animator's look clip without writing to the transforms. BonePalette drives the work: FindBones
 * resolves and caches the bones, SampleLook moves the fade on, and JointWorld builds each joint on
 * its parent's result. The matrices stay in `worlds`, so DrawnJoint answers from the latest
 * BonePalette call.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {

Matrix4x4 WorldMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale());
}

}  // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> value) {
    sharedMesh = std::move(value);
    // The cached bones follow the old mesh's joint list, so the next BonePalette must look them up
    // again.
    bonesFound = false;
}

void SkinnedMeshRenderer::SetRootBone(Transform* value) {
    rootBone = value;
    bonesFound = false;
}

Transform* SkinnedMeshRenderer::FindBone(const MeshPart& part) const {
    return part.bone.empty() ? &Root() : Root().Find(part.bone);
}

void SkinnedMeshRenderer::FindBones(const SkinnedGeometry& skin) {
    bones.clear();
    parentJoints.clear();
    // Each path gets an entry, found or not, so that an index here still means the same joint in
    // the skin.
    for (const std::string& path : skin.bones) bones.emplace_back(Root().Find(path));
    for (const auto& bone : bones) {
        // Stays -1 for a joint whose parent transform is not itself a joint.
        int parent = -1;
        for (std::size_t k = 0; bone && k < bones.size(); ++k)
            if (bones[k] && bones[k].Get() == bone->Parent()) parent = static_cast<int>(k);
        parentJoints.push_back(parent);
    }
    animator = GetComponent<Animator>();
    lookClip = nullptr;
    lookRotations.assign(skin.bones.size(), Quaternion::Identity());
    lookOffsets.assign(skin.bones.size(), Quaternion::Identity());
    lookPlaying = false;
    looked.assign(skin.bones.size(), false);
    lookWeight = 0;
    bonesFound = true;
}

void SkinnedMeshRenderer::SampleLook(const SkinnedGeometry& skin) {
    const AnimationClip* clip = animator && animator->Enabled() ? animator->CurrentLookClip() : nullptr;
    if (!clip && lookPlaying)
        // The body just went limp: each joint keeps the look's turn away from its bone's pose of this
        // moment, fading, so the arms do not rise to the bones' pose before the fall takes them.
        for (std::size_t j = 0; j < skin.bones.size(); ++j)
            lookOffsets[j] = looked[j] && bones[j] ? lookRotations[j] * bones[j]->LocalRotation().Inverse()
                                                   : Quaternion::Identity();
    lookPlaying = clip != nullptr;
    // Each call moves the fade on by a frame's time, so BonePalette is meant to run once per
    // frame. A frame of 0.02 s in a fade of 0.2 s shifts the weight by 0.1.
    const float step = Time::DeltaTime() / (clip ? LookFadeSeconds : LimpFadeSeconds);
    lookWeight = clip ? std::min(1.0f, lookWeight + step) : std::max(0.0f, lookWeight - step);
    if (!clip) return;
    // Matching tracks to joints compares strings, so it is done only when the clip changes. If
    // several tracks with keys name one bone, the last is used.
    if (clip != lookClip) {
        lookClip = clip;
        lookTracks.assign(skin.bones.size(), -1);
        for (std::size_t j = 0; j < skin.bones.size(); ++j)
            for (std::size_t t = 0; t < clip->Tracks().size(); ++t)
                if (clip->Tracks()[t].bone == skin.bones[j] && !clip->Tracks()[t].keys.empty())
                    lookTracks[j] = static_cast<int>(t);
    }
    const float time = animator->CurrentClipTime();
    for (std::size_t j = 0; j < skin.bones.size(); ++j) {
        looked[j] = lookTracks[j] >= 0;
        if (looked[j])
            lookRotations[j] = clip->Tracks()[static_cast<std::size_t>(lookTracks[j])].Sample(time);
    }
}

Matrix4x4 SkinnedMeshRenderer::JointWorld(std::size_t joint, const Transform& bone) const {
    const int parentJoint = parentJoints[joint];
    // Without the look, and for a top joint the look leaves alone, the bone's own pose.
    if (lookWeight <= 0 || (!looked[joint] && parentJoint < 0)) return WorldMatrix(bone);
    // Starting from the parent joint's drawn matrix lets a turned shoulder carry the arm along,
    // even where the arm has no look track.
    const Matrix4x4 parent = parentJoint >= 0 ? worlds[static_cast<std::size_t>(parentJoint)]
                             : bone.Parent()  ? WorldMatrix(*bone.Parent())
                                              : Matrix4x4::Identity();
    Quaternion rotation = bone.LocalRotation();
    // The offset is the look's rotation times the inverse of the bone's at the moment the look
    // ended. At full weight it gives back the look's pose, and at zero the bone's own.
    if (!lookPlaying)
        rotation = Quaternion::Slerp(Quaternion::Identity(), lookOffsets[joint], lookWeight) * rotation;
    else if (looked[joint])
        rotation = Quaternion::Slerp(rotation, lookRotations[joint], lookWeight);
    return parent * Matrix4x4::TRS(bone.LocalPosition(), rotation, bone.LocalScale());
}

// The returned reference is to a member that the next call overwrites. It is empty when there is
// no skinned mesh.
const std::vector<Matrix4x4>& SkinnedMeshRenderer::BonePalette() {
    palette.clear();
    const SkinnedGeometry* skin = sharedMesh ? sharedMesh->Skin().get() : nullptr;
    if (!skin) return palette;
    // A copied renderer (a template instantiated) must find its own bones, not its source's.
    if (!bonesFound || (!bones.empty() && bones.front() && !bones.front()->IsChildOf(Root())))
        FindBones(*skin);
    SampleLook(*skin);
    const Matrix4x4 root = WorldMatrix(Root());
    worlds.assign(skin->bones.size(), root);
    // Joints come parent first (the model loader refuses a file that lists them otherwise).
    for (std::size_t i = 0; i < skin->bones.size(); ++i) {
        const Transform* bone = bones[i].Get();
        worlds[i] = bone ? JointWorld(i, *bone) : root;
        // The inverse bind takes a vertex into the joint's space and the joint's matrix takes it
        // to the world. A missing bone uses the root alone, which leaves its vertices in their
        // rest place on the object.
        palette.push_back(bone ? worlds[i] * skin->inverseBind[i] : root);
    }
    return palette;
}

std::optional<Matrix4x4> SkinnedMeshRenderer::DrawnJoint(const Transform& bone) const {
    // `worlds` is empty before the first BonePalette, so the second bound makes the answer nullopt
    // until then.
    for (std::size_t i = 0; i < bones.size() && i < worlds.size(); ++i)
        if (bones[i].Get() == &bone) return worlds[i];
    return std::nullopt;
}

void SkinnedMeshRenderer::Awake() {
    Renderer::Awake();
    // A mesh set by code before waking takes precedence over the model named in content.
    if (!sharedMesh && model) SetSharedMesh(model->mesh);
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>()
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("model", &SkinnedMeshRenderer::model);
}

}  // namespace Vantle::Engine

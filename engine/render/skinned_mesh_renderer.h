#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/mesh.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

/// Draws a `Mesh` that follows the bones below a root bone (an animated or ragdoll body): each part
/// of a mesh of parts rides its bone with the material of its slot; a skinned mesh (a model file's
/// person) is bent by its joints' bones on the GPU and drawn with the first slot's material.
///
/// An `Animator` on the renderer's object whose state has a look clip (`AnimatorState::lookClip`)
/// poses the skinned mesh while it plays: each joint takes the look's local rotation on its bone's
/// place, so that a body hangs its arms while its bones (and the physics bodies on them) keep the
/// state clip's pose. When the animator stops (a ragdoll) the look's turn away from the bones'
/// pose of that moment stays on the tumbling bones and fades in `LimpFadeSeconds`; when it plays
/// again (a get-up) the look comes back in `LookFadeSeconds`.
class SkinnedMeshRenderer final : public Renderer {
    VANTLE_COMPONENT(SkinnedMeshRenderer)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t);
    /// The mesh, shared by every renderer that draws it (the hands of one skin), or null.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> value);
    /// The bone the mesh parts' bone paths start from; null means the renderer's own object.
    Transform* RootBone() const { return rootBone.Get(); }
    void SetRootBone(Transform* value);
    /// The object a part's bone path names (below the root bone), or null when it is missing.
    Transform* FindBone(const MeshPart& part) const;
    /// The bone palette of a skinned mesh: per joint, from the mesh's rest space to the world. A
    /// joint whose bone is gone (cut off with its limb) stays where the root bone holds it at rest.
    /// Advances the look's fade by the frame's time; called once a frame by the renderer.
    const std::vector<Matrix4x4>& BonePalette();
    /// Where the skinned mesh drew the joint of `bone` with the last `BonePalette` (its world
    /// matrix), or none when no joint rides `bone` or no palette was made (headless).
    std::optional<Matrix4x4> DrawnJoint(const Transform& bone) const;
    /// A tint of the skinned mesh's own colours (skin, hair, shoes), which its material's colour
    /// leaves alone: a burning body darkens all over.
    Color OwnColorTint() const { return ownColorTint; }
    void SetOwnColorTint(Color value) { ownColorTint = value; }
    /// How long the look takes to fade out of or into the bones' pose.
    static constexpr float LookFadeSeconds = 0.25f;
    static constexpr float LimpFadeSeconds = 0.6f;

protected:
    void Awake() override;

private:
    Transform& Root() const { return rootBone ? *rootBone.Get() : transform(); }
    void FindBones(const SkinnedGeometry& skin);
    void SampleLook(const SkinnedGeometry& skin);
    Matrix4x4 JointWorld(std::size_t joint, const Transform& bone) const;

    std::shared_ptr<const Mesh> sharedMesh;
    Ref<Transform> rootBone;
    /// A model file whose mesh this renderer draws, unless code handed it another.
    Ref<ModelAsset> model;
    std::vector<Ref<Transform>> bones;  // per joint, found once
    std::vector<int> parentJoints;      // per joint: the joint of its bone's parent, or -1
    bool bonesFound = false;
    std::vector<Matrix4x4> palette;
    std::vector<Matrix4x4> worlds;  // per joint, this frame
    Ref<Animator> animator;
    const AnimationClip* lookClip = nullptr;  // whose tracks `lookTracks` indexes
    std::vector<int> lookTracks;              // per joint: its track in the look clip, or -1
    std::vector<Quaternion> lookRotations;    // per joint: the look's last local rotation
    std::vector<bool> looked;                 // per joint: whether the look keyed it
    std::vector<Quaternion> lookOffsets;      // per joint, once limp: the look's turn off the bone
    bool lookPlaying = false;
    float lookWeight = 0;
    Color ownColorTint = Color::White();
};

}  // namespace Vantle::Engine

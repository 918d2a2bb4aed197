#pragma once
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

/// Draws a `Mesh` whose parts follow the bones below a root bone (an animated or ragdoll body); each
/// part takes the material of its slot.
class SkinnedMeshRenderer final : public Renderer {
    VANTLE_COMPONENT(SkinnedMeshRenderer)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t);
    /// The mesh, shared by every renderer that draws it (the hands of one skin), or null.
    const std::shared_ptr<const Mesh>& SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> value) { sharedMesh = std::move(value); }
    /// The bone the mesh parts' bone paths start from; null means the renderer's own object.
    Transform* RootBone() const { return rootBone.Get(); }
    void SetRootBone(Transform* value) { rootBone = value; }
    /// The object a part's bone path names (below the root bone), or null when it is missing.
    Transform* FindBone(const MeshPart& part) const;

private:
    std::shared_ptr<const Mesh> sharedMesh;
    Ref<Transform> rootBone;
};

}  // namespace Vantle::Engine

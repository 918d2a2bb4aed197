/*
 * Finds the transform that a mesh part follows, and lets content set the root bone.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Engine {

Transform* SkinnedMeshRenderer::FindBone(const MeshPart& part) const {
    Transform* root = rootBone ? rootBone.Get() : &transform();
    // An empty path means the starting transform itself, so no search is made for it.
    return part.bone.empty() ? root : root->Find(part.bone);
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>().Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

}  // namespace Vantle::Engine

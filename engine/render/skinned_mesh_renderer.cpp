#include "engine/render/skinned_mesh_renderer.h"

namespace Vantle::Engine {

Transform* SkinnedMeshRenderer::FindBone(const MeshPart& part) const {
    Transform* root = rootBone ? rootBone.Get() : &transform();
    return part.bone.empty() ? root : root->Find(part.bone);
}

}  // namespace Vantle::Engine

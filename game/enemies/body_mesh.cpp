/*
 * On waking, builds the mesh from its authored shapes unless one is already held, then gives it to
 * the renderer if one is set.
 */
#include "game/enemies/body_mesh.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void BodyMesh::Describe(Engine::TypeBuilder<BodyMesh>& t) {
    t.Field("renderer", &BodyMesh::renderer).Field("mesh", &BodyMesh::mesh);
}

void BodyMesh::Awake() {
    if (!built) built = mesh.ToMesh();
    if (renderer) renderer->SetSharedMesh(built);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

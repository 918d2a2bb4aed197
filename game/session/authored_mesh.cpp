/*
 * Turns a mesh described in a data asset into an engine mesh, translating each part's shape name
 * to the engine's primitive, and registers the fields that content may set.
 */
#include "game/session/authored_mesh.h"

#include "engine/reflection/field_checks.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Data {
namespace {

Engine::PrimitiveMesh ToPrimitive(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return Engine::PrimitiveMesh::Box;
        case MeshShape::Sphere:
            return Engine::PrimitiveMesh::Sphere;
        case MeshShape::Capsule:
            return Engine::PrimitiveMesh::Capsule;
        case MeshShape::Cylinder:
            return Engine::PrimitiveMesh::Cylinder;
        case MeshShape::Cone:
            return Engine::PrimitiveMesh::Cone;
        case MeshShape::Quad:
            return Engine::PrimitiveMesh::Quad;
    }
    // Reached only if `shape` holds a number outside the enumerators; it then falls back to the
    // capsule, the same shape a part has by default.
    return Engine::PrimitiveMesh::Capsule;
}

}  // namespace

std::shared_ptr<const Engine::Mesh> AuthoredMesh::ToMesh() const {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    // Parts go in by list order, and an empty list gives a named mesh without parts.
    for (const auto& p : parts)
        mesh->AddPart({ToPrimitive(p.shape), p.bone, p.position, p.rotation, p.scale, p.materialIndex});
    return mesh;
}

void AuthoredMeshPart::Describe(Engine::TypeBuilder<AuthoredMeshPart>& t) {
    // Only the lower bound of `materialIndex` is checked here, so 0 passes and -1 does not; the
    // materials it counts belong to the renderer.
    t.Field("shape", &AuthoredMeshPart::shape)
        .Field("bone", &AuthoredMeshPart::bone)
        .Field("position", &AuthoredMeshPart::position)
        .Field("rotation", &AuthoredMeshPart::rotation)
        .Field("scale", &AuthoredMeshPart::scale)
        .Field("materialIndex", &AuthoredMeshPart::materialIndex, Engine::FieldChecks::AtLeast(0));
}

void AuthoredMesh::Describe(Engine::TypeBuilder<AuthoredMesh>& t) {
    t.Field("name", &AuthoredMesh::name).Field("parts", &AuthoredMesh::parts);
}

}  // namespace Vantle::Scripts::Game::Data

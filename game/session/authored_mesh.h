#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/reflection/enum_builder.h"
#include "engine/render/mesh.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::Game::Data {

/// The generated shapes a mesh part can be, by the names content uses (the engine's primitives).
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Cone, Quad };

inline void Describe(Engine::EnumBuilder<MeshShape>& e) {
    e.Value("Box", MeshShape::Box)
        .Value("Sphere", MeshShape::Sphere)
        .Value("Capsule", MeshShape::Capsule)
        .Value("Cylinder", MeshShape::Cylinder)
        .Value("Cone", MeshShape::Cone)
        .Value("Quad", MeshShape::Quad);
}

/// One part of an authored mesh: a shape on a bone (a path below the renderer's root bone).
struct AuthoredMeshPart {
    /// The generated shape.
    MeshShape shape = MeshShape::Capsule;
    /// Object names below the root bone ("Hand.L/Fingers"); "" is the root bone itself.
    std::string bone;
    /// The pose of the shape relative to its bone.
    Engine::Vector3 position{};
    /// See `position`.
    Engine::Quaternion rotation{};
    /// See `position`.
    Engine::Vector3 scale = Engine::Vector3::One();
    /// Which of the renderer's materials the part is drawn with.
    int materialIndex = 0;

    static void Describe(Engine::TypeBuilder<AuthoredMeshPart>& t);
};

/// A mesh as data assets write it inline: a name and its parts.
struct AuthoredMesh {
    /// The mesh's name, for tools and messages.
    std::string name;
    /// The shapes, each on its bone.
    std::vector<AuthoredMeshPart> parts;

    /// A new engine mesh with these parts, to be shared by every renderer that draws it.
    std::shared_ptr<const Engine::Mesh> ToMesh() const;

    static void Describe(Engine::TypeBuilder<AuthoredMesh>& t);
};

}  // namespace Vantle::Scripts::Game::Data

#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/primitive_mesh.h"

namespace Vantle::Engine {

/// One primitive of a skinned mesh, carried by a bone.
struct MeshPart {
    PrimitiveMesh primitive = PrimitiveMesh::Capsule;
    /// A path of object names below the renderer's root bone ("Spine/Head"); "" is the root bone.
    std::string bone{};
    /// The pose of the primitive relative to its bone.
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale = Vector3::One();
    /// Which of the renderer's materials it is drawn with.
    int materialIndex = 0;
};

/// A body made of primitives on bones: our humanoids and robots are capsules and boxes on their
/// bones, so that is all a skinned mesh needs to be.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::vector<MeshPart>& Parts() const { return parts; }
    void AddPart(MeshPart part) { parts.push_back(std::move(part)); }

private:
    std::string name;
    std::vector<MeshPart> parts;
};

}  // namespace Vantle::Engine

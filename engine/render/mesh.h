#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/matrix4x4.h"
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

/// One vertex of a skinned body, in the space of the renderer's object at the rig's rest pose.
struct SkinVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// An own colour and how much of it shows (alpha 1: this colour; 0: the material paints it).
    std::array<std::uint8_t, 4> color{};
    /// Up to four joints (indices into `SkinnedGeometry::bones`) and their weights (summing to 1).
    std::array<std::uint8_t, 4> joints{};
    std::array<float, 4> weights{};
};

/// A triangle mesh bent by bones, as a model file carries it. Each triangle (a, b, c) has
/// Cross(b - a, c - a) pointing out of the surface.
struct SkinnedGeometry {
    /// The most joints one draw can move: the size of the shader's bone palette.
    static constexpr int MaxBones = 32;

    std::vector<SkinVertex> vertices;
    std::vector<std::uint16_t> indices;
    /// Per joint: its path of object names below the renderer's object ("Pelvis/Spine/Head").
    std::vector<std::string> bones;
    /// Per joint: from the renderer's object space to the joint's own space at the rest pose.
    std::vector<Matrix4x4> inverseBind;
};

/// A body made of primitives on bones (robots: capsules and boxes on their bones), or a skinned
/// triangle mesh from a model file (people).
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::vector<MeshPart>& Parts() const { return parts; }
    void AddPart(MeshPart part) { parts.push_back(std::move(part)); }
    /// The skinned triangles, or null for a mesh of parts only.
    const std::shared_ptr<const SkinnedGeometry>& Skin() const { return skin; }
    void SetSkin(std::shared_ptr<const SkinnedGeometry> value) { skin = std::move(value); }

private:
    std::string name;
    std::vector<MeshPart> parts;
    std::shared_ptr<const SkinnedGeometry> skin;
};

}  // namespace Vantle::Engine

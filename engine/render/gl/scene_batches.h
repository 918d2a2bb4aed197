#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/mesh.h"
#include "engine/render/primitive_mesh.h"

namespace Vantle::Engine {

class Component;
class Material;
class Texture;
class Rope;
class ParticleSystem;
class ElectricArcs;

/// One drawn primitive: its world matrix, material colour and surface detail, as the instance buffer
/// holds them.
struct MeshInstance {
    Matrix4x4 model;
    Color color;
    /// The material's `SurfacePattern` (as a number), its scale, 1 where the primitive's uv square
    /// outlines a flat face (boxes: their edges are drawn as fine creases), and 0.
    Vector4 detail{};
};

/// What one instanced draw shares. Instances of every material with the same texture share a draw,
/// since the colour travels per instance; see-through ones (alpha below 1) are drawn after the rest.
struct BatchKey {
    bool blended = false;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    const Texture* texture = nullptr;
    /// Drawn without a shadow (renderers with `castShadows` off).
    bool shadowless = false;
    auto operator<=>(const BatchKey&) const = default;
};

/// One skinned mesh to draw: its geometry, its material (null: the default), and where its bone
/// palette starts in `SceneBatches::Palettes`.
struct SkinnedDraw {
    std::shared_ptr<const SkinnedGeometry> geometry;
    const Material* material = nullptr;
    std::size_t firstBone = 0;
    /// The tint of the mesh's own colours (`SkinnedMeshRenderer::OwnColorTint`).
    Color ownTint = Color::White();
};

/// The frame's drawables gathered from the live components: primitive instances grouped for instanced
/// draws, and the ropes and particle systems drawn as CPU-built strips and billboards. Needs no GL, so
/// tests can check what would be drawn.
class SceneBatches {
public:
    /// Replaces the previous frame's contents with what `live` holds (mesh renderers, skinned mesh
    /// renderers, ropes, particle systems, electric arcs; other components are ignored).
    void Collect(const std::vector<Component*>& live);

    /// Batches in draw order: opaque first. A batch may be empty (its storage is kept for the next frame).
    const std::map<BatchKey, std::vector<MeshInstance>>& Meshes() const { return meshes; }
    /// Skinned meshes (people), one draw each, and their bone palettes one after another.
    const std::vector<SkinnedDraw>& Skinned() const { return skinned; }
    const std::vector<Matrix4x4>& Palettes() const { return palettes; }
    const std::vector<const Rope*>& Ropes() const { return ropes; }
    const std::vector<const ParticleSystem*>& ParticleSystems() const { return particleSystems; }
    /// The electric arcs that show this frame.
    const std::vector<const ElectricArcs*>& Arcs() const { return arcs; }
    /// Instances over every batch.
    int InstanceCount() const;

private:
    void Add(PrimitiveMesh mesh, const Material* material, const Matrix4x4& model, bool shadowless);

    std::map<BatchKey, std::vector<MeshInstance>> meshes;
    std::vector<SkinnedDraw> skinned;
    std::vector<Matrix4x4> palettes;
    std::vector<const Rope*> ropes;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<const ElectricArcs*> arcs;
};

}  // namespace Vantle::Engine

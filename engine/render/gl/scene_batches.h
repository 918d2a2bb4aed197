#pragma once
#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/primitive_mesh.h"

namespace Vantle::Engine {

class Component;
class Material;
class Texture;
class Rope;
class ParticleSystem;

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

/// The frame's drawables gathered from the live components: primitive instances grouped for instanced
/// draws, and the ropes and particle systems drawn as CPU-built strips and billboards. Needs no GL, so
/// tests can check what would be drawn.
class SceneBatches {
public:
    /// Replaces the previous frame's contents with what `live` holds (mesh renderers, skinned mesh
    /// renderers, ropes, particle systems; other components are ignored).
    void Collect(const std::vector<Component*>& live);

    /// Batches in draw order: opaque first. A batch may be empty (its storage is kept for the next frame).
    const std::map<BatchKey, std::vector<MeshInstance>>& Meshes() const { return meshes; }
    const std::vector<const Rope*>& Ropes() const { return ropes; }
    const std::vector<const ParticleSystem*>& ParticleSystems() const { return particleSystems; }
    /// Instances over every batch.
    int InstanceCount() const;

private:
    void Add(PrimitiveMesh mesh, const Material* material, const Matrix4x4& model, bool shadowless);

    std::map<BatchKey, std::vector<MeshInstance>> meshes;
    std::vector<const Rope*> ropes;
    std::vector<const ParticleSystem*> particleSystems;
};

}  // namespace Vantle::Engine

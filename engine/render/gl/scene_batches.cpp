/*
 * Sorts the live components into lists for drawing, rebuilt on each `Collect`. Primitives, whether
 * from mesh renderers or from the parts of skinned meshes, go through `Add` into batches that
 * share a key. Skins, ropes, particle systems and arcs get lists of their own. Ropes, particle
 * systems and arcs are kept as plain pointers, so the lists must not be used after those
 * components are gone.
 */
#include "engine/render/gl/scene_batches.h"

#include "engine/particles/particle_system.h"
#include "engine/render/electric_arcs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/rope/rope.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

Matrix4x4 WorldMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale());
}

// A slot may be empty or missing: draw with the default (white) material, as an unassigned slot shows.
const Material* Slot(const Renderer& renderer, int index) {
    const auto& slots = renderer.SharedMaterials();
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<std::size_t>(index)].get();
}

}  // namespace

void SceneBatches::Collect(const std::vector<Component*>& live) {
    // Batches unused last frame go (a texture that left the scene); the rest keep their storage.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.empty(); });
    // Must follow the erase above: cleared first, every batch would look unused and lose its
    // storage.
    for (auto& [key, instances] : meshes) instances.clear();
    skinned.clear();
    palettes.clear();
    ropes.clear();
    particleSystems.clear();
    arcs.clear();
    for (Component* c : live) {
        // Read the shared slots, never `materials()`: drawing must not make per-renderer copies.
        if (auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
            Add(mesh->Primitive(), Slot(*mesh, 0), WorldMatrix(mesh->transform()), !mesh->castShadows);
        } else if (auto* skinnedRenderer = dynamic_cast<SkinnedMeshRenderer*>(c)) {
            const auto& shared = skinnedRenderer->SharedMesh();
            if (!shared) continue;
            if (shared->Skin()) {
                const std::vector<Matrix4x4>& palette = skinnedRenderer->BonePalette();
                // `palettes.size()` is read before the bones are appended, so it is where this
                // skin's matrices start: skins of 20 and 30 bones start at 0 and 20. An index also
                // survives the vector growing, which a pointer would not.
                skinned.push_back({shared->Skin(), Slot(*skinnedRenderer, 0), palettes.size(),
                                   skinnedRenderer->OwnColorTint()});
                palettes.insert(palettes.end(), palette.begin(), palette.end());
            }
            for (const MeshPart& part : shared->Parts()) {
                // A part whose bone is missing (a ragdoll limb cut off) is simply not drawn.
                const Transform* bone = skinnedRenderer->FindBone(part);
                if (!bone) continue;
                Add(part.primitive, Slot(*skinnedRenderer, part.materialIndex),
                    WorldMatrix(*bone) * Matrix4x4::TRS(part.position, part.rotation, part.scale),
                    !skinnedRenderer->castShadows);
            }
        } else if (auto* rope = dynamic_cast<const Rope*>(c)) {
            if (rope->Particles().size() >= 2) ropes.push_back(rope);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            if (particles->ParticleCount() > 0) particleSystems.push_back(particles);
        } else if (auto* electric = dynamic_cast<const ElectricArcs*>(c)) {
            if (electric->Showing()) arcs.push_back(electric);
        }
    }
}

void SceneBatches::Add(PrimitiveMesh mesh, const Material* material, const Matrix4x4& model,
                       bool shadowless) {
    Color color = material ? material->Color() : Color::White();
    const Texture* texture = material ? material->MainTexture() : nullptr;
    const Vector4 detail{material ? static_cast<float>(material->Surface()) : 0,
                         material ? material->SurfaceScale() : 1, mesh == PrimitiveMesh::Box ? 1.0f : 0.0f,
                         0};
    // Only whether the colour is see-through enters the key, as the colour itself travels with
    // each instance. Opaque red and blue boxes with the same texture and shadow setting share a
    // batch, while one with alpha 0.5 goes to another.
    meshes[BatchKey{color.a < 1, mesh, texture, shadowless}].push_back({model, color, detail});
}

// Skins drawn from a palette are not counted here, but the primitive parts of skinned meshes are.
int SceneBatches::InstanceCount() const {
    int n = 0;
    for (const auto& [key, instances] : meshes) n += static_cast<int>(instances.size());
    return n;
}

}  // namespace Vantle::Engine

/*
 * Manages a renderer's material slots, handing out private copies on demand and leaving the shared
 * materials as they are. The setters put shared materials in the slots and drop the ownership
 * marks; material() and materials() go through OwnSlot, which copies a slot once and marks it.
 * Awake fills the slots from content, and the Describe functions bind content names to fields.
 */
#include "engine/render/renderer.h"
#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/mesh_renderer.h"

namespace Vantle::Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots.empty()) slots.resize(1);
    slots[0] = std::move(value);
    // Marks carried over from another renderer need no change here, since OwnSlot discards them.
    if (ownedBy == Id() && !owned.empty()) owned[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    slots = std::move(values);
    owned.clear();
}

void Renderer::OwnSlot(std::size_t slot) {
    // Without this reset, a copied renderer would take its source's private materials for its own,
    // and a tint would show on both.
    if (ownedBy != Id()) {
        ownedBy = Id();
        owned.clear();
    }
    if (owned.size() < slots.size()) owned.resize(slots.size(), false);
    if (owned[slot]) return;
    // This refers to the slot itself, so the name must be read before the slot is overwritten
    // below.
    const std::shared_ptr<Material>& shared = slots[slot];
    auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    copy->SetName((shared ? shared->Name() : std::string("Default-Material")) + " (Instance)");
    slots[slot] = std::move(copy);
    owned[slot] = true;
}

Material& Renderer::material() {
    if (slots.empty()) slots.resize(1);
    OwnSlot(0);
    return *slots[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < slots.size(); ++i) OwnSlot(i);
    return slots;
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Describe(EnumBuilder<PrimitiveMesh>& e) {
    e.Value("Box", PrimitiveMesh::Box)
        .Value("Sphere", PrimitiveMesh::Sphere)
        .Value("Capsule", PrimitiveMesh::Capsule)
        .Value("Cylinder", PrimitiveMesh::Cylinder)
        .Value("Cone", PrimitiveMesh::Cone)
        .Value("Quad", PrimitiveMesh::Quad);
}

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Field("materials", &Renderer::authoredMaterials).Field("castShadows", &Renderer::castShadows);
}

void Renderer::Awake() {
    if (!slots.empty() || authoredMaterials.empty()) return;
    std::vector<std::shared_ptr<Material>> shared;
    // An empty reference still takes up a slot, so later materials keep their slot numbers.
    for (const auto& m : authoredMaterials) shared.push_back(m ? m->Shared() : std::make_shared<Material>());
    SetSharedMaterials(std::move(shared));
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Base<Renderer>().Field("mesh", &MeshRenderer::primitive);
}

}  // namespace Vantle::Engine

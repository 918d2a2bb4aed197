#include "engine/render/renderer.h"

namespace Vantle::Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (slots.empty()) slots.resize(1);
    slots[0] = std::move(value);
    if (ownedBy == Id() && !owned.empty()) owned[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
    slots = std::move(values);
    owned.clear();
}

void Renderer::OwnSlot(std::size_t slot) {
    if (ownedBy != Id()) {
        ownedBy = Id();
        owned.clear();
    }
    if (owned.size() < slots.size()) owned.resize(slots.size(), false);
    if (owned[slot]) return;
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

#pragma once
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/material_asset.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// Base of the components that draw their object. Holds the materials, one per slot.
///
/// Shared materials are assets many renderers use: changing one changes them all. `material()` and
/// `materials()` give this renderer its own copies (made on first access, from then on in the slots in
/// place of the shared ones), so that a tint on one enemy leaves the others alone. A copy of the
/// renderer (a template instantiated) shares its source's materials until it asks for its own.
/// The component's enabled flag decides whether it is drawn.
class Renderer : public Component {
public:
    /// The material of the first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const { return slots.empty() ? nullptr : slots.front(); }
    /// Puts `value` in the first slot (shared: no copy is made).
    void SetSharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);

    /// This renderer's own material of the first slot, copied from the shared one on first access (a
    /// default material when the slot is empty).
    Material& material();
    /// This renderer's own materials of every slot, each copied on first access.
    const std::vector<std::shared_ptr<Material>>& materials();

    /// The materials named in content; they become the shared materials when the renderer wakes,
    /// unless code has set materials already.
    std::vector<Ref<MaterialAsset>> authoredMaterials;
    /// Whether the object throws a shadow (on by default; off for things that float in front of the
    /// camera, such as a menu's pictures).
    bool castShadows = true;

    /// The fields content may set.
    static void Describe(TypeBuilder<Renderer>& t);

protected:
    Renderer() = default;
    void Awake() override;

private:
    void OwnSlot(std::size_t slot);

    std::vector<std::shared_ptr<Material>> slots;
    std::vector<bool> owned;  // per slot: the material was copied for this renderer
    ObjectId ownedBy;         // the renderer `owned` speaks for; a copy has another id, so owns none
};

}  // namespace Vantle::Engine

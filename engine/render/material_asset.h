#pragma once
#include <memory>

#include "engine/reflection/asset.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {

/// A material authored in content ("Materials/Spikes"): its colour and main texture. Renderers that
/// name it share one `Material`, as they would share a material file.
class MaterialAsset : public Asset {
    VANTLE_ASSET(MaterialAsset)
public:
    Color color = Color::White();
    Ref<Texture> mainTexture;
    /// The detail painted over the colour and its size.
    SurfacePattern surface = SurfacePattern::Plain;
    float surfaceScale = 1;

    /// The shared material, made on first use from the fields above.
    std::shared_ptr<Material> Shared() const;

    static void Describe(TypeBuilder<MaterialAsset>& t);

private:
    mutable std::shared_ptr<Material> shared;
};

}  // namespace Vantle::Engine

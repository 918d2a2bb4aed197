/*
 * Turns an authored asset into one runtime material, built on first request and cached, and lists
 * the fields that reflection can fill.
 */
#include "engine/render/material_asset.h"

#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Engine {

std::shared_ptr<Material> MaterialAsset::Shared() const {
    // Every caller gets the cached pointer, so fields edited after the first call do not reach the
    // material.
    if (!shared) {
        shared = std::make_shared<Material>(Name());
        shared->SetColor(color);
        shared->SetMainTexture(mainTexture.Get());
        shared->SetSurface(surface);
        shared->SetSurfaceScale(surfaceScale);
    }
    return shared;
}

void MaterialAsset::Describe(TypeBuilder<MaterialAsset>& t) {
    t.Field("color", &MaterialAsset::color)
        .Field("mainTexture", &MaterialAsset::mainTexture)
        .Field("surface", &MaterialAsset::surface)
        .Field("surfaceScale", &MaterialAsset::surfaceScale);
}

}  // namespace Vantle::Engine

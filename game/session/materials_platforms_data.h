#pragma once
#include <array>
#include <memory>

#include "engine/reflection/asset.h"
#include "engine/render/material.h"
#include "game/session/authored_material.h"
#include "game/session/location_data.h"
#include "game/session/platform_type.h"

namespace Vantle::Scripts::Game::Data {

/// Platform materials by platform style (first word) and location kind (second word), from
/// "Materials Data".
class MaterialsPlatformsData : public Engine::Asset {
    VANTLE_ASSET(MaterialsPlatformsData)
public:
    /// Material of port-style platforms in a port location.
    AuthoredMaterial portMaterialPort;
    /// Material of port-style platforms in a city location.
    AuthoredMaterial portMaterialCity;
    /// Material of port-style platforms in a airport location.
    AuthoredMaterial portMaterialAirport;
    /// Material of city- and airport-style platforms in a port location.
    AuthoredMaterial cityMaterialPort;
    /// Material of city- and airport-style platforms in a city location.
    AuthoredMaterial cityMaterialCity;
    /// Material of city- and airport-style platforms in a airport location.
    AuthoredMaterial cityMaterialAirport;

    /// The entry for a platform of `style` in a location of `type`: port-style platforms take the
    /// port materials, city- and airport-style ones the city materials.
    const AuthoredMaterial& For(PlatformType style, LocationType type) const;
    /// The engine material of that entry, made on first use and shared by every platform that asks.
    std::shared_ptr<Engine::Material> Shared(PlatformType style, LocationType type) const;

    static void Describe(Engine::TypeBuilder<MaterialsPlatformsData>& t);

private:
    static int Slot(PlatformType style, LocationType type);

    mutable std::array<std::shared_ptr<Engine::Material>, 6> shared;
};

}  // namespace Vantle::Scripts::Game::Data

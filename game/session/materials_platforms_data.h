#pragma once
#include "engine/reflection/asset.h"
#include "game/session/authored_material.h"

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

    static void Describe(Engine::TypeBuilder<MaterialsPlatformsData>& t);
};

}  // namespace Vantle::Scripts::Game::Data

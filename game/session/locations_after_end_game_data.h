#pragma once
#include <vector>

#include "engine/reflection/asset.h"

namespace Vantle::Scripts::Game::Data {

/// The locations replayed, in this order and over and over, once the player is past the last
/// authored level ("LocationsAfterEndGame").
class LocationsAfterEndGameData : public Engine::Asset {
    VANTLE_ASSET(LocationsAfterEndGameData)
public:
    /// 1-based location numbers; at least one, each from 1 to the number of locations.
    std::vector<int> locationsAfterEndGame;

    static void Describe(Engine::TypeBuilder<LocationsAfterEndGameData>& t);
};

}  // namespace Vantle::Scripts::Game::Data

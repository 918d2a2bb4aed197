/*
 * Picks one of six authored platform materials by style and location kind, and keeps one engine
 * material for each pick. `For` and `Shared` both index through `Slot`, so the order of the
 * entries in `For` must follow its numbering.
 */
#include "game/session/materials_platforms_data.h"

namespace Vantle::Scripts::Game::Data {

int MaterialsPlatformsData::Slot(PlatformType style, LocationType type) {
    // City and airport styles share the second row: an airport-style platform in a city location
    // gets 3 + 1 = 4, which is `cityMaterialCity`.
    const int row = style == PlatformType::Port ? 0 : 3;
    switch (type) {
        case LocationType::City:
            return row + 1;
        case LocationType::Airport:
            return row + 2;
        case LocationType::Port:
            break;
    }
    return row;
}

const AuthoredMaterial& MaterialsPlatformsData::For(PlatformType style, LocationType type) const {
    const AuthoredMaterial* entries[] = {&portMaterialPort, &portMaterialCity, &portMaterialAirport,
                                         &cityMaterialPort, &cityMaterialCity, &cityMaterialAirport};
    return *entries[Slot(style, type)];
}

std::shared_ptr<Engine::Material> MaterialsPlatformsData::Shared(PlatformType style,
                                                                 LocationType type) const {
    auto& material = shared[static_cast<std::size_t>(Slot(style, type))];
    // Callers with the same slot hold the same object, so a change made through one shows on all.
    if (!material) material = std::make_shared<Engine::Material>(For(style, type).ToMaterial());
    return material;
}

}  // namespace Vantle::Scripts::Game::Data

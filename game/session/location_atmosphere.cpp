/*
 * Gives a level its sky, fog and surroundings from the location's data and type. ApplyAtmosphere
 * writes to the global render settings, so its effect lasts until they are set again, while
 * PlaceSurroundings adds objects under the given parent.
 */
#include "game/session/location_atmosphere.h"

#include <memory>
#include <string>

#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"

namespace Vantle::Scripts::Game::Data {

FogDistances FogDistancesFor(LocationType type) {
    switch (type) {
        case LocationType::Port:
            return {32, 95};
        case LocationType::City:
            return {26, 80};
        case LocationType::Airport:
            return {40, 120};
    }
    // Reached for a value outside the enum, which gets the Port distances.
    return {32, 95};
}

void ApplyAtmosphere(const LocationData& data) {
    // The colours go on a new material made for this call. The sky's bottom takes the fog colour,
    // so distant objects fade into the same tone.
    auto sky = std::make_shared<Engine::Material>(data.skyBox.ToMaterial());
    sky->SetColor(Engine::RenderSettings::SkyTopColorProperty, data.skyBox.color);
    sky->SetColor(Engine::RenderSettings::SkyBottomColorProperty, data.fogColor);
    Engine::RenderSettings::SetSkyMaterial(std::move(sky));
    const FogDistances fog = FogDistancesFor(data.locationType);
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor(data.fogColor);
    Engine::RenderSettings::SetFogStartDistance(fog.start);
    Engine::RenderSettings::SetFogEndDistance(fog.end);
}

void PlaceSurroundings(LocationType type, Engine::Transform& parent) {
    const char* name = type == LocationType::City      ? "City"
                       : type == LocationType::Airport ? "Airport"
                                                       : "Port";
    // If nothing loads, the level goes on without surroundings.
    if (const auto* source =
            Engine::Resources::Load<Engine::GameObject>(std::string(SurroundingsPathPrefix) + name))
        Engine::Instantiate(*source, &parent);
}

}  // namespace Vantle::Scripts::Game::Data

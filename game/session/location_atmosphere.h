#pragma once
#include "game/session/location_data.h"

namespace Vantle::Engine {
class Transform;
}

namespace Vantle::Scripts::Game::Data {

/// How far the haze of a kind of place begins and where it hides everything, in units from the eye.
struct FogDistances {
    float start = 0;
    float end = 0;
};

/// The haze of each kind of place: the sea air of the port is thick far out, the city's streets close
/// in sooner, the airport's open field reaches furthest.
FogDistances FogDistancesFor(LocationType type);

/// Sets the scene's sky and fog from a location's look: the sky runs from the location's sky colour at
/// the zenith down to its fog colour at the horizon, so that distant platforms melt into the sky
/// rather than into a band of another colour, and the fog is linear over the kind of place's distances.
void ApplyAtmosphere(const LocationData& data);

/// The resource folder of what lies around each kind of place ("Locations/Surroundings/Port").
inline constexpr const char* SurroundingsPathPrefix = "Locations/Surroundings/";

/// Puts a copy of the surroundings of `type` (the sea, the street and its blocks, the airfield) under
/// `parent`, so that the platforms stand in a place rather than in the sky. Only looks: the templates
/// hold no colliders. A kind without surroundings gets none.
void PlaceSurroundings(LocationType type, Engine::Transform& parent);

}  // namespace Vantle::Scripts::Game::Data

#pragma once
#include <string>

namespace Vantle::Engine {
class Transform;
}

namespace Vantle::Scripts::Game {

/// The name of the object `part` belongs to as placed in the level: the ancestor (or `part` itself)
/// that sits right under a platform, or right under a root object ("Humanoid 1" for one of its bones,
/// "Spikes 1" for its trap). Names what a rope holds or what killed an enemy, for whoever watches.
std::string PlacedObjectName(const Engine::Transform& part);

}  // namespace Vantle::Scripts::Game

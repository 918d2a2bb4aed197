#pragma once
// What a location's platforms must stand on to be played as made: each platform has its ground (the
// textured box the walk and the fight take place on), every point of its walk and every enemy of it
// stands on that ground, no two platforms' grounds overlap, and no part of a platform is empty. A location
// file with a part removed or a number turned round reads without an error and then cannot be won (the player
// falls through the missing ground, or waits for ever at a fight whose enemy stands on the platform behind).
#include <string>
#include <vector>

namespace Vantle::Engine {
class GameObject;
}

namespace Vantle::Scripts::Game::Managers {
class PlatformManager;

/// Throws a content error naming `file`, the platform and the part that breaks one of the rules above.
void CheckPlatformGrounds(const Engine::GameObject& root, const std::vector<PlatformManager*>& platforms,
                          const std::string& file);

}  // namespace Vantle::Scripts::Game::Managers

#pragma once
#include <vector>

#include "engine/scene/scene.h"

namespace Vantle::Scripts::Game {

/// The scenes of the build, by build index: 0 is the game scene ("Scenes/Game").
std::vector<Engine::SceneDefinition> GameScenes();

}  // namespace Vantle::Scripts::Game

/*
 * Has the engine's scene-file code build the list from a single path.
 */
#include "game/bootstrap/game_scenes.h"

#include "engine/resources/scene_file.h"

namespace Vantle::Scripts::Game {

std::vector<Engine::SceneDefinition> GameScenes() {
    return Engine::SceneFile::BuildList({"Scenes/Game"});
}

}  // namespace Vantle::Scripts::Game

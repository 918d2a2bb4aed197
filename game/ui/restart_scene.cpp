/*
 * Forwards a restart to the scene reload that leaves the location alone; holds no state itself.
 */
#include "game/ui/restart_scene.h"

#include "engine/reflection/type_builder.h"
#include "game/ui/scene_reload.h"

namespace Vantle::Scripts::UI {

void RestartScene::Describe(Engine::TypeBuilder<RestartScene>&) {}

void RestartScene::Restart() {
    SceneReload::ReloadGameScene();
}

}  // namespace Vantle::Scripts::UI

#include "game/player/initialize_rope_color.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Managers::GameDataManager;

void InitializeRopeColor::Describe(Engine::TypeBuilder<InitializeRopeColor>& t) {
    t.Field("meshRenderers", &InitializeRopeColor::meshRenderers);
}

void InitializeRopeColor::Awake() {
    const auto& hands = GameDataManager::Hands();
    const int index = GameDataManager::CurrentSkinIndex();
    // Before the player data has loaded its skins (tools, scenes built in code) the rope keeps the
    // colour of its template.
    if (index < 0 || index >= static_cast<int>(hands.size()) || !hands[index]) return;
    const Engine::Color color = hands[index]->ropeColor;
    for (const auto& r : meshRenderers)
        if (auto* renderer = r.Get()) renderer->material().SetColor(color);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

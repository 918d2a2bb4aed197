#include "game/ui/main_menu_screen.h"

#include "engine/resources/type_builder.h"
#include "framework/core/game_state_manager.h"
#include "game/session/game_data_manager.h"
#include "game/ui/button_feedback.h"

namespace Vantle::Scripts::UI {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void MainMenuScreen::Describe(Engine::TypeBuilder<MainMenuScreen>& t) {
    t.Base<UIScreen>();
}

void MainMenuScreen::OnPlayButtonClick() {
    ButtonFeedback::Play();
    PlayGame();
}

void MainMenuScreen::PlayGame() {
    // A second press in the same frame finds the state already `Game` and must not count a start.
    if (GameStateManager::CurrentState() != GameState::Menu) return;
    Game::Managers::GameDataManager::StartLevel();
    GameStateManager::SetCurrentState(GameState::Game);
}

}  // namespace Vantle::Scripts::UI

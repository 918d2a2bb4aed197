#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/game_state_manager.h"
#include "framework/ui/screen_switcher.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// The game's screen manager, on the interface root of the game scene: shows exactly the screen of
/// the current game state, and the money counter in every state but play. Sets the state to `Menu`
/// at creation, so every level scene opens at its main menu.
class UIGameManager final : public Engine::Component {
    VANTLE_COMPONENT(UIGameManager)
public:
    using GameState = Tolvar::Scripts::Systems::GameStateSystem::GameState;

    /// Shows the screen of `state` (a state without one leaves the screens alone) and the money
    /// panel unless `state` is `Game`.
    void HandleGameStateChange(GameState state);
    /// Writes the new money amount into the counter.
    void GameCurrencyChange(float amount, float deltaAmount);
    /// Hides or shows the whole interface (the developer console's toggle).
    void ActivateDeactivateUI();

    /// The screen registered for `state`, or null.
    Tolvar::Scripts::UI::UIScreen* Screen(GameState state) const { return screens.Find(state); }

    static void Describe(Engine::TypeBuilder<UIGameManager>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> moneyPanel;
    Engine::Ref<Engine::Text> moneyText;
    Tolvar::Scripts::UI::ScreenSwitcher screens;
};

}  // namespace Vantle::Scripts::UI

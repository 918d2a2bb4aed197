#pragma once
#include "engine/scene/component.h"
#include "framework/core/game_state_manager.h"
#include "framework/ui/screen_switcher.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Tolvar::Scripts::UI {

/// The framework's screen manager, on an interface root: shows exactly the screen of the current
/// game state. Setting the state to `Menu` at creation starts every scene at its main menu.
class UIManager final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(UIManager)
public:
    /// Shows the screen of `state`; a state without a screen changes nothing.
    void HandleGameStateChange(Systems::GameStateSystem::GameState state);

    static void Describe(Vantle::Engine::TypeBuilder<UIManager>& t);

protected:
    /// Collects the screens, listens to the state and sets it to `Menu`.
    void Awake() override;
    void OnDestroy() override;

private:
    ScreenSwitcher screens;
};

}  // namespace Tolvar::Scripts::UI

#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "framework/ui/ui_screen.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class GameObject;
}  // namespace Vantle::Engine

namespace Tolvar::Scripts::UI::Screens {

/// The framework's own main menu, for a game that needs no more: Play and a vibration switch whose
/// crossed-out icons show while vibration is off. Its state is `Menu`. Content names it
/// "Screens::MainMenuScreen" (a game's richer menu may take the plain name).
class MainMenuScreen final : public UIScreen {
    VANTLE_COMPONENT(Screens::MainMenuScreen)
public:
    MainMenuScreen() { state = Systems::GameStateSystem::GameState::Menu; }

    /// Starts the game: the state turns `Game`.
    void OnPlayButtonClick();
    /// Flips the vibration setting; the icons follow through its change notification.
    void OnToggleVibrationButtonClick();
    /// Shows the crossed-out icons while vibration is off.
    void HandleVibrationStateChange();

    static void Describe(Vantle::Engine::TypeBuilder<MainMenuScreen>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Shown while vibration is off.
    std::vector<Vantle::Engine::Ref<Vantle::Engine::GameObject>> turnedOffVibrationIcons;
};

}  // namespace Tolvar::Scripts::UI::Screens

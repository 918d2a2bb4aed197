#pragma once
#include "framework/ui/ui_screen.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::UI {

/// The screen of the `Menu` state: for now a Play button that starts the level.
class MainMenuScreen final : public Tolvar::Scripts::UI::UIScreen {
    VANTLE_COMPONENT(MainMenuScreen)
public:
    /// The Play button: the press feedback, then `PlayGame`.
    void OnPlayButtonClick();
    /// Starts the level: the player data counts the start and the state turns `Game`, which
    /// brings the HUD in.
    void PlayGame();

    static void Describe(Engine::TypeBuilder<MainMenuScreen>& t);
};

}  // namespace Vantle::Scripts::UI

#pragma once
#include <map>

#include "engine/scene/ref.h"
#include "framework/core/game_state_manager.h"
#include "framework/ui/ui_screen.h"

namespace Tolvar::Scripts::UI {

/// The screens under one interface root by the state they belong to, and the switch between
/// them. The screen managers (`UIManager`, the game's own) hold one each.
class ScreenSwitcher {
public:
    /// Collects every `UIScreen` below `root`, inactive ones included. When two declare the same
    /// state the first found wins and the other is logged, since only one could ever be shown.
    void Collect(const Vantle::Engine::GameObject& root);
    /// Shows the screen of `state` and hides every other one; a state without a screen leaves the
    /// screens as they are. Returns whether `state` has a screen.
    bool Show(Systems::GameStateSystem::GameState state) const;
    /// The screen registered for `state`, or null.
    UIScreen* Find(Systems::GameStateSystem::GameState state) const;
    /// How many screens are registered.
    std::size_t Count() const { return screens.size(); }

private:
    std::map<Systems::GameStateSystem::GameState, Vantle::Engine::Ref<UIScreen>> screens;
};

}  // namespace Tolvar::Scripts::UI

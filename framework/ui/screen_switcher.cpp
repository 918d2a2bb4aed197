/*
 * Indexes the screens below a root by their state and switches between them. `Collect` has to run
 * before `Show` or `Find` can give a screen, and running it again replaces the earlier index.
 */
#include "framework/ui/screen_switcher.h"

#include <string>

#include "base/log.h"
#include "engine/scene/game_object.h"

namespace Tolvar::Scripts::UI {

void ScreenSwitcher::Collect(const Vantle::Engine::GameObject& root) {
    screens.clear();
    for (UIScreen* screen : root.GetComponentsInChildren<UIScreen>(true)) {
        // `emplace` leaves an existing entry untouched, so for a duplicate `it` points at the
        // screen found first.
        auto [it, added] = screens.emplace(screen->State(), screen);
        if (!added)
            Vantle::Base::Log::Warning("UIManager: the screens \"" + it->second->Name() + "\" and \"" +
                                       screen->Name() + "\" both declare the state " +
                                       std::string(Systems::GameStateSystem::ToString(screen->State())) +
                                       "; give each state one screen");
    }
}

bool ScreenSwitcher::Show(Systems::GameStateSystem::GameState state) const {
    UIScreen* shown = Find(state);
    if (!shown) return false;
    // The others are hidden before the chosen screen is activated; entries whose reference is null
    // are skipped.
    for (const auto& [s, screen] : screens)
        if (screen && screen.Get() != shown) screen->gameObject().SetActive(false);
    shown->gameObject().SetActive(true);
    return true;
}

UIScreen* ScreenSwitcher::Find(Systems::GameStateSystem::GameState state) const {
    auto it = screens.find(state);
    return it == screens.end() ? nullptr : it->second.Get();
}

}  // namespace Tolvar::Scripts::UI

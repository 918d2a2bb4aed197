/*
 * Puts a do-nothing handler back into each hook listed here, dropping whatever was set before, so
 * a later call has no effect; a new hook needs its own line with its exact signature.
 */
#include "game/session/game_data_hooks.h"

namespace Vantle::Scripts::Game::Managers {

void GameDataHooks::Reset() {
    CheckLevelCompleteEvent = Engine::Delegate<void()>::DoNothing();
    SaveCurrentGamePlayProgress = Engine::Delegate<void(bool)>::DoNothing();
    ActivateTimerForSaveGamePlayProgress = Engine::Delegate<void()>::DoNothing();
    RateUsEvent = Engine::Delegate<void(int, const std::string&)>::DoNothing();
    TutorialEvent = Engine::Delegate<void(const std::string&)>::DoNothing();
    SkinUnlockEvent = Engine::Delegate<void(const SkinUnlockInfo&)>::DoNothing();
}

}  // namespace Vantle::Scripts::Game::Managers

#include "game/session/rate_us_progress.h"

#include "engine/time/time.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {
namespace {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

struct State {
    Engine::DateTime lastTimeFiveStarsDate = Engine::DateTime::MinValue();
    bool canShow = true;
    bool showed = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void RateUsProgress::Load() {
    S().lastTimeFiveStarsDate = SaveManager::Load<Engine::DateTime>(SaveKeys::LastTimeRateUsFiveStarsDate,
                                                                    Engine::DateTime::MinValue());
    S().canShow = SaveManager::Load<bool>(SaveKeys::CanShowRateUs, true);
    S().showed = SaveManager::Load<bool>(SaveKeys::RateUsShowed, false);
}

void RateUsProgress::Activate(int starsCount) {
    State& s = S();
    GameDataHooks::RateUsEvent(starsCount, s.showed ? "daily_retry" : "new_player");
    if (starsCount != 0) {
        // Rated: the popup never returns.
        s.canShow = false;
        SaveManager::Save<bool>(SaveKeys::CanShowRateUs, false);
    } else {
        // Closed without rating: offered again a day later.
        s.lastTimeFiveStarsDate = Engine::Time::Now();
        SaveManager::Save<Engine::DateTime>(SaveKeys::LastTimeRateUsFiveStarsDate, s.lastTimeFiveStarsDate);
    }
    if (!s.showed) {
        s.showed = true;
        SaveManager::Save<bool>(SaveKeys::RateUsShowed, true);
    }
}

Engine::DateTime RateUsProgress::LastTimeFiveStarsDate() {
    return S().lastTimeFiveStarsDate;
}
bool RateUsProgress::CanShow() {
    return S().canShow;
}
bool RateUsProgress::Showed() {
    return S().showed;
}

void RateUsProgress::Reset() {
    S() = State{};
}

}  // namespace Vantle::Scripts::Game::Managers

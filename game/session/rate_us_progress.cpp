#include "game/session/rate_us_progress.h"

#include "engine/time/time.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void RateUsProgress::LoadSaved() {
    // A date in the future would hold the popup back until then; more than a day ahead, it is taken
    // as now (offered again a day later).
    const Base::DateTime now = Engine::Time::Now();
    lastTimeFiveStarsDate = Tolvar::Scripts::Systems::SaveSystem::RepairedMoment(
        SaveKeys::LastTimeRateUsFiveStarsDate,
        SaveManager::Load<Base::DateTime>(SaveKeys::LastTimeRateUsFiveStarsDate, Base::DateTime::MinValue()),
        Base::DateTime::MinValue(), now, 24.0 * 3600, now);
    canShow = SaveManager::Load<bool>(SaveKeys::CanShowRateUs, true);
    showed = SaveManager::Load<bool>(SaveKeys::RateUsShowed, false);
}

void RateUsProgress::Activate(int starsCount) {
    GameDataHooks::RateUsEvent(starsCount, showed ? "daily_retry" : "new_player");
    if (starsCount != 0) {
        // Rated: the popup never returns.
        canShow = false;
        SaveManager::Save<bool>(SaveKeys::CanShowRateUs, false);
    } else {
        // Closed without rating: offered again a day later.
        lastTimeFiveStarsDate = Engine::Time::Now();
        SaveManager::Save<Base::DateTime>(SaveKeys::LastTimeRateUsFiveStarsDate, lastTimeFiveStarsDate);
    }
    if (!showed) {
        showed = true;
        SaveManager::Save<bool>(SaveKeys::RateUsShowed, true);
    }
}

}  // namespace Vantle::Scripts::Game::Managers

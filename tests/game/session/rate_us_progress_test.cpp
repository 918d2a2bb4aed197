// The rate-us answers on their own: a close comes back a day later, a rating ends the offers, and the
// first answer is reported as a new player's.
#include "game/session/rate_us_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::RateUsProgress;
using Scripts::Game::Managers::SaveKeys;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

class RateUsProgressTest : public FrameworkTest {
protected:
    ~RateUsProgressTest() override { GameDataHooks::Reset(); }
};

TEST_F(RateUsProgressTest, ACloseDatesTheOfferAndARatingEndsItForGood) {
    std::vector<std::string> reasons;
    GameDataHooks::RateUsEvent += [&reasons](int, const std::string& reason) { reasons.push_back(reason); };
    RateUsProgress rateUs;
    rateUs.Activate(0);
    EXPECT_TRUE(rateUs.canShow);
    EXPECT_EQ(rateUs.lastTimeFiveStarsDate, Engine::Time::Now());
    rateUs.Activate(4);
    EXPECT_FALSE(rateUs.canShow);
    EXPECT_EQ(reasons, (std::vector<std::string>{"new_player", "daily_retry"}));
    RateUsProgress loaded;
    loaded.LoadSaved();
    EXPECT_FALSE(loaded.canShow);
    EXPECT_TRUE(loaded.showed);
    EXPECT_EQ(loaded.lastTimeFiveStarsDate, rateUs.lastTimeFiveStarsDate);
}

}  // namespace
}  // namespace Vantle::Testing

// The game's time- and progress-based analytics: milestones of the first day and week and of play
// time, and the report of a level left half-way.
#include "game/analytics/special_analytics_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/time/time.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/analytics/app_metrica_manager.h"
#include "framework/services/analytics/firebase_analytics_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/save_keys.h"
#include "tests/game/session/session_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Analytics::CurrentGamePlayProgress;
using Scripts::Game::Analytics::SpecialAnalyticsManager;
using Scripts::Game::Managers::GameDataManager;
using Tolvar::Scripts::Systems::AnalyticsSystem::AnalyticsServices;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;

// A fixed date, so that the hours in the milestone table are exact and do not depend on the day
// the test runs.
const Base::DateTime FirstLaunch = Base::DateTime::FromCivil(2026, 12, 1, 10, 0, 0);

// Starts the game's launch and the analytics managers before each test body. The manager under
// test keeps static state that would outlive the test, so the destructor resets it.
class SpecialAnalyticsTest : public SessionTest {
protected:
    SpecialAnalyticsTest() { Start(); }
    ~SpecialAnalyticsTest() override { SpecialAnalyticsManager::Reset(); }

    // Also called after Relaunch() to play the next start of the program. The analytics managers
    // come up before the manager under test, whose events the tests read from their histories.
    // Reset() goes before Initialize() so that the manager takes its counters from the save and
    // not from the run before.
    void Start() {
        namespace A = Tolvar::Scripts::Systems::AnalyticsSystem;
        Launch();
        A::AnalyticsManager::Initialize();
        A::AppMetricaManager::Initialize();
        A::FirebaseAnalyticsManager::Initialize();
        SpecialAnalyticsManager::Reset();
        SpecialAnalyticsManager::Initialize();
    }
    /// The names Firebase received, which are the milestones.
    static std::vector<std::string> FirebaseNames() {
        std::vector<std::string> names;
        for (const auto& e : AnalyticsServices::Firebase().History()) names.push_back(e.event);
        return names;
    }
};

TEST_F(SpecialAnalyticsTest, LevelMilestonesCountFromTheFirstLaunchInHours) {
    using V = std::vector<std::string>;
    // The windows are half open. Level 30 at 23.9 hours still counts as day 0, but at exactly 24
    // hours nothing is sent for level 35. In the same way 167.9 hours is inside the week and 168
    // (7 * 24) is outside. Level 41 at hour 1 is in time but is no milestone.
    struct Case {
        int level;
        double hours;
        V sent;
    } cases[] = {
        {40, 12, V{"level_d0_40"}},
        {30, 23.9, V{"level_d0_30"}},
        {35, 24, V{}},
        {50, 30, V{"level_d7_50"}},
        {70, 167.9, V{"level_d7_70"}},
        {60, 168, V{}},
        {41, 1, V{}},
    };
    for (const Case& c : cases) {
        SaveManager::Save(SaveKeys::FirstTimeLaunchGame, FirstLaunch);
        Engine::Time::SetNow(FirstLaunch);  // a first launch lies in the past, never ahead
        // Runs again for each case because the first launch has just been written to the save
        // anew.
        SpecialAnalyticsManager::Initialize();
        GameDataManager::LevelSet(c.level);
        // Empties the histories after the level is set, so that the names compared below come from
        // the check alone.
        AnalyticsServices::Reset();
        // 23.9 hours become 86,040 seconds, 360 short of a full day.
        Engine::Time::SetNow(FirstLaunch.AddSeconds(c.hours * 3600));
        SpecialAnalyticsManager::CheckLevelCompleteEvent();
        EXPECT_EQ(FirebaseNames(), c.sent) << "level " << c.level << " at hour " << c.hours;
    }
}

TEST_F(SpecialAnalyticsTest, ThePlayTimeMilestoneIsSentOncePerInstallation) {
    // Each check counts one second, so 498 reaches 500 on the second call. The third call goes to
    // 501 and must not send the milestone again.
    SaveManager::Save(SaveKeys::TotalPlayGameTime, 498);
    SpecialAnalyticsManager::Initialize();
    for (int i = 0; i < 3; ++i) SpecialAnalyticsManager::CheckPlayTimeEvent();
    EXPECT_EQ(FirebaseNames(), std::vector<std::string>{"playtime_500"});
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TotalPlayGameTime, 0), 500) << "saved with the milestone";

    Relaunch();
    Start();
    for (int i = 0; i < 12; ++i) SpecialAnalyticsManager::CheckPlayTimeEvent();
    EXPECT_TRUE(FirebaseNames().empty()) << "not again after a restart";
    // The last second before the restart was never saved: 500 + 12, saved at the tenth.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TotalPlayGameTime, 0), 510) << "saved every ten seconds";
}

TEST_F(SpecialAnalyticsTest, ALevelLeftHalfWayIsReportedOnceAsGameClosed) {
    // Result starts as "lose" to show that the report replaces it with "game_closed", while the
    // other fields must arrive as they were saved.
    CurrentGamePlayProgress record;
    record.Level_number = 7;
    record.Level_name = "level_7";
    record.Level_count = 12;
    record.Result = "lose";
    record.Time = 41;
    record.Progress = 42;
    record.Continue = 1;
    record.Level_loop = 1;
    record.Level_type = "normal";
    // Saved as an optional, the same type the last check loads, where an empty value means that no
    // level was left open.
    SaveManager::Save(SaveKeys::CurrentGamePlayProgress, std::optional<CurrentGamePlayProgress>(record));

    SpecialAnalyticsManager::CheckCurrentGamePlayProgress();
    // The first call reports the record and clears it, so this one finds nothing to send.
    SpecialAnalyticsManager::CheckCurrentGamePlayProgress();
    const auto& sent = AnalyticsServices::AppMetrica().History();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event, "level_finish");
    // Comparing the whole text fixes the names and the order of the parameters as well as their
    // values.
    EXPECT_EQ(sent[0].params.dump(),
              R"({"level_number":7,"level_name":"level_7","level_count":12,"result":"game_closed","time":41,)"
              R"("progress":42,"continue":1,"level_loop":1,"level_type":"normal"})");
    EXPECT_FALSE(SaveManager::Load<std::optional<CurrentGamePlayProgress>>(SaveKeys::CurrentGamePlayProgress,
                                                                           std::nullopt));
}

TEST_F(SpecialAnalyticsTest, AbsurdSavedPlayTimesAndFirstLaunchesAreRepairedAndCountersStop) {
    const Base::DateTime now = Engine::Time::Now();
    // One wide integer serves both keys: seconds of play for the one, a tick count for the other.
    struct Case {
        std::string_view key;
        long long saved;
        const char* logged;  // empty: nothing to repair
    };
    const Case cases[] = {
        {SaveKeys::TotalPlayGameTime, -5, "\"TotalPlayGameTime\" holds -5"},
        {SaveKeys::TotalPlayGameTime, std::numeric_limits<int>::max(), ""},
        {SaveKeys::FirstTimeLaunchGame, -1, "\"FirstTimeLaunchGame\" holds the tick count -1"},
        {SaveKeys::FirstTimeLaunchGame, 0, "\"FirstTimeLaunchGame\" holds the tick count 0"},
        {SaveKeys::FirstTimeLaunchGame, std::numeric_limits<long long>::max(), "lies in the future"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        SaveManager::DeleteAll();
        // The value must be written with the type the manager reads: an int for the play time, a
        // DateTime for the first launch.
        if (c.key == SaveKeys::TotalPlayGameTime)
            SaveManager::Save<int>(c.key, static_cast<int>(c.saved));
        else
            SaveManager::Save<Base::DateTime>(c.key, Base::DateTime{c.saved});
        // Capture starts before the manager loads the save, because the repair is logged while it
        // does so.
        Base::Log::StartCapture();
        SpecialAnalyticsManager::Reset();
        SpecialAnalyticsManager::Initialize();
        // One more second on top of the largest int would turn negative if the counter did not
        // stop there. After the repair of -5, this second brings the total to at least 1.
        SpecialAnalyticsManager::CheckPlayTimeEvent();
        const auto lines = Base::Log::StopCapture();
        // An empty text makes its first character zero, so the search gives false and matches the
        // expectation below.
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return *c.logged && l.find(c.logged) != std::string::npos;
        });
        EXPECT_EQ(logged, *c.logged != 0);
        EXPECT_GE(SpecialAnalyticsManager::TotalPlayGameTime(), 1) << "counts on, never wraps round";
        if (c.key == SaveKeys::FirstTimeLaunchGame) {
            EXPECT_EQ(SaveManager::Load<Base::DateTime>(c.key, {}), now) << "the repair is saved";
        }
    }
}

}  // namespace
}  // namespace Vantle::Testing

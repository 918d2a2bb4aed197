// The week of notifications planned at departure: texts by progress, times of day, the two-hour
// minimum, the allowed hours, cancelling on return.
#include "game/notifications/game_notifications_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/time/time.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/notifications/local_notifications_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/save_keys.h"
#include "platform/files/data_folder.h"
#include "platform/notifications/device_notifications.h"
#include "tests/game/session/session_fixture.h"

namespace Vantle::Testing {
namespace {

using Base::DateTime;
using Platform::DeviceNotifications;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Notifications::GameNotificationsManager;
using Tolvar::Scripts::Systems::LocalNotificationsSystem::LocalNotificationsManager;
using Tolvar::Scripts::Systems::OfflineSystem::OfflineManager;
using V = std::vector<std::string>;

/// A Tuesday.
Base::DateTime At(int hour, int minute = 0) {
    // Every expected date below counts from 22 December 2026.
    return Base::DateTime::FromCivil(2026, 12, 22, hour, minute, 0);
}

// Runs each case on a fixed clock, with the data folder pointed at the test's own directory. A
// case leaves the game through LeaveAt, then reads the resulting plan back from the pending device
// notifications.
class GameNotificationsTest : public SessionTest {
protected:
    GameNotificationsTest() { Platform::DataFolder::Set(dataDir); }
    // The folder is a static setting, so it is cleared before another test can inherit it.
    ~GameNotificationsTest() override { Platform::DataFolder::Set({}); }

    /// Launches the player data at `level` and the notifications, then leaves the game at `now`.
    void LeaveAt(Base::DateTime now, int level, float money = 0) {
        Engine::Time::SetNow(now);
        // The level is saved before Launch, so that the launched player data finds it. The money
        // goes in after Launch.
        Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save(
            Vantle::Scripts::Game::Managers::SaveKeys::CurrentLevel, level);
        Launch();
        Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager::SetCurrencyAmount(money);
        GameNotificationsManager::Initialize();
        // Going offline is what makes the plan, so Initialize has to come first.
        OfflineManager::OnGoToOffline();
    }
    /// Each pending notification as "fire time title|emoji ending".
    static V Plan() {
        V out;
        for (const auto& n : DeviceNotifications::Pending()) {
            // Keeps what follows the last space. In a body without a space, rfind gives npos,
            // adding one wraps to 0 and the whole body is kept.
            const std::string ending = n.body.substr(n.body.rfind(' ') + 1);
            // Five characters in, the year and its dash are gone; the next eleven hold month, day,
            // hour and minute, as in "12-22T19:20".
            out.push_back(DeviceNotifications::FormatTime(n.fireTime).substr(5, 11) + " " + n.title + "|" +
                          ending);
        }
        return out;
    }
};

// The four default texts in the form Plan gives: the title, a bar, then the last word of the body.
// They repeat in this order, so the fifth default is D0 again.
const char* const D0 = "They are up to no good|😱!!!";
const char* const D1 = "One rope, two problems|😉!!!";
const char* const D2 = "The hazards miss you|🤣!!!";
const char* const D3 = "Feeling sharp today?|😎!!!";

// Joins time and text with the same single space that Plan puts between them.
std::string Slot(const char* when, const char* text) {
    return std::string(when) + " " + text;
}

// At 10:00 the 19:20 slot is 9 h 20 min away, well over the two-hour minimum, so the plan can
// begin the same day.
TEST_F(GameNotificationsTest, LeavingAtTenPlansTheDefaultsThroughTheWeekFromTonight) {
    LeaveAt(At(10), 3);
    EXPECT_EQ(Plan(), (V{Slot("12-22T19:20", D0), Slot("12-23T15:10", D1), Slot("12-24T20:20", D2),
                         Slot("12-25T11:11", D3), Slot("12-26T18:40", D0), Slot("12-27T11:40", D1),
                         Slot("12-28T19:45", D2)}));
    const auto& first = DeviceNotifications::Pending().front();
    EXPECT_EQ(first.channel, "default_channel");
    EXPECT_EQ(first.smallIcon, "small");
    EXPECT_EQ(first.largeIcon, "large");
}

TEST_F(GameNotificationsTest, LeavingLessThanTwoHoursBeforeTheFirstSlotMovesTheWholePlanADay) {
    LeaveAt(At(18), 3);  // 19:20 is 1 h 20 min away
    const V plan = Plan();
    ASSERT_EQ(plan.size(), 7u);
    // The times belong to places in the plan, not to weekdays: 19:20 still comes first although
    // the plan now starts on a Wednesday.
    EXPECT_EQ(plan.front(), Slot("12-23T19:20", D0));
    EXPECT_EQ(plan.back(), Slot("12-29T19:45", D2));
}

TEST_F(GameNotificationsTest, ABossLevelAndAnAffordableSkinLeadAndTheBossComesBackEveryOtherDay) {
    LeaveAt(At(10), 20, 100000);
    const char* boss = "The boss is back|🤖!!!";
    // The boss takes days 1, 4 and 6 and the skin day 2. The defaults fill days 3, 5 and 7 as D0,
    // D1, D2, so a day given to another text uses up no default.
    EXPECT_EQ(Plan(), (V{Slot("12-22T19:20", boss), Slot("12-23T15:10", "New hands are waiting|😍!!!"),
                         Slot("12-24T20:20", D0), Slot("12-25T11:11", boss), Slot("12-26T18:40", D1),
                         Slot("12-27T11:40", boss), Slot("12-28T19:45", D2)}));
}

TEST_F(GameNotificationsTest, TheDayBeforeASpecialSkinTheOfferLeadsThePlan) {
    // Saved ahead of LeaveAt, which launches the session. Level 14 is one short of this target of
    // 15.
    Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save(
        Vantle::Scripts::Game::Managers::SaveKeys::TargetLevelForSpecialEnemySkin, 15);
    LeaveAt(At(10), 14);
    // Calling front() on an empty vector is undefined, so an empty plan has to stop the test here.
    ASSERT_FALSE(Plan().empty());
    EXPECT_EQ(Plan().front(), Slot("12-22T19:20", "Something strange is coming|🍟!!!"));
}

TEST_F(GameNotificationsTest, DisplayTimesAreMovedIntoTheAllowedHours) {
    struct Case {
        // A time outside the allowed hours keeps its minutes and gets the hour 9. From 22:00 on it
        // moves to the next day, while an early one stays on its own day: 23:30 becomes 9:30
        // tomorrow, 0:05 becomes 9:05 today. 21:59 is still left alone.
        Base::DateTime in, out;
    } cases[] = {
        {At(23, 30), Base::DateTime::FromCivil(2026, 12, 23, 9, 30, 0)},
        {At(7, 15), At(9, 15)},
        {At(21, 59), At(21, 59)},
        {At(22, 0), Base::DateTime::FromCivil(2026, 12, 23, 9, 0, 0)},
        {At(0, 5), At(9, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalNotificationsManager::ClampNotificationDisplayTime(c.in), c.out)
            << DeviceNotifications::FormatTime(c.in);
}

TEST_F(GameNotificationsTest, ComingBackCancelsThePlanAndASecondDepartureBeforeItChangesNothing) {
    LeaveAt(At(10), 3);
    OfflineManager::OnGoToOffline();
    EXPECT_EQ(DeviceNotifications::Pending().size(), 7u) << "one plan at a time";
    OfflineManager::OnReturnToOnline();
    EXPECT_TRUE(DeviceNotifications::Pending().empty());
    EXPECT_TRUE(GameNotificationsManager::Notifications().empty());
    // The return must leave a file holding an empty array; a missing or empty file would make the
    // parse throw.
    std::ifstream in(dataDir / "notifications.json");
    EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json::array());
    OfflineManager::OnGoToOffline();
    EXPECT_EQ(DeviceNotifications::Pending().size(), 7u) << "planned anew";
}

TEST_F(GameNotificationsTest, TheMultiplierStretchesDelaysWithoutTheTwoHourFloor) {
    LeaveAt(At(10), 3);
    // Clears the seven planned notifications, so that the counts below cover only the pushed ones.
    OfflineManager::OnReturnToOnline();
    LocalNotificationsManager::NotificationsDelayMultiplier = 0.5f;
    // The third argument is a time of day in seconds: 36000 + 6000 = 42000, which is 11:40.
    GameNotificationsManager::PushNotification("Soon", "body", 10 * 3600 + 100 * 60,
                                               0);  // 11:40, 100 min away
    ASSERT_EQ(DeviceNotifications::Pending().size(), 1u);
    EXPECT_EQ(DeviceNotifications::Pending()[0].fireTime, At(10, 50)) << "half of 100 min, under two hours";
    GameNotificationsManager::PushNotification("Past", "body", 9 * 3600, 0);  // a time already gone
    EXPECT_EQ(DeviceNotifications::Pending().size(), 1u) << "a delay that is not positive is skipped";
}

TEST_F(GameNotificationsTest, ANotificationWhoseTimeComesWhileTheGameRunsIsShownAndDropped) {
    // One minute before 19:20 is under the minimum, so the plan starts on the 23rd, the day the
    // clock jumps to next.
    LeaveAt(At(19, 19), 3);
    Engine::Time::SetNow(Base::DateTime::FromCivil(2026, 12, 23, 19, 20, 0));
    // A single frame at exactly the due time is enough to drop the first entry; the other six keep
    // their times.
    loop.Frame();
    const V plan = Plan();
    ASSERT_EQ(plan.size(), 6u);
    EXPECT_EQ(plan.front(), Slot("12-24T15:10", D1));
}

}  // namespace
}  // namespace Vantle::Testing

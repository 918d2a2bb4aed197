/*
 * Plans local notifications when the game goes offline and forgets them when it comes back.
 * CalculateNotifications fills the slots in order: a progress text, a shop text, then a mix of
 * defaults and the first of those two. PushNotification turns each slot into a delay from now,
 * schedules it and keeps it in `notifications`. While that list holds anything no new plan is
 * made, so a clear must come between two departures.
 */
#include "game/notifications/game_notifications_manager.h"

#include <optional>

#include "engine/time/time.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/services/notifications/local_notifications_manager.h"
#include "game/notifications/emoji_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Notifications {

using Managers::GameDataManager;
using Tolvar::Scripts::Systems::LocalNotificationsSystem::LocalNotificationsManager;
using Tolvar::Scripts::Systems::OfflineSystem::OfflineManager;

namespace {
constexpr TimeSpan OneDay = 24 * 3600.0;

/// The progress notification for leaving at `level`, with its suffix, if one applies.
std::optional<NotificationData> ProgressNotification(int level) {
    // The texts must be loaded: the pointer is not checked here, and CalculateNotifications has
    // already returned if it is null.
    const Data::NotificationsData& texts = *GameDataManager::NotificationsData();
    const int r = level % 10;
    const int enemyTarget = GameDataManager::TargetLevelForSpecialEnemySkin();
    const int ropeTarget = GameDataManager::TargetLevelForSpecialRopeSkin();
    auto make = [](const Data::NotificationData& text, const char* emoji) {
        return NotificationData{text.Title(), text.Body() + " " + emoji + "!!!", 0, 0};
    };
    // Both cases need a target ending in 5: for target 25 the text shows at levels 24 and 25,
    // while a target of 30 never matches.
    if ((r == 4 && level + 1 == enemyTarget) || (r == 5 && level == enemyTarget))
        return make(texts.EnemySkinNotification(), EmojiManager::ChipsEmoji);
    // The same pattern for targets ending in 7: target 37 matches at levels 36 and 37.
    if ((r == 6 && level + 1 == ropeTarget) || (r == 7 && level == ropeTarget))
        return make(texts.SpecialRopeNotification(), EmojiManager::BlownEmoji);
    if (r == 0) return make(texts.BossNotification(), EmojiManager::RobotEmoji);
    return std::nullopt;
}
}  // namespace

void GameNotificationsManager::Initialize() {
    // Starting the game is a return too: what the last run planned is cancelled here.
    LocalNotificationsManager::SetUp();
    OfflineManager::OnGoToOffline += &GameNotificationsManager::CalculateNotifications;
    OfflineManager::OnReturnToOnline += &GameNotificationsManager::ClearNotifications;
}

void GameNotificationsManager::CalculateNotifications() {
    if (!notifications.empty() || !GameDataManager::NotificationsData()) return;
    const Data::NotificationsData& texts = *GameDataManager::NotificationsData();
    // Worked out once for the whole plan, so every slot shifts by the same amount and the days
    // stay one apart.
    const TimeSpan extra = CalculateExtraTime();
    std::size_t k = 0;
    std::optional<NotificationData> remembered = ProgressNotification(GameDataManager::CurrentLevel());
    if (remembered) {
        remembered->TimeTarget = TimesForNotifications[0].Span();
        remembered->ExtraTime = extra;
        PushNotification(remembered->Tile, remembered->Body, remembered->TimeTarget, extra);
        // `k` is the next free slot; the shop text takes slot 1 after a progress text, or slot 0
        // without one.
        k = 1;
    }
    if (GameDataManager::CheckNotificationForShop()) {
        const Data::NotificationData& shop = texts.UnlockNewSkinNotification();
        const std::string body = shop.Body() + " " + EmojiManager::HearEyesEmoji + "!!!";
        PushNotification(shop.Title(), body, TimesForNotifications[k].Span(), extra);
        // A progress text keeps its place as the one to repeat; the shop text is repeated only
        // when there is none.
        if (!remembered)
            remembered = NotificationData{shop.Title(), body, TimesForNotifications[k].Span(), extra};
        ++k;
    }
    // The rest alternate default and remembered texts, or rotate through the defaults.
    int n = 0;
    int d = -1;
    for (std::size_t s = k; s < TimesForNotifications.size(); ++s) {
        ++n;
        // With only a progress text, slots 1 to 6 get default 0, progress, default 1, progress,
        // default 2, progress. With nothing remembered, the seven slots take defaults 0, 1, 2, 3,
        // 0, 1, 2.
        if (remembered && n >= 2) {
            PushNotification(remembered->Tile, remembered->Body, TimesForNotifications[s].Span(), extra);
            n = 0;
            continue;
        }
        d = (d + 1) % static_cast<int>(EmojiManager::DefaultEmojis.size());
        // The index wraps at the number of emojis, so there must be at least as many default texts
        // as emojis.
        const Data::NotificationData& text = texts.DefaultNotifications()[static_cast<std::size_t>(d)];
        PushNotification(text.Title(),
                         text.Body() + " " + EmojiManager::DefaultEmojis[static_cast<std::size_t>(d)] + "!!!",
                         TimesForNotifications[s].Span(), extra);
    }
}

void GameNotificationsManager::ClearNotifications() {
    // Emptying the list is also what lets the next departure plan again.
    notifications.clear();
}

TimeSpan GameNotificationsManager::CalculateExtraTime() {
    const Base::DateTime now = Engine::Time::Now();
    const Base::DateTime first = now.Date().AddSeconds(TimesForNotifications[0].Span());
    // The first slot is 19:20. At 17:00 it is 140 minutes off and nothing is added; at 18:00 it is
    // 80 minutes off, and at 20:00 the difference is negative, so both add a day.
    return first - now < LocalNotificationsManager::MinAcceptedFirstNotificationDelayInSeconds ? OneDay : 0;
}

void GameNotificationsManager::PushNotification(const std::string& tittle, const std::string& body,
                                                TimeSpan timeTarget, TimeSpan extraTime) {
    const Base::DateTime now = Engine::Time::Now();
    const Base::DateTime target = now.Date().AddSeconds(timeTarget);
    Notification n;
    n.title = tittle;
    n.body = body;
    // At noon, the slot one day on at 15:10 lies 39 h 10 min from midnight, which gives a delay of
    // 27 h 10 min, or 97800 seconds.
    n.firstDisplayDelay = (target - now) + extraTime;
    notifications.push_back(n);
    LocalNotificationsManager::ScheduleNotification(notifications.back());
}

void GameNotificationsManager::Reset() {
    notifications.clear();
}

}  // namespace Vantle::Scripts::Game::Notifications

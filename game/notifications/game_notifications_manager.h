#pragma once
// The week of notifications planned when the player leaves the game: one a day at fixed times,
// the first texts by the player's progress (a boss level, a special skin ahead, an affordable
// skin), the rest rotating through the default texts. Coming back cancels the plan.
#include <array>
#include <string>
#include <vector>

#include "base/reset_registry.h"
#include "game/notifications/notification.h"

namespace Vantle::Scripts::Game::Notifications {

/// A slot of the week: days after today and the time of day.
struct NotificationTime {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    /// The span from today's midnight.
    TimeSpan Span() const { return ((days * 24.0 + hours) * 60 + minutes) * 60 + seconds; }
};

class GameNotificationsManager {
public:
    /// The seven slots, one a day from today.
    static constexpr std::array<NotificationTime, 7> TimesForNotifications = {{{0, 19, 20, 0},
                                                                               {1, 15, 10, 0},
                                                                               {2, 20, 20, 0},
                                                                               {3, 11, 11, 0},
                                                                               {4, 18, 40, 0},
                                                                               {5, 11, 40, 0},
                                                                               {6, 19, 45, 0}}};

    /// Launch method: plans at every departure and clears at every return.
    static void Initialize();
    /// Plans the week (nothing when a plan is pending).
    static void CalculateNotifications();
    /// Forgets the plan (the device's notifications are cancelled by the framework).
    static void ClearNotifications();
    /// One day when today's first slot is less than two hours away or past, else none.
    static TimeSpan CalculateExtraTime();
    /// Schedules one notification at `timeTarget` from today's midnight, moved on by `extraTime`.
    static void PushNotification(const std::string& tittle, const std::string& body, TimeSpan timeTarget,
                                 TimeSpan extraTime);
    /// The pending plan.
    static const std::vector<Notification>& Notifications() { return notifications; }

    static void Reset();

private:
    static inline std::vector<Notification> notifications;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("GameNotificationsManager", &GameNotificationsManager::Reset);
};

}  // namespace Vantle::Scripts::Game::Notifications

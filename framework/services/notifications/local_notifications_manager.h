#pragma once
// The framework's side of local notifications: the device channel, the hours a notification may
// show (09:00 to 21:59), the two-hour minimum before the first one, and a multiplier that stretches
// or shrinks every delay for testing.
#include "base/date_time.h"
#include "base/reset_registry.h"
#include "engine/scene/component.h"
#include "framework/services/notifications/local_notification.h"

namespace Tolvar::Scripts::Systems::LocalNotificationsSystem {

class LocalNotificationsManager {
public:
    static constexpr const char* DefaultChannelId = "default_channel";
    static constexpr const char* DefaultChannelName = "Default Channel";
    static constexpr const char* DefaultChannelDescription = "Generic notifications";
    static constexpr int DefaultChannelImportance = 4;
    static constexpr const char* SmallIcon = "small";
    static constexpr const char* LargeIcon = "large";
    static constexpr double MinAcceptedFirstNotificationDelayInSeconds = 7200;
    static constexpr int MinAcceptableHour = 9;
    static constexpr int MaxAcceptableHour = 21;

    /// Stretches (above 1) or shrinks every delay; 1 at start.
    static inline float NotificationsDelayMultiplier = 1;
    static bool IsNotificationsDelayMultiplierUsed() { return NotificationsDelayMultiplier != 1; }

    /// First use: cancels what an earlier run left pending, cancels again at every return, and
    /// registers the channel. Later calls do nothing.
    static void SetUp();
    /// Schedules `notification` and its repeats, each moved into the allowed hours. A first delay
    /// of zero or less schedules nothing.
    static void ScheduleNotification(const ILocalNotification& notification);
    /// Cancels every scheduled and shown notification.
    static void CancelAllNotifications();
    /// Registers "default_channel".
    static void SetupChannel();
    /// `time` moved into 09:00 to 21:59: an early hour to 09 the same day, a late one to 09 the next.
    static Vantle::Base::DateTime ClampNotificationDisplayTime(Vantle::Base::DateTime time);
    /// Logs the schedule of one display.
    static void LogNotification(const ILocalNotification& notification, Vantle::Base::DateTime time);
    /// Hands one display to the device.
    static void ScheduleAndroidNotification(const std::string& title, const std::string& body,
                                            Vantle::Base::DateTime time);

    static void Reset();

private:
    static inline bool isSetUp = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("LocalNotificationsManager", &LocalNotificationsManager::Reset);
};

/// Shows the device's notifications whose time passes while the game runs.
class LocalNotificationsManagerBehaviour final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(LocalNotificationsManagerBehaviour)
protected:
    void Update() override;
};

}  // namespace Tolvar::Scripts::Systems::LocalNotificationsSystem

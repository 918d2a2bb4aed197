/*
 * Schedules device notifications and moves their display times into the acceptable hours of the
 * day. ScheduleNotification calls SetUp itself, and SetUp does its work once until Reset: it opens
 * the store, cancels old notifications, registers the channel and creates the behaviour that
 * passes the current time to the device. The delay multiplier is shared static state that scales
 * both the first delay and the repeats.
 */
#include "framework/services/notifications/local_notifications_manager.h"

#include "base/log.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/offline/offline_manager.h"
#include "platform/files/data_folder.h"
#include "platform/notifications/device_notifications.h"

namespace Tolvar::Scripts::Systems::LocalNotificationsSystem {

using Vantle::Base::DateTime;
using Vantle::Platform::DeviceNotifications;

void LocalNotificationsManager::SetUp() {
    if (isSetUp) return;
    isSetUp = true;
    // Overwrites a multiplier chosen before the first SetUp, so set it afterwards.
    NotificationsDelayMultiplier = 1;
    DeviceNotifications::Open(
        Vantle::Platform::DataFolder::File(Vantle::Platform::DataFolder::NotificationsFileName));
    // Finished before the first notification is sent, even when ScheduleNotification triggered
    // this setup, so the new one survives.
    CancelAllNotifications();
    OfflineSystem::OfflineManager::OnReturnToOnline += &LocalNotificationsManager::CancelAllNotifications;
    SetupChannel();
    TolvarCore::InitializeManagerBehaviour<LocalNotificationsManagerBehaviour>();
}

void LocalNotificationsManager::ScheduleNotification(const ILocalNotification& notification) {
    SetUp();
    // A zero or negative first delay schedules nothing at all, repeats included.
    if (notification.FirstDisplayDelay() <= 0) return;
    double delay = notification.FirstDisplayDelay();
    double repeat = notification.RepeatDelay();
    if (IsNotificationsDelayMultiplierUsed()) {
        delay *= NotificationsDelayMultiplier;
        repeat *= NotificationsDelayMultiplier;
    }
    const DateTime now = Vantle::Engine::Time::Now();
    // The minimum raises only the first delay, and only while the multiplier is not in use, so
    // scaled delays can be shorter than it. The repeat delay has no minimum.
    DateTime time =
        delay < MinAcceptedFirstNotificationDelayInSeconds && !IsNotificationsDelayMultiplierUsed()
            ? now.AddSeconds(MinAcceptedFirstNotificationDelayInSeconds)
            : now.AddSeconds(delay);
    // RepeatTimes counts the displays after the first: 0 sends one notification, 2 sends three, a
    // negative number none.
    for (int i = 0; i <= notification.RepeatTimes(); ++i) {
        time = ClampNotificationDisplayTime(time);
        LogNotification(notification, time);
        ScheduleAndroidNotification(notification.Title(), notification.Body(), time);
        // Counts from the clamped time, so a shift carries on: a first display moved from 23:30 to
        // 09:30 with a 24-hour repeat comes at 09:30 on the following days too.
        time = time.AddSeconds(repeat);
    }
}

void LocalNotificationsManager::CancelAllNotifications() {
    Vantle::Base::Log::Info("Cancel all notifications");
    DeviceNotifications::CancelAll();
}

void LocalNotificationsManager::SetupChannel() {
    DeviceNotifications::RegisterChannel(
        {DefaultChannelId, DefaultChannelName, DefaultChannelDescription, DefaultChannelImportance});
}

DateTime LocalNotificationsManager::ClampNotificationDisplayTime(DateTime time) {
    // Adds whole hours and keeps the minutes: 07:40 becomes 09:40 on the same day, and 22:15 moves
    // 11 hours to 09:15 on the next.
    if (time.Hour() < MinAcceptableHour) time = time.AddSeconds((MinAcceptableHour - time.Hour()) * 3600.0);
    // Past 21:59 it waits for 09 of the next day: 24 + 9 - hour hours on.
    if (time.Hour() > MaxAcceptableHour)
        time = time.AddSeconds((24 + MinAcceptableHour - time.Hour()) * 3600.0);
    return time;
}

void LocalNotificationsManager::LogNotification(const ILocalNotification& notification, DateTime time) {
    Vantle::Base::Log::Info("Schedule Notification:\nTitle: " + notification.Title() +
                            "\nNotification Display Time: " + DeviceNotifications::FormatTime(time));
}

void LocalNotificationsManager::ScheduleAndroidNotification(const std::string& title, const std::string& body,
                                                            DateTime time) {
    DeviceNotifications::Send({title, body, SmallIcon, LargeIcon, time, DefaultChannelId});
}

void LocalNotificationsManager::Reset() {
    isSetUp = false;
    NotificationsDelayMultiplier = 1;
}

// Uses the same clock that ScheduleNotification counts its delays from, so due times and current
// time stay comparable.
void LocalNotificationsManagerBehaviour::Update() {
    DeviceNotifications::Update(Vantle::Engine::Time::Now());
}

}  // namespace Tolvar::Scripts::Systems::LocalNotificationsSystem

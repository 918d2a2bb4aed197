#pragma once
// The operating system's local notifications on this machine: channels, a pending list kept in
// notifications.json in the data folder (an array of {"title", "body", "fire_at", "channel",
// "small_icon", "large_icon"}, fire_at in local time as YYYY-MM-DDTHH:MM:SS), cancelling, and a log
// line for each notification whose time passes while the game runs. Written here because no Debian
// package keeps a phone's pending notifications.
#include <filesystem>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace Vantle::Platform {

/// A notification channel as the device registers it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 4: high.
    int importance = 3;
};

/// One scheduled notification.
struct DeviceNotification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    Base::DateTime fireTime;
    std::string channel;
};

class DeviceNotifications {
public:
    /// Keeps the pending list in `file` (empty: in memory only) and reads what is pending there.
    static void Open(std::filesystem::path file);
    static void RegisterChannel(const NotificationChannel& channel);
    /// Schedules `notification`; a notification on a channel never registered is refused and logged.
    static void Send(const DeviceNotification& notification);
    /// Cancels every scheduled and shown notification.
    static void CancelAll();
    /// Shows (logs and drops) the pending notifications whose time is at or before `now`.
    static void Update(Base::DateTime now);

    static const std::vector<DeviceNotification>& Pending();
    static const std::vector<NotificationChannel>& Channels();
    /// The text form of a fire time: local time, YYYY-MM-DDTHH:MM:SS.
    static std::string FormatTime(Base::DateTime time);

    static void Reset();

private:
    static void Save();
};

}  // namespace Vantle::Platform

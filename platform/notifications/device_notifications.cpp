/*
 * Keeps the channels and the pending notifications in one process-wide state and mirrors the
 * pending list to a JSON file. Open loads that list; Send, CancelAll and Update change it in
 * memory and then have Save rewrite the whole file. Channels are never saved, so each run must
 * register them before it can send.
 */
#include "platform/notifications/device_notifications.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <system_error>

#include "base/log.h"
#include "base/reset_registry.h"
#include "base/trace.h"
#include "platform/files/atomic_file.h"

namespace Vantle::Platform {
namespace {

struct NotificationsState {
    std::filesystem::path file;
    std::vector<NotificationChannel> channels;
    std::vector<DeviceNotification> pending;
};

NotificationsState& NotificationsS() {
    static NotificationsState state;
    return state;
}

bool HasChannel(const std::string& id) {
    for (const auto& c : NotificationsS().channels)
        if (c.id == id) return true;
    return false;
}

}  // namespace

std::string DeviceNotifications::FormatTime(Base::DateTime time) {
    // The date takes 10 characters, the T one and the time 8, which makes 19; whatever follows is
    // cut off.
    return time.ToIso8601().substr(0, 19);
}

void DeviceNotifications::Open(std::filesystem::path file) {
    NotificationsState& s = NotificationsS();
    s.file = std::move(file);
    s.pending.clear();
    // No file yet is the normal first start and leaves the list empty.
    if (s.file.empty() || !std::filesystem::exists(s.file)) return;
    try {
        std::ifstream in(s.file);
        for (const auto& n : nlohmann::json::parse(in)) {
            const auto time = Base::DateTime::Parse(n.at("fire_at").get<std::string>());
            // Thrown into the catch below, so a bad time is handled like broken JSON or a missing
            // field: one bad entry rejects the whole file.
            if (!time)
                throw std::runtime_error("fire_at \"" + n.at("fire_at").get<std::string>() +
                                         "\" is not a time");
            s.pending.push_back({n.at("title"), n.at("body"), n.at("small_icon"), n.at("large_icon"), *time,
                                 n.at("channel")});
        }
    } catch (const std::exception& e) {
        // What cannot be read is moved aside, never overwritten.
        s.pending.clear();
        std::filesystem::path aside = s.file;
        aside += ".damaged";
        std::error_code ignored;
        // The stream went out of scope with the try block, so the file is no longer open here.
        std::filesystem::rename(s.file, aside, ignored);
        Base::Log::Warning(s.file.string() + ": unreadable pending notifications (" + e.what() +
                           "), moved to " + aside.string());
    }
}

void DeviceNotifications::RegisterChannel(const NotificationChannel& channel) {
    NotificationsState& s = NotificationsS();
    for (auto& c : s.channels)
        if (c.id == channel.id) {
            // Registering an id again replaces the channel in place, which keeps ids unique and
            // the order stable, and logs nothing.
            c = channel;
            return;
        }
    s.channels.push_back(channel);
    Base::Log::Info("Notification channel \"" + channel.id + "\" registered: " + channel.name +
                    ", importance " + std::to_string(channel.importance));
}

void DeviceNotifications::Send(const DeviceNotification& notification) {
    // Only new notifications are checked; those loaded by Open are kept whatever their channel.
    if (!HasChannel(notification.channel)) {
        Base::Log::Warning("Notification \"" + notification.title + "\" refused: no channel \"" +
                           notification.channel + "\" is registered");
        return;
    }
    NotificationsS().pending.push_back(notification);
    Save();
    Base::Trace::Write("notification_scheduled",
                       {{"title", notification.title}, {"fire_at", FormatTime(notification.fireTime)}});
}

void DeviceNotifications::CancelAll() {
    NotificationsS().pending.clear();
    Save();
    Base::Trace::Write("notifications_cancelled");
}

void DeviceNotifications::Update(Base::DateTime now) {
    NotificationsState& s = NotificationsS();
    bool changed = false;
    // erase returns the next element, so the iterator advances only when an entry stays. At 10:00,
    // entries for 09:00 and 10:00 are shown and dropped, and one for 10:01 waits.
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->fireTime > now) {
            ++it;
            continue;
        }
        Base::Log::Info("Notification shown at " + FormatTime(now) + ": " + it->title + " - " + it->body);
        Base::Trace::Write("notification_shown",
                           {{"title", it->title}, {"fire_at", FormatTime(it->fireTime)}});
        it = s.pending.erase(it);
        changed = true;
    }
    // One write covers all the entries dropped, and a call that finds nothing due leaves the file
    // alone.
    if (changed) Save();
}

const std::vector<DeviceNotification>& DeviceNotifications::Pending() {
    return NotificationsS().pending;
}

const std::vector<NotificationChannel>& DeviceNotifications::Channels() {
    return NotificationsS().channels;
}

void DeviceNotifications::Save() {
    const NotificationsState& s = NotificationsS();
    if (s.file.empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Open reads these keys with at(), so all six must be written under the same names.
    for (const auto& n : s.pending)
        list.push_back({{"title", n.title},
                        {"body", n.body},
                        {"fire_at", FormatTime(n.fireTime)},
                        {"channel", n.channel},
                        {"small_icon", n.smallIcon},
                        {"large_icon", n.largeIcon}});
    std::string error;
    // A failed write loses nothing in memory, and the next Save writes the full list again.
    if (!WriteFileAtomically(s.file, list.dump(2) + "\n", error))
        Base::Log::Warning(error + "; the pending list stays in memory");
}

void DeviceNotifications::Reset() {
    // This also forgets the file path, so nothing is written until the next Open; the file on disk
    // stays as it is.
    NotificationsS() = NotificationsState{};
}

namespace {
[[maybe_unused]] const bool notificationsResetJoined =
    Base::ResetRegistry::Join("DeviceNotifications", &DeviceNotifications::Reset);
}  // namespace

}  // namespace Vantle::Platform

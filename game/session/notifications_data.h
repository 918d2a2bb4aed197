#pragma once
#include <string>
#include <vector>

#include "engine/reflection/asset.h"

namespace Vantle::Scripts::Game::Data {

/// The title and body of one local notification.
struct NotificationData {
    std::string title;
    std::string body;

    /// The notification's title.
    const std::string& Title() const { return title; }
    /// The notification's text.
    const std::string& Body() const { return body; }

    static void Describe(Engine::TypeBuilder<NotificationData>& t);
};

/// Texts of the local notifications that call the player back ("Notifications Data").
class NotificationsData : public Engine::Asset {
    VANTLE_ASSET(NotificationsData)
public:
    /// The minimum of default texts the planner rotates through.
    static constexpr std::size_t MinDefaultNotifications = 4;

    /// A common or rare skin is affordable.
    NotificationData unlockNewSkinNotification;
    /// A special enemy skin is offered tomorrow or today.
    NotificationData enemySkinNotification;
    /// A special rope skin is offered tomorrow or today.
    NotificationData specialRopeNotification;
    /// The next level is a boss fight.
    NotificationData bossNotification;
    /// At least four; the first four are used.
    std::vector<NotificationData> defaultNotifications;

    /// Read-only views of the fields above, as the notification planner uses them.
    const NotificationData& UnlockNewSkinNotification() const { return unlockNewSkinNotification; }
    /// See `enemySkinNotification`.
    const NotificationData& EnemySkinNotification() const { return enemySkinNotification; }
    /// See `specialRopeNotification`.
    const NotificationData& SpecialRopeNotification() const { return specialRopeNotification; }
    /// See `bossNotification`.
    const NotificationData& BossNotification() const { return bossNotification; }
    /// See `defaultNotifications`.
    const std::vector<NotificationData>& DefaultNotifications() const { return defaultNotifications; }

    static void Describe(Engine::TypeBuilder<NotificationsData>& t);
};

}  // namespace Vantle::Scripts::Game::Data

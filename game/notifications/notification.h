#pragma once
#include <string>

#include "framework/services/notifications/local_notification.h"

namespace Vantle::Scripts::Game::Notifications {

using Tolvar::Scripts::Systems::LocalNotificationsSystem::TimeSpan;

/// One notification of the week's plan.
class Notification final : public Tolvar::Scripts::Systems::LocalNotificationsSystem::ILocalNotification {
public:
    const std::string& Title() const override { return title; }
    const std::string& Body() const override { return body; }
    int RepeatTimes() const override { return repeatTimes; }
    TimeSpan RepeatDelay() const override { return repeatDelay; }
    TimeSpan FirstDisplayDelay() const override { return firstDisplayDelay; }

    std::string title;
    std::string body;
    int repeatTimes = 0;
    TimeSpan repeatDelay = 0;
    TimeSpan firstDisplayDelay = 0;
};

/// The first progress notification of a plan, remembered to be repeated on later days.
struct NotificationData {
    std::string Tile;
    std::string Body;
    TimeSpan TimeTarget = 0;
    TimeSpan ExtraTime = 0;
};

}  // namespace Vantle::Scripts::Game::Notifications

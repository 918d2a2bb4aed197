#pragma once
#include <string>

namespace Tolvar::Scripts::Systems::LocalNotificationsSystem {

/// A span of time in seconds.
using TimeSpan = double;

/// A notification to schedule: its texts, its first display delay from now, and how often and how
/// far apart it repeats.
class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Body() const = 0;
    virtual int RepeatTimes() const = 0;
    virtual TimeSpan RepeatDelay() const = 0;
    virtual TimeSpan FirstDisplayDelay() const = 0;
};

}  // namespace Tolvar::Scripts::Systems::LocalNotificationsSystem

#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "base/reset_registry.h"
#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

class AnalyticsSettings;

/// Hands each event to every service whose marker interface the event's type derives from. A
/// service subscribes when it is ready; events sent before that do not reach it (no queue). Main
/// thread only.
class AnalyticsManager {
public:
    /// Launch method: loads the settings.
    static void Initialize();

    /// Sends `data` to the subscribers of each marker it derives from, then logs it in debug mode.
    static void SendEvent(const IAnalyticsEvent& data);
    /// Adds a subscriber for the marker `T` (`IAppMetricaEvent` ...), after those already there.
    template <typename T>
    static void Subscribe(std::function<void(const T&)> subscriber) {
        subscribers[std::type_index(typeid(T))].push_back(
            [subscriber = std::move(subscriber)](const IAnalyticsEvent& e) {
                subscriber(dynamic_cast<const T&>(e));
            });
    }
    /// Whether `T` has a subscriber.
    template <typename T>
    static bool HasSubscribers() {
        auto it = subscribers.find(std::type_index(typeid(T)));
        return it != subscribers.end() && !it->second.empty();
    }
    /// Writes the event to the log: name, the services it is marked for, its parameters.
    static void DebugEvent(const IAnalyticsEvent& data);
    /// The text `DebugEvent` logs.
    static std::string DebugText(const IAnalyticsEvent& data);

    static void Reset();

private:
    using Subscriber = std::function<void(const IAnalyticsEvent&)>;
    static inline std::map<std::type_index, std::vector<Subscriber>> subscribers;
    static inline const AnalyticsSettings* settings = nullptr;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("AnalyticsManager", &AnalyticsManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem

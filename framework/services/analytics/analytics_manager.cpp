/*
 * Routes each analytics event to the subscribers of every service marker its type derives from.
 * SendEvent walks a fixed marker table, tests the event against each entry, calls what is stored
 * under that marker's type and finally logs the event in debug mode. Subscribers and settings are
 * static state that Reset empties; delivery works without settings, the debug log does not.
 */
#include "framework/services/analytics/analytics_manager.h"

#include <array>
#include <charconv>

#include "base/float_chars.h"
#include "base/log.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/services/analytics/analytics_settings.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {
namespace {

/// The service markers in the order an event is delivered and listed.
struct Marker {
    // Must be the same typeid that Subscribe uses as its key, or the lookup in SendEvent finds
    // nothing.
    std::type_index type;
    const char* name;
    bool (*implementedBy)(const IAnalyticsEvent&);
};

template <typename T>
bool Implements(const IAnalyticsEvent& e) {
    // The pointer form gives null for an event without the marker, where the reference form would
    // throw.
    return dynamic_cast<const T*>(&e) != nullptr;
}

const std::array<Marker, 4>& Markers() {
    // Only markers in this table are ever delivered: a subscriber for IFirebaseParameterlessEvent,
    // for example, would not be called.
    static const std::array<Marker, 4> markers = {{
        {typeid(IAppMetricaEvent), "AppMetrica", &Implements<IAppMetricaEvent>},
        {typeid(IAppsFlyerEvent), "AppsFlyer", &Implements<IAppsFlyerEvent>},
        {typeid(IFirebaseEvent), "Firebase", &Implements<IFirebaseEvent>},
        {typeid(IFacebookEvent), "Facebook", &Implements<IFacebookEvent>},
    }};
    return markers;
}

}  // namespace

std::string ToText(const AnalyticsValue& value) {
    // std::visit passes the exact alternative held, so a bool takes its own overload and gives
    // "true", not "1".
    struct {
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buffer[32];
            auto r = Vantle::FloatToChars(buffer, buffer + sizeof buffer, v);
            return std::string(buffer, r.ptr);
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    } text;
    return std::visit(text, value);
}

void AnalyticsManager::Initialize() {
    settings = &RequireAsset<AnalyticsSettings>("Analytics System/Settings");
}

void AnalyticsManager::SendEvent(const IAnalyticsEvent& data) {
    for (const Marker& marker : Markers()) {
        if (!marker.implementedBy(data)) continue;
        // Looked up anew for each marker, so a subscription made while one marker is being served
        // already counts for a later marker of the same event.
        auto it = subscribers.find(marker.type);
        if (it == subscribers.end()) continue;
        // A copy: a subscriber may subscribe another service while it runs.
        const std::vector<Subscriber> list = it->second;
        for (const Subscriber& s : list) s(data);
    }
    if (settings && settings->debugMode && Vantle::Base::Log::Enabled()) DebugEvent(data);
}

std::string AnalyticsManager::DebugText(const IAnalyticsEvent& data) {
    std::string text = "Analytics Event Name: " + data.GetEventName() + "\nType(s):";
    std::string types;
    for (const Marker& marker : Markers())
        if (marker.implementedBy(data)) types += std::string(" ") + marker.name + ",";
    // Each name was added as " Name,", so " AppMetrica, Firebase," loses its last comma here. The
    // check matters because pop_back on an empty string is undefined.
    if (!types.empty()) types.pop_back();
    text += types + "\nParameters:\n";
    for (const auto& [key, value] : data.GetEventParameters())
        text += "[" + key + "]: " + ToText(value) + "\n";
    return text;
}

void AnalyticsManager::DebugEvent(const IAnalyticsEvent& data) {
    Vantle::Base::Log::Info(DebugText(data));
}

void AnalyticsManager::Reset() {
    subscribers.clear();
    settings = nullptr;
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem

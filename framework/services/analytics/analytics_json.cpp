/*
 * Turns an event's parameter list into one JSON object, either keeping each value's kind or
 * writing it as text. Keys stay in the event's order, and a repeated key keeps its first place but
 * takes the last value.
 */
#include "framework/services/analytics/analytics_json.h"

#include <string>

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
    // Starting from object() makes an empty list give {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // A float goes as the shortest decimal that reads back as it (0.0004, not 0.000399999989).
        if (const float* f = std::get_if<float>(&value))
            out[key] = std::stod(ToText(*f));
        else
            std::visit([&out, &k = key](const auto& v) { out[k] = v; }, value);
    }
    return out;
}

nlohmann::ordered_json ToTextJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) out[key] = ToText(value);
    return out;
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem

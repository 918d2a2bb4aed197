#pragma once
// Event parameters as the services' files write them.
#include <nlohmann/json.hpp>

#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// The parameters as one JSON object, values keeping their kinds.
nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters);
/// The parameters as one JSON object of strings (each value's text form).
nlohmann::ordered_json ToTextJson(const AnalyticsParameters& parameters);

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem

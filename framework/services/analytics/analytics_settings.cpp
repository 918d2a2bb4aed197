/*
 * Describes the analytics settings to the engine's reflection, pairing each text name with the
 * member that holds its value.
 */
#include "framework/services/analytics/analytics_settings.h"

#include "engine/reflection/type_builder.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

void AnalyticsSettings::Describe(Vantle::Engine::TypeBuilder<AnalyticsSettings>& t) {
    t.Field("debugMode", &AnalyticsSettings::debugMode)
        .Field("appsFlyerDevKey", &AnalyticsSettings::appsFlyerDevKey);
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem

// Fields of the framework's settings assets, as authored in content.
#include "engine/reflection/type_builder.h"
#include "framework/core/currency/game_currency_settings.h"
#include "framework/core/debugging/debugging_settings.h"
#include "framework/core/graphics/graphics_quality_settings.h"
#include "framework/core/offline/offline_settings.h"
#include "framework/core/pooling/pooling_settings.h"

namespace Tolvar::Scripts::Systems {

// Qualified with its subsystem namespace because the definitions here sit in the enclosing one;
// after the qualified name, the parameter list is looked up in class scope, so CurrencyDisplayStep
// needs no prefix there.
void GameCurrencySystem::CurrencyDisplayStep::Describe(Vantle::Engine::TypeBuilder<CurrencyDisplayStep>& t) {
    t.Field("threshold", &CurrencyDisplayStep::threshold).Field("suffix", &CurrencyDisplayStep::suffix);
}

void GameCurrencySystem::GameCurrencySettings::Describe(
    Vantle::Engine::TypeBuilder<GameCurrencySettings>& t) {
    t.Field("displaySteps", &GameCurrencySettings::displaySteps);
}

void DebuggingSystem::DebuggingSettings::Describe(Vantle::Engine::TypeBuilder<DebuggingSettings>& t) {
    t.Field("logsEnabled", &DebuggingSettings::logsEnabled);
}

void GraphicsSystem::GraphicsQualitySettings::Describe(
    Vantle::Engine::TypeBuilder<GraphicsQualitySettings>& t) {
    // Each call takes the field's name as a string, separate from the member pointer, so renaming
    // a member in code leaves the registered name, spelled memoryTreshold here, as it was.
    t.Field("memoryTreshold", &GraphicsQualitySettings::memoryTreshold)
        .Field("targetFrameRate", &GraphicsQualitySettings::targetFrameRate)
        .Field("qualityLevel", &GraphicsQualitySettings::qualityLevel)
        .Field("resolutionScale", &GraphicsQualitySettings::resolutionScale)
        .Field("additionalSettings", &GraphicsQualitySettings::additionalSettings);
}

void OfflineSystem::OfflineSettings::Describe(Vantle::Engine::TypeBuilder<OfflineSettings>& t) {
    t.Field("minDeltaSeconds", &OfflineSettings::minDeltaSeconds)
        .Field("maxDeltaSeconds", &OfflineSettings::maxDeltaSeconds);
}

void PoolingSystem::PoolSettings::Describe(Vantle::Engine::TypeBuilder<PoolSettings>& t) {
    // The member initializer starts amount at 0, so an entry whose amount is never set asks for no
    // copies.
    t.Field("original", &PoolSettings::original).Field("amount", &PoolSettings::amount);
}

void PoolingSystem::PoolingSettings::Describe(Vantle::Engine::TypeBuilder<PoolingSettings>& t) {
    // The whole vector is one field; the names inside its elements come from
    // PoolSettings::Describe above.
    t.Field("poolsSettings", &PoolingSettings::poolsSettings);
}

}  // namespace Tolvar::Scripts::Systems

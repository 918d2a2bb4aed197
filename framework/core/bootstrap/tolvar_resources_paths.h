/*
 * Keeps the resource paths as constants in one place. The compiler cannot check them against the
 * content, so an asset that is moved or renamed there must be changed here too.
 */
#pragma once

namespace Tolvar::Scripts {

/// Resource paths under which the managers find their settings assets and templates.
struct TolvarResourcesPaths {
    static constexpr const char* TolvarSettings = "Tolvar Settings";
    static constexpr const char* PoolingSettings = "Pooling System/Settings";
    // GameCurrencyManager::Initialize passes this to RequireAsset, so a missing asset stops the
    // launch.
    static constexpr const char* GameCurrencySettings = "Game Currency System/Settings";
    static constexpr const char* OfflineSettings = "Offline System/Settings";
    static constexpr const char* AdvertisingSettings = "Advertising System/Settings";
    static constexpr const char* AnalyticsSettings = "Analytics System/Settings";
    static constexpr const char* GameFadeUI = "Game Fade System/Game Fade UI";
    static constexpr const char* GameFadeSettings = "Game Fade System/Settings";
    static constexpr const char* StoreReviewSettings = "Store Review System/Settings";
    // Has no closing "/Settings" part, unlike most settings paths here; RenderPipelineProfiles
    // extends the same prefix.
    static constexpr const char* GraphicsSettings = "Graphics System";
    static constexpr const char* UpgradeSystemSettings = "Upgrades System/Settings";
    static constexpr const char* Ranks = "Ranking System";
    static constexpr const char* ScreenshotsSettings = "Creative System/Screenshots Settings";
    static constexpr const char* UITemplate = "UI/UI Template";
    static constexpr const char* UpgradeButton = "UI/Upgrade Button";
    static constexpr const char* RenderPipelineProfiles = "Graphics System/Render Pipelines";
};

}  // namespace Tolvar::Scripts

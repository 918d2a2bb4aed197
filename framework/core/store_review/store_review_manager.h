#pragma once
#include <string>

#include "base/reset_registry.h"
#include "engine/reflection/asset.h"

namespace Tolvar::Scripts::Systems::StoreReviewSystem {

/// Settings of the store review service ("Store Review System/Settings").
class StoreReviewSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(StoreReviewSettings)
public:
    /// Hours between two review requests (kept for the framework's other games; nothing reads it).
    float minIntervalInHoursBetweenRequests = 0;
    /// The game's page in the app store (an http or https address).
    std::string appStoreLink;

    float MinIntervalInHoursBetweenRequests() const { return minIntervalInHoursBetweenRequests; }
    const std::string& AppStoreLink() const { return appStoreLink; }

    static void Describe(Vantle::Engine::TypeBuilder<StoreReviewSettings>& t);
};

/// The framework's store review service: opens the game's store page.
class StoreReviewManager {
public:
    /// The resource path of the settings.
    static constexpr const char* SettingsPath = "Store Review System/Settings";

    /// Loads the settings; run once at launch.
    static void Initialize();
    /// Opens the store page in the system's browser or store app.
    static void RequestStoreReviewFromLink();
    /// The in-app review dialog; this platform has none, so nothing happens.
    static void RequestStoreReviewFromPopup() {}
    /// The settings, or null before the launch.
    static const StoreReviewSettings* Settings() { return settings; }

    /// Back to the state of a fresh process (shutdown and tests).
    static void Reset() { settings = nullptr; }

private:
    static inline const StoreReviewSettings* settings = nullptr;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("StoreReviewManager", &StoreReviewManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::StoreReviewSystem

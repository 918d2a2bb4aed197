#pragma once
// Save keys of the framework's modules. Types and load defaults are noted on each key; the owners load
// them with those defaults.
#include <string_view>

namespace Tolvar::Scripts::Systems::SaveSystem {

/// The framework's save keys: all begin with "TV_", except the purchase count and the consent marker.
struct TolvarSaveKeys {
    /// bool, default false: the sound switch.
    static constexpr std::string_view IsMuted = "TV_M";
    /// bool, default true: the vibration switch.
    static constexpr std::string_view IsVibrationOn = "TV_V";
    /// float, default 0: the money amount.
    static constexpr std::string_view CurrencyAmount = "TV_CA";
    /// double, default the current time (date-time ticks / 10,000,000): offline tracking.
    static constexpr std::string_view LastTimeOnline = "TV_LTO";
    /// double, default the current time (as above): offline earnings.
    static constexpr std::string_view LastTimeOnlineEarnings = "TV_LTOE";
    /// int, default 0: the score module.
    static constexpr std::string_view Score = "TV_S";
    /// int, default 0: the score module.
    static constexpr std::string_view Highscore = "TV_H";
    /// int, default 0: the ranking module.
    static constexpr std::string_view CurrentRankIndex = "TV_CRI";
    /// int, default 0: the ranking module.
    static constexpr std::string_view CurrentRankPoints = "TV_CRP";
    /// int, default 0, followed by the upgrade id: an upgrade's level.
    static constexpr std::string_view UpgradePrefix = "TV_UP_";
    /// bool, default the upgrade's authored locked flag, followed by the upgrade id.
    static constexpr std::string_view UpgradeLockedStatePrefix = "TV_UPLS_";
    /// Declared for the store review; never read or written.
    static constexpr std::string_view LastStoreReviewDisplayTime = "TV_LSRDT";
    /// bool, only its presence is tested: the advertising module has run before.
    static constexpr std::string_view IsFirstLaunchSaveKey = "TV_IFL";
    /// int, default 0: count of watched ads.
    static constexpr std::string_view AdsWatchCounterSaveKey = "TV_AWC";
    /// int, default 0: running count of purchases.
    static constexpr std::string_view QuantitySaveKey = "TVTQ";
    /// bool, only its presence is tested: the player accepted the advertising consent dialog.
    static constexpr std::string_view UserConsent = "UserConsent";
};

}  // namespace Tolvar::Scripts::Systems::SaveSystem

#pragma once
// Save keys of the game's own data. Each key equals its constant's name; the framework's own keys
// (beginning with "TV_") are in framework/core/save/tolvar_save_keys.h.
#include <string_view>

#include "framework/core/save/shared_save_keys.h"

namespace Vantle::Scripts::Game::Managers {

/// The game's save keys. Per-skin keys ("Opened" / "Unlocked" + asset name) are built by the skins.
struct SaveKeys {
    using Shared = Tolvar::Scripts::Systems::SaveSystem::SharedSaveKeys;

    /// int, default 1: the level the player is on (1-based, unbounded).
    static constexpr std::string_view CurrentLevel = "CurrentLevel";
    /// int, default 0: 0-based index of the location of that level.
    static constexpr std::string_view CurrentLocationIndex = "CurrentLocationIndex";
    /// int, default 0: selected hand skin (index into the sorted skin list).
    static constexpr std::string_view CurrentSkinIndex = "CurrentSkinIndex";
    /// bool, default false: no common or rare skin is still locked.
    static constexpr std::string_view AllSkinsOpened = "AllSkinsOpened";
    /// int, default 0: shop visits since the last reset.
    static constexpr std::string_view OpenShopCounter = "OpenShopCounter";
    /// int, default 0: number of level starts ever.
    static constexpr std::string_view TotalNumberOfGames = "TotalNumberOfGames";
    /// bool, default false: the no-ads purchase is owned.
    static constexpr std::string_view IsNoAdsActivated = Shared::IsNoAdsActivated;
    /// Declared, never stored: the revive count lives only for one level.
    static constexpr std::string_view ReviveCount = "ReviveCount";
    /// DateTime, default DateTime::MinValue(): the rate-us popup was last closed without a rating.
    static constexpr std::string_view LastTimeRateUsFiveStarsDate = "LastTimeRateUsFiveStarsDate";
    /// bool, default true: the rate-us popup may still be offered.
    static constexpr std::string_view CanShowRateUs = "CanShowRateUs";
    /// bool, default false: the rate-us popup was answered at least once.
    static constexpr std::string_view RateUsShowed = "RateUsShowed";
    /// bool, default false: the gas-bottle tutorial was shown.
    static constexpr std::string_view PropaneTutorialActivated = "PropaneTutorialActivated";
    /// bool, default false: the box tutorial was shown.
    static constexpr std::string_view BoxTutorialActivated = "BoxTutorialActivated";
    /// int, default 5: next level that offers a special enemy skin.
    static constexpr std::string_view TargetLevelForSpecialEnemySkin = "TargetLevelForSpecialEnemySkin";
    /// int, default -2: active special enemy skin; -1 none; -2 never initialised.
    static constexpr std::string_view CurrentSpecialEnemySkinIndex = "CurrentSpecialEnemySkinIndex";
    /// int, default 7: next level that offers a special rope skin.
    static constexpr std::string_view TargetLevelForSpecialRopeSkin = "TargetLevelForSpecialRopeSkin";
    /// int, default -2: active special rope skin; -1 none; -2 never initialised.
    static constexpr std::string_view CurrentSpecialRopeSkinIndex = "CurrentSpecialRopeSkinIndex";
    /// DateTime, default the current time: the first launch.
    static constexpr std::string_view FirstTimeLaunchGame = Shared::FirstTimeLaunchGame;
    /// int, default 0: accumulated play time in seconds.
    static constexpr std::string_view TotalPlayGameTime = "TotalPlayGameTime";
    /// bool, default false: the 500-second play-time event was sent.
    static constexpr std::string_view Playtime500EventActivated = "Playtime500EventActivated";
    /// bool, default false: the 800-second play-time event was sent.
    static constexpr std::string_view Playtime800EventActivated = "Playtime800EventActivated";
    /// bool, default false: the 1100-second play-time event was sent.
    static constexpr std::string_view Playtime1100EventActivated = "Playtime1100EventActivated";
    /// CurrentGamePlayProgress record or none, default none: the level being played.
    static constexpr std::string_view CurrentGamePlayProgress = "CurrentGamePlayProgress";
};

}  // namespace Vantle::Scripts::Game::Managers

#pragma once
// Everything about the player that outlives a level, and the game data loaded once per launch.
#include <array>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/reset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "framework/services/purchase/purchase_settings.h"
#include "game/session/debug_events.h"
#include "game/session/game_assets.h"
#include "game/session/hands_data.h"
#include "game/session/location_manager.h"
#include "game/session/materials_platforms_data.h"
#include "game/session/notifications_data.h"
#include "game/session/player_progress.h"
#include "game/session/player_prompts.h"
#include "game/session/rate_us_progress.h"
#include "game/session/skin_shop.h"
#include "game/session/special_enemy_skin_data.h"
#include "game/session/special_rope_skin_data.h"
#include "game/session/special_skin_offers.h"

namespace Vantle::Scripts::Game::Managers {

/// Static holder of the player's progress, skins and flags. Screens and controllers read its
/// properties; the operations are called at fixed moments of the game loop. Every persistent value is
/// saved when it changes. Main thread only.
class GameDataManager {
public:
    /// A notification without arguments.
    using Action = Engine::Delegate<void()>;

    /// Number of authored levels; level n up to it plays location n.
    static constexpr int TotalLocationsCount = 90;
    /// The highest level the player can reach: years of play, and far enough from the int limit that
    /// nothing computed from a level overflows. A saved level beyond it is repaired to it.
    static constexpr int MaxLevel = 1'000'000;
    /// Money for completing a level.
    static constexpr int MoneyForLevel = 50;
    /// Money per killed ordinary enemy.
    static constexpr int MoneyForEnemy = 10;
    /// Money per killed boss.
    static constexpr int MoneyForBoss = 30;
    /// Price unit of a common skin.
    static constexpr int PriceForSkin = 100;
    /// Shop visits after which the shop offers a skin for a rewarded video.
    static constexpr int NeedOpenShopCountForAdv = 4;
    /// Offset within each ten levels of the special enemy and rope skin offers.
    static constexpr int SpecialEnemySkinLevelOffset = 5;
    /// See `SpecialEnemySkinLevelOffset`.
    static constexpr int SpecialRopeSkinLevelOffset = 7;

    /// Resource paths of the data this manager loads.
    static constexpr const char* LocationPathPrefix = "Locations/Location ";
    /// See `LocationPathPrefix`.
    static constexpr const char* HandsFolder = "Hands";
    /// See `LocationPathPrefix`.
    static constexpr const char* SpecialEnemySkinsFolder = "Special Enemy Skins";
    /// See `LocationPathPrefix`.
    static constexpr const char* SpecialRopeSkinsFolder = "Special Rope Skins";
    /// See `LocationPathPrefix`.
    static constexpr const char* LocationsAfterEndGamePath = "LocationsAfterEndGame";
    /// See `LocationPathPrefix`.
    static constexpr const char* MaterialsDataPath = "Materials Data";
    /// See `LocationPathPrefix`.
    static constexpr const char* NotificationsDataPath = "Notifications Data";
    /// See `LocationPathPrefix`.
    static constexpr const char* ProductNoAdsPath = "Purchase System/Product No Ads";

    /// Launch method: registers the debug listeners, loads sounds, saved values and game data, builds
    /// the skin inventory and loads the current location. Throws (naming file and field) when a data
    /// asset the game cannot run without is missing or malformed.
    static void Initialize();
    /// Loads the template of the current location into `CurrentLocation`, releasing the previous one.
    /// A location that is missing or fails to load is logged with its file and the reason, and the
    /// level plays another that loads: the after-game list from the level's own turn in it on, else
    /// location 1 (`LocationFailure` tells what went wrong). `CurrentLocationIndex` and the save keep
    /// the level's own location, so that content added later is played.
    static void LoadLocation();
    /// Plays the location template at resource path `path` in every level instead of the level's
    /// own ("Test Locations/Tesla"); empty goes back to the levels' locations. For tools and tests.
    static void SetLocationOverride(std::string path) { assets.locationOverride = std::move(path); }
    /// The resource path of the location template in play (a stand-in's when the level's own failed).
    static const std::string& CurrentLocationPath() { return assets.currentLocationPath; }
    /// What went wrong with the last location that could not be played ("Locations/Location 10: ..."),
    /// or empty. Kept for the whole run: a headless run ends with an error for it.
    static const std::string& LocationFailure() { return assets.locationFailure; }
    /// Empty when level `level` has a location that loads; otherwise why not, naming the file. Needs
    /// only the content (the after-game list and the location), not the player data: a jump to a level
    /// is checked with it before anything is saved.
    static std::string CheckLevelPlayable(int level);
    /// Empty when `path` is a location template that loads (for `SetLocationOverride`); otherwise why
    /// not, naming the file. Like `CheckLevelPlayable`, it needs only the content.
    static std::string CheckLocationPlayable(const std::string& path);
    /// The player starts a level (the main menu's play action).
    static void StartLevel();
    /// The level-complete screen opened: ends special skins and moves to the next level.
    static void LevelComplete();
    /// The level-failed screen opened without a revive offer, or the offer was declined.
    static void LevelFailed();
    /// A revive was granted.
    static void Revive();
    /// Which pass through the level sequence the current level belongs to (for analytics).
    static int GetLevelLoop();
    /// Debug jump to `level`: saves it, loads its location and reloads the game scene. A level of 0
    /// or less only logs.
    static void LevelSet(int level);
    /// The shop opened.
    static void OpenShop();
    /// The shop's ad offer was used or passed up.
    static void ResetOpenShopCounter();
    /// Whether a locked common or rare skin is affordable (the shop's attention badge).
    static bool CheckNotificationForShop();
    /// The no-ads product is owned.
    static void ActivateNoAds();
    /// The rate-us popup was answered with `starsCount` stars (0: closed without rating).
    static void ActivateRateUs(int starsCount) { rateUs.Activate(starsCount); }
    /// The gas-bottle tutorial was shown.
    static void ActivatePropaneTutorial();
    /// The box tutorial was shown.
    static void ActivateBoxTutorial();

    // Skins.
    /// Price of the next common skin: rises by 100 with every common or rare skin owned.
    static int GetPriceForCommonSkin();
    /// Price of the next rare skin: rises by 200 with every common or rare skin owned.
    static int GetPriceForRareSkin();
    /// The player gains a skin (bought, won, or an epic unlocked); it is selected at once. A skin
    /// already owned is only selected.
    static void UnlockSkin(int skinIndex);
    /// Selects an owned skin and raises `ChangeSkinAction`. A skin not owned is refused.
    static void ChangeSkin(int skinIndex);
    /// Bookkeeping after an unlock: the locked lists and `AllSkinsOpened`.
    static void UpdateLockedSkinsData(int skinIndex, Data::HandsRarityType rarity);
    /// Debug: every skin is owned from now on.
    static void UnlockAllSkins();
    /// Whether to offer a special enemy skin now; moves the target on by ten levels when it does.
    static bool CheckLevelForSpecialEnemySkin();
    /// Whether to offer a special rope skin now; moves the target on by ten levels when it does.
    static bool CheckLevelForSpecialRopeSkin();
    /// The enemy skin offer was won: a random special enemy skin is active until the next completed level.
    static void ActivateSpecialEnemySkin();
    /// The rope skin offer was won: a random special rope skin is active until the next completed level.
    static void ActivateSpecialRopeSkin();
    /// Ends the special enemy skin.
    static void DeactivateSpecialEnemySkin();
    /// Ends the special rope skin.
    static void DeactivateSpecialRopeSkin();

    // Persistent properties.
    /// The 1-based level the player is on.
    static int CurrentLevel() { return progress.currentLevel; }
    /// The 0-based location index of `CurrentLevel`.
    static int CurrentLocationIndex() { return progress.currentLocationIndex; }
    /// The selected skin, an index into `Hands`.
    static int CurrentSkinIndex() { return shop.currentSkinIndex; }
    /// No common or rare skin is locked any more.
    static bool AllSkinsOpened() { return shop.allSkinsOpened; }
    /// Shop visits since the last reset.
    static int OpenShopCounter() { return shop.openShopCounter; }
    /// Level starts ever.
    static int TotalNumberOfGames() { return progress.totalNumberOfGames; }
    /// The no-ads purchase is owned.
    static bool IsNoAdsActivated() { return prompts.isNoAdsActivated; }
    /// When the rate-us popup was last closed without a rating.
    static Engine::DateTime LastTimeRateUsFiveStarsDate() { return rateUs.lastTimeFiveStarsDate; }
    /// The rate-us popup may still be offered.
    static bool CanShowRateUs() { return rateUs.canShow; }
    /// The rate-us popup was answered at least once.
    static bool RateUsShowed() { return rateUs.showed; }
    /// The gas-bottle tutorial was shown.
    static bool PropaneTutorialActivated() { return prompts.propaneTutorialActivated; }
    /// The box tutorial was shown.
    static bool BoxTutorialActivated() { return prompts.boxTutorialActivated; }
    /// The next level that offers a special enemy skin.
    static int TargetLevelForSpecialEnemySkin() { return offers.targetLevelForSpecialEnemySkin; }
    /// The active special enemy skin (index into `SpecialEnemySkins`), -1 for none.
    static int CurrentSpecialEnemySkinIndex() { return offers.currentSpecialEnemySkinIndex; }
    /// The next level that offers a special rope skin.
    static int TargetLevelForSpecialRopeSkin() { return offers.targetLevelForSpecialRopeSkin; }
    /// The active special rope skin (index into `SpecialRopeSkins`), -1 for none.
    static int CurrentSpecialRopeSkinIndex() { return offers.currentSpecialRopeSkinIndex; }

    // Per-launch properties.
    /// Revives used in the current level; 0 at level start.
    static int ReviveCount() { return progress.reviveCount; }
    /// When the current level was started.
    static Engine::DateTime StartLevelTime() { return progress.startLevelTime; }
    /// The template of the current location, or null when it could not be loaded.
    static LocationManager* CurrentLocation() { return assets.currentLocation.Get(); }
    /// 1-based location numbers replayed after the last authored level.
    static const std::vector<int>& LocationsAfterEndGame() { return assets.locationsAfterEndGame; }
    /// Platform materials by location kind.
    static const Data::MaterialsPlatformsData* MaterialsPlatformsData() {
        return assets.materialsPlatformsData.Get();
    }
    /// Every special enemy skin, in loading order.
    static const std::vector<const Data::SpecialEnemySkinData*>& SpecialEnemySkins() {
        return offers.specialEnemySkins;
    }
    /// Every special rope skin, in loading order.
    static const std::vector<const Data::SpecialRopeSkinData*>& SpecialRopeSkins() {
        return offers.specialRopeSkins;
    }
    /// Texts of the local notifications.
    static const Data::NotificationsData* NotificationsData() { return assets.notificationsData.Get(); }
    /// The product that removes the advertising ("Purchase System/Product No Ads").
    static const Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo* ProductInfoNoAds() {
        return assets.productInfoNoAds.Get();
    }
    /// Every hand skin, sorted by rarity (stable); a skin's index is its position here. The skins
    /// are owned by the resource cache and stay loaded for the whole run.
    static const std::vector<Data::HandsData*>& Hands() { return shop.hands; }
    /// Indices of common skins not owned, ascending.
    static const std::vector<int>& LockedCommonSkins() { return shop.lockedCommonSkins; }
    /// Indices of rare skins not owned, ascending.
    static const std::vector<int>& LockedRareSkins() { return shop.lockedRareSkins; }
    /// Indices of epic skins visible in the shop but not owned.
    static const std::vector<int>& OpenedAndLockedEpicSkins() { return shop.openedAndLockedEpicSkins; }
    /// Indices of epic skins not yet visible in the shop.
    static const std::vector<int>& NotOpenedEpicSkins() { return shop.notOpenedEpicSkins; }

    // Sound clips (null when the file is missing; `AudioManager::PlaySfx` ignores null).
    /// "Sounds/KQ_balloon".
    static const Engine::AudioClip* BalloonAudio() { return Clip(Sound::Balloon); }
    /// "Sounds/KQ_button".
    static const Engine::AudioClip* ButtonAudio() { return Clip(Sound::Button); }
    /// "Sounds/KQ_fireworks".
    static const Engine::AudioClip* FireworksAudio() { return Clip(Sound::Fireworks); }
    /// "Sounds/KQ_level_complete".
    static const Engine::AudioClip* LevelCompleteAudio() { return Clip(Sound::LevelComplete); }
    /// "Sounds/KQ_level_fail".
    static const Engine::AudioClip* LevelFailAudio() { return Clip(Sound::LevelFail); }
    /// "Sounds/KQ_new skin_open".
    static const Engine::AudioClip* OpenSkinAudio() { return Clip(Sound::OpenSkin); }
    /// "Sounds/KQ_randomizer".
    static const Engine::AudioClip* RandomizerAudio() { return Clip(Sound::Randomizer); }
    /// "Sounds/KQ_robot_explosion".
    static const Engine::AudioClip* RobotExplosionAudio() { return Clip(Sound::RobotExplosion); }
    /// "Sounds/KQ_shoot_rope".
    static const Engine::AudioClip* ShootRopeAudio() { return Clip(Sound::ShootRope); }
    /// "Sounds/KQ_skin_button".
    static const Engine::AudioClip* SkinButtonAudio() { return Clip(Sound::SkinButton); }
    /// "Sounds/KQ_Lets_Go " (the file name ends in a blank).
    static const Engine::AudioClip* LetsGoAudio() { return Clip(Sound::LetsGo); }
    /// "Sounds/KQ_rope_connect".
    static const Engine::AudioClip* RopeConnectAudio() { return Clip(Sound::RopeConnect); }
    /// "Sounds/KQ_boss damage".
    static const Engine::AudioClip* BossDamage() { return Clip(Sound::BossDamage); }
    /// "Sounds/KQ_electrocuting".
    static const Engine::AudioClip* ElectrocutingAudio() { return Clip(Sound::Electrocuting); }
    /// "Sounds/KQ_trampoline".
    static const Engine::AudioClip* TrampolineAudio() { return Clip(Sound::Trampoline); }
    /// "Sounds/KQ_machine gun".
    static const Engine::AudioClip* MachineGunAudio() { return Clip(Sound::MachineGun); }
    /// "Sounds/KQ_catapult".
    static const Engine::AudioClip* CatapultAudio() { return Clip(Sound::Catapult); }
    /// "Sounds/KQ_robot_collision".
    static const Engine::AudioClip* RobotCollision() { return Clip(Sound::RobotCollision); }

    /// Raised after the selected skin changed; the skin controllers re-apply the look.
    static inline Action ChangeSkinAction = Action::DoNothing();
    /// Raised when an epic skin is unlocked; the main menu adds its handler.
    static inline Action UnlockEpicSkinAction;

    /// Forgets every value and listener (process shutdown and tests).
    static void Reset();

private:
    using Sound = GameAssets::Sound;
    static const Engine::AudioClip* Clip(Sound sound) { return assets.Clip(sound); }

    static void LoadSavedValues();
    static void SetUpSpecialSkinsOnFirstRun();
    static void LoadGameData();
    static void BuildSkinInventory();
    static void CheckSavedIndices();
    static void CheckSpecialSkinTargets();
    static void UpdateLocationIndex();
    static bool CheckSpecialOffer(int& target, int activeIndex, std::string_view targetKey, int offset);
    static void OnLevelSetEvent(const LevelSetEvent& event);
    static bool IsValidSkinIndex(int skinIndex) { return shop.IsValidIndex(skinIndex); }

    // The state, in focused parts; `Reset` gives each a new player's values.
    static inline PlayerProgress progress;
    static inline SkinShop shop;
    static inline SpecialSkinOffers offers;
    static inline PlayerPrompts prompts;
    static inline RateUsProgress rateUs;
    static inline GameAssets assets;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Engine::ResetRegistry::Join("GameDataManager", &GameDataManager::Reset);
};

}  // namespace Vantle::Scripts::Game::Managers

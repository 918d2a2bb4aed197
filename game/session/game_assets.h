#pragma once
// The game data loaded once per launch and the location template in play: part of GameDataManager's
// state.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"
#include "framework/services/purchase/purchase_settings.h"
#include "game/session/location_manager.h"
#include "game/session/materials_platforms_data.h"
#include "game/session/notifications_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The loaded data assets, sounds and location. GameDataManager owns the instance the game plays; the
/// assets belong to the resource cache, these are handles to them (null until loaded).
struct GameAssets {
    /// Resource paths of the data loaded here.
    static constexpr const char* LocationPathPrefix = "Locations/Location ";
    /// See `LocationPathPrefix`.
    static constexpr const char* LocationsAfterEndGamePath = "LocationsAfterEndGame";
    /// See `LocationPathPrefix`.
    static constexpr const char* MaterialsDataPath = "Materials Data";
    /// See `LocationPathPrefix`.
    static constexpr const char* NotificationsDataPath = "Notifications Data";
    /// See `LocationPathPrefix`.
    static constexpr const char* ProductNoAdsPath = "Purchase System/Product No Ads";

    /// The sound clips, in the order of their resource paths.
    enum class Sound {
        Balloon,
        Button,
        Fireworks,
        LevelComplete,
        LevelFail,
        OpenSkin,
        Randomizer,
        RobotExplosion,
        ShootRope,
        SkinButton,
        LetsGo,
        RopeConnect,
        BossDamage,
        Electrocuting,
        Trampoline,
        MachineGun,
        Catapult,
        RobotCollision,
        Count
    };

    /// The template of the current location, or null when it could not be loaded.
    Engine::Ref<LocationManager> currentLocation;
    /// The resource path of the location template in play.
    std::string currentLocationPath;
    /// A location template played in every level instead of the level's own; empty for none.
    std::string locationOverride;
    /// What went wrong with the last location that could not be played, or empty.
    std::string locationFailure;
    /// 1-based location numbers replayed after the last authored level.
    std::vector<int> locationsAfterEndGame;
    /// Platform materials by location kind.
    Engine::Ref<Data::MaterialsPlatformsData> materialsPlatformsData;
    /// Texts of the local notifications.
    Engine::Ref<Data::NotificationsData> notificationsData;
    /// The product that removes the advertising.
    Engine::Ref<Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo> productInfoNoAds;
    /// The sound clips by `Sound` (null when the file is missing).
    std::array<Engine::Ref<Engine::AudioClip>, static_cast<std::size_t>(Sound::Count)> sounds{};

    /// Loads every sound clip from "Sounds/"; a missing clip is only warned about.
    void LoadSounds();
    /// Loads the after-game list, the platform materials, the notification texts and the no-ads
    /// product. Throws (naming file and field) when one is missing or malformed.
    void LoadData();
    /// Loads the template of location `locationIndex` (played at 1-based `level`) into
    /// `currentLocation`, releasing the previous one. A location that is missing or fails to load is
    /// logged with its file and the reason, and another that loads is played: the after-game list
    /// from the level's own turn in it on, else location 1 (`locationFailure` tells what went wrong).
    void LoadLocation(int locationIndex, int level);
    /// Empty when level `level` has a location that loads; otherwise why not, naming the file. Needs
    /// only the content (the after-game list and the location), not the player data: a jump to a level
    /// is checked with it before anything is saved.
    static std::string CheckLevelPlayable(int level);
    /// Empty when `path` is a location template that loads (for `SetLocationOverride`); otherwise why
    /// not, naming the file. Like `CheckLevelPlayable`, it needs only the content.
    static std::string CheckLocationPlayable(const std::string& path);
    /// Plays the location template at resource path `path` in every level instead of the level's
    /// own ("Test Locations/Tesla"); empty goes back to the levels' locations. For tools and tests.
    void SetLocationOverride(std::string path) { locationOverride = std::move(path); }
    /// The resource path of the location template in play (a stand-in's when the level's own failed).
    const std::string& CurrentLocationPath() const { return currentLocationPath; }
    /// What went wrong with the last location that could not be played ("Locations/Location 10: ..."),
    /// or empty. Kept for the whole run: a headless run ends with an error for it.
    const std::string& LocationFailure() const { return locationFailure; }
    /// The clip of `sound`, or null.
    const Engine::AudioClip* Clip(Sound sound) const { return sounds[static_cast<std::size_t>(sound)].Get(); }
};

}  // namespace Vantle::Scripts::Game::Managers

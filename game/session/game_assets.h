#pragma once
// The game data loaded once per launch and the location template in play: part of GameDataManager's
// state.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"
#include "framework/services/purchase/purchase_settings.h"
#include "game/session/location_manager.h"
#include "game/session/materials_platforms_data.h"
#include "game/session/notifications_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The loaded data assets, sounds and location. GameDataManager owns the one instance; the assets
/// belong to the resource cache, these are handles to them (null until loaded).
struct GameAssets {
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
    /// The clip of `sound`, or null.
    const Engine::AudioClip* Clip(Sound sound) const { return sounds[static_cast<std::size_t>(sound)].Get(); }
};

}  // namespace Vantle::Scripts::Game::Managers

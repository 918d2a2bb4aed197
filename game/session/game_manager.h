#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/session/game_manager_events.h"
#include "game/session/level_player.h"
#include "game/session/location_data.h"
#include "game/session/location_manager.h"

namespace Vantle::Scripts::Game::Managers {

/// The level session of the game scene: sets the current location up when first enabled, counts
/// the kills and holds the level's running totals, which screens, enemies and analytics read. One
/// lives exactly one level (the main menu before it included); the totals are reset only by the
/// next one, so the result screens can still read them after the level ended.
class GameManager : public Engine::Component, public GameManagerEvents {
    VANTLE_COMPONENT(GameManager)
public:
    /// Seconds between two saves of the progress record while a level runs.
    static constexpr double SaveProgressInterval = 3;
    /// Seconds of play time per tick of the play-time clock.
    static constexpr double PlayTimeTick = 1;

    /// Enemies on all platforms, bosses included.
    static int EnemiesCount() { return enemiesCount; }
    /// Ordinary enemies killed in this level.
    static int EnemiesDead() { return enemiesDead; }
    /// Bosses killed in this level.
    static int BossesDead() { return bossesDead; }
    /// The second-to-last platform holds a boss.
    static bool IsBossFightLevel() { return isBossFightLevel; }
    /// The look of the current location, or null before the first level session set one up.
    static const Data::LocationData* LocationData() { return locationData.Get(); }
    /// The kind of the current location.
    static Data::LocationType LocationType() { return locationType; }
    /// The level has ended; set by the level screens.
    static bool IsFinish() { return isFinish; }
    /// Set by the level screens when the level is over (complete, failed for good).
    static void SetIsFinish(bool value) { isFinish = value; }

    /// Counts a kill and moves the progress bar; a boss's death also sets off the fireworks.
    void EnemyDie(bool isBoss);
    /// Starts the progress timer (once per level start; a second call restarts it).
    void ActivateTimerForSaveGamePlayProgress();

    /// The location instantiated for this level, or null before the first enable.
    LocationManager* Location() const { return location.Get(); }

    /// Back to the state of a fresh process (shutdown and tests).
    static void Reset();

    static void Describe(Engine::TypeBuilder<GameManager>& t);

protected:
    void Awake() override;
    void OnFirstEnable() override;
    void OnDestroy() override;

private:
    static void RaiseActivateTimerForSaveGamePlayProgress();
    LocationManager& InstantiateLocation();
    void ApplyLocationLook(const LocationManager& instance);
    void HidePlatformsAfterTheNext(const LocationManager& instance);
    void CountEnemies(const LocationManager& instance);
    void HandOverToPlayer(LocationManager& instance);
    Engine::Sequence PlayTimeClock();
    Engine::Sequence SaveGamePlayProgressTimer();
    Engine::Sequence FireworksSounds();

    Engine::Ref<ILevelPlayerMovement> playerMoveController;
    Engine::Ref<ILevelPlayerShooting> playerShootController;
    Engine::Ref<Engine::Transform> finishPlatform;
    Engine::Ref<LocationManager> location;
    Engine::SequenceHandle progressTimer;

    static inline int enemiesCount = 0;
    static inline int enemiesDead = 0;
    static inline int bossesDead = 0;
    static inline bool isBossFightLevel = false;
    static inline Engine::Ref<Data::LocationData> locationData;
    static inline Data::LocationType locationType = Data::LocationType::Port;
    static inline bool isFinish = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("GameManager", &GameManager::Reset);
};

}  // namespace Vantle::Scripts::Game::Managers

/*
 * Runs one level from scene start to teardown: it connects the session to the static actions,
 * builds the location, and then counts kills until the scene goes away. Kills reach EnemyDie
 * through a static action, so whoever reports them needs no reference to the session. The totals
 * are static too and outlive the object, while the handlers are detached in OnDestroy. The
 * location has to be instantiated first during setup, because the look, the boss test, the enemy
 * count and the finish platform are all read from that copy.
 */
#include "game/session/game_manager.h"

#include <memory>
#include <string>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/audio/audio_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/level_session_hooks.h"
#include "game/session/location_atmosphere.h"
#include "game/session/play_events.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::AudioSystem::AudioManager;

void GameManager::Describe(Engine::TypeBuilder<GameManager>& t) {
    t.Field("playerMoveController", &GameManager::playerMoveController)
        .Field("playerShootController", &GameManager::playerShootController);
}

// Clears the static state only; the references and the timer handle of a live session are not
// touched.
void GameManager::Reset() {
    enemiesCount = 0;
    enemiesDead = 0;
    bossesDead = 0;
    isBossFightLevel = false;
    locationData = nullptr;
    locationType = Data::LocationType::Port;
    isFinish = false;
    GameManagerEvents::Reset();
}

void GameManager::Awake() {
    // Assigned with = rather than +=, so handlers left by an earlier session are replaced and one
    // kill is not counted twice.
    EnemyDieAction = EnemyDieDelegate(EnemyDieDelegate::HandlerType::Method(this, &GameManager::EnemyDie));
    ActivateTimerForSaveGamePlayProgressAction =
        Action(Action::HandlerType::Method(this, &GameManager::ActivateTimerForSaveGamePlayProgress));
    // The player data raises its level-start hook; it reaches whichever session is live.
    GameDataHooks::ActivateTimerForSaveGamePlayProgress +=
        &GameManager::RaiseActivateTimerForSaveGamePlayProgress;
    // The flag is static and may still be true from the previous level; left so, the progress
    // timer would write a final record and stop on its first pass.
    isFinish = false;
    LevelSessionHooks::CheckCurrentGamePlayProgress();
}

// The kill totals of the previous level remain readable until CountEnemies clears them here.
void GameManager::OnFirstEnable() {
    LocationManager& instance = InstantiateLocation();
    ApplyLocationLook(instance);
    HidePlatformsAfterTheNext(instance);

    const auto& platforms = instance.Platforms();
    isBossFightLevel = false;
    // With six platforms this looks at index 4, the one before the finish. The subtraction relies
    // on InstantiateLocation having refused fewer than two platforms; on an unsigned size it would
    // otherwise wrap to a huge index.
    for (const auto& enemy : platforms[platforms.size() - 2]->Enemies())
        if (enemy && enemy->IsBoss()) isBossFightLevel = true;

    HandOverToPlayer(instance);
    CountEnemies(instance);
    finishPlatform = &platforms.back()->transform();
    StartSequence(PlayTimeClock());
}

// Taking handlers off with -= removes only this object's own, so one that another session has put
// in place stays.
void GameManager::OnDestroy() {
    // The static actions must not outlive this session: a kill reported after the scene is gone
    // would otherwise call into a destroyed component.
    EnemyDieAction -= EnemyDieDelegate::HandlerType::Method(this, &GameManager::EnemyDie);
    // An emptied action gets a do-nothing handler, so it can still be raised between two sessions.
    if (EnemyDieAction.Empty()) EnemyDieAction = EnemyDieDelegate::DoNothing();
    ActivateTimerForSaveGamePlayProgressAction -=
        Action::HandlerType::Method(this, &GameManager::ActivateTimerForSaveGamePlayProgress);
    if (ActivateTimerForSaveGamePlayProgressAction.Empty())
        ActivateTimerForSaveGamePlayProgressAction = Action::DoNothing();
    GameDataHooks::ActivateTimerForSaveGamePlayProgress -=
        &GameManager::RaiseActivateTimerForSaveGamePlayProgress;
}

void GameManager::RaiseActivateTimerForSaveGamePlayProgress() {
    ActivateTimerForSaveGamePlayProgressAction();
}

// Throws when there is no template or too few platforms. The location member is set only after
// both checks, so Location() does not return a rejected copy.
LocationManager& GameManager::InstantiateLocation() {
    const std::string file = GameDataManager::Assets().CurrentLocationPath() + ".json";
    LocationManager* source = GameDataManager::CurrentLocation();
    if (!source)
        throw Engine::ContentError(file, "", "",
                                   "no location template to play; check that the file exists and loads");
    // The platforms dress themselves for the location's type as they are enabled, the first of them
    // during the copy below.
    const Data::LocationData* data = source->LocationData();
    // Set from the template rather than the copy because platforms read the type while the copy is
    // being made; without data it is Port.
    locationType = data ? data->locationType : Data::LocationType::Port;
    LocationManager* instance = Engine::Instantiate(*source, &transform());
    if (instance->Platforms().size() < 2)
        throw Engine::ContentError(
            file, "", "LocationManager.Platforms",
            "a location needs at least two active platforms (start and finish), found " +
                std::to_string(instance->Platforms().size()));
    location = instance;
    return *instance;
}

// Without LocationData the session goes on: the static pointer is then null and the type is Port,
// so readers of LocationData() must allow for null.
void GameManager::ApplyLocationLook(const LocationManager& instance) {
    locationData = const_cast<Data::LocationData*>(instance.LocationData());
    if (!locationData) {
        Base::Log::Warning(
            "GameManager: the location names no LocationData; keeping the default sky and fog");
        locationType = Data::LocationType::Port;
        return;
    }
    Data::ApplyAtmosphere(*locationData);
    Data::PlaceSurroundings(locationData->locationType, const_cast<LocationManager&>(instance).transform());
    locationType = locationData->locationType;
}

void GameManager::HidePlatformsAfterTheNext(const LocationManager& instance) {
    // The start platform and the next one stay visible; the player movement shows each further
    // platform as the character moves on.
    const auto& platforms = instance.Platforms();
    // With five platforms, 0 and 1 stay visible and 2, 3 and 4 are switched off.
    for (std::size_t i = 2; i < platforms.size(); ++i)
        if (platforms[i]) platforms[i]->gameObject().SetActive(false);
}

// Bosses are part of enemiesCount, but their deaths go to a separate counter: a level of seven
// with one boss is cleared at six enemiesDead and one bossesDead.
void GameManager::CountEnemies(const LocationManager& instance) {
    enemiesCount = 0;
    for (const auto& platform : instance.Platforms())
        if (platform) enemiesCount += static_cast<int>(platform->Enemies().size());
    enemiesDead = 0;
    bossesDead = 0;
}

void GameManager::HandOverToPlayer(LocationManager& instance) {
    if (playerMoveController) playerMoveController->Initialize(&instance);
    // The tutorial of the first two levels sits on the location root.
    if (GameDataManager::CurrentLevel() <= 2 && playerShootController)
        playerShootController->InitializeTutorial(instance);
}

// A boss raises bossesDead and not enemiesDead, so progress has to be read from the sum of both.
// The bar is updated last so that it already includes this kill.
void GameManager::EnemyDie(bool isBoss) {
    PlayEvents::EnemyKilled(isBoss);
    if (isBoss) {
        if (finishPlatform) LevelSessionHooks::Firework(*finishPlatform);
        ++bossesDead;
        StartSequence(FireworksSounds());
    } else {
        ++enemiesDead;
    }
    UpdateBar();
}

void GameManager::ActivateTimerForSaveGamePlayProgress() {
    // One timer per level: a second start must not double the saves.
    StopSequence(progressTimer);
    // The handle is kept so that the next start can stop this run.
    progressTimer = StartSequence(SaveGamePlayProgressTimer());
}

// Waits before it reports, so the first tick comes one second after setup. The loop has no exit of
// its own and does not look at isFinish.
Engine::Sequence GameManager::PlayTimeClock() {
    for (;;) {
        co_await Engine::WaitSeconds(PlayTimeTick);
        LevelSessionHooks::CheckPlayTimeEvent();
    }
}

// Saves at once and then every three seconds. The end of the level is noticed only on the next
// pass: finishing at second 4 gives ordinary saves at 0, 3 and 6, with the final one right after
// the last, and then the timer ends.
Engine::Sequence GameManager::SaveGamePlayProgressTimer() {
    for (;;) {
        LevelSessionHooks::SaveCurrentGamePlayProgress(false);
        if (isFinish) {
            LevelSessionHooks::SaveCurrentGamePlayProgress(true);
            co_return;
        }
        co_await Engine::WaitSeconds(SaveProgressInterval);
    }
}

// Plays the sound at 0, 1 and 2 seconds. Each boss death starts its own run, so two deaths close
// together overlap.
Engine::Sequence GameManager::FireworksSounds() {
    AudioManager::PlaySfx(GameDataManager::FireworksAudio());
    co_await Engine::WaitSeconds(1);
    AudioManager::PlaySfx(GameDataManager::FireworksAudio());
    co_await Engine::WaitSeconds(1);
    AudioManager::PlaySfx(GameDataManager::FireworksAudio());
}

}  // namespace Vantle::Scripts::Game::Managers

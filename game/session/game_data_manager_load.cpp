// The launch steps of GameDataManager: sounds, saved values, data assets, and the checks that keep a
// damaged save from pointing outside the loaded data.
#include <string>
#include <utility>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/level_locations.h"
#include "game/session/locations_after_end_game_data.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;

namespace {

/// A data asset the game cannot run without.
template <typename T>
T& RequireData(const char* path) {
    T* asset = Engine::Resources::Load<T>(path);
    if (!asset)
        throw Engine::ContentError(std::string(path) + ".json", "", "",
                                   "missing, or not a " + std::string(T::StaticTypeName()) +
                                       "; the player data cannot be loaded without it");
    return *asset;
}

/// A saved value that cannot be right: logged with the file and key; the stored value stays as it
/// is until the game next changes it.
void ReportDamagedValue(std::string_view key, const std::string& value, const std::string& usedInstead) {
    Engine::Log::Error("Save file " + SaveManager::FileName() + ": \"" + std::string(key) + "\" holds " +
                       value + ", which the game data cannot use; using " + usedInstead + " instead");
}

}  // namespace

void GameDataManager::LoadSounds() {
    static constexpr std::pair<Sound, const char*> paths[] = {
        {Sound::Balloon, "Sounds/KQ_balloon"},        {Sound::Button, "Sounds/KQ_button"},
        {Sound::Fireworks, "Sounds/KQ_fireworks"},    {Sound::LevelComplete, "Sounds/KQ_level_complete"},
        {Sound::LevelFail, "Sounds/KQ_level_fail"},   {Sound::OpenSkin, "Sounds/KQ_new skin_open"},
        {Sound::Randomizer, "Sounds/KQ_randomizer"},  {Sound::RobotExplosion, "Sounds/KQ_robot_explosion"},
        {Sound::ShootRope, "Sounds/KQ_shoot_rope"},   {Sound::SkinButton, "Sounds/KQ_skin_button"},
        {Sound::LetsGo, "Sounds/KQ_Lets_Go "},        {Sound::RopeConnect, "Sounds/KQ_rope_connect"},
        {Sound::BossDamage, "Sounds/KQ_boss damage"}, {Sound::Electrocuting, "Sounds/KQ_electrocuting"},
        {Sound::Trampoline, "Sounds/KQ_trampoline"},  {Sound::MachineGun, "Sounds/KQ_machine gun"},
        {Sound::Catapult, "Sounds/KQ_catapult"},      {Sound::RobotCollision, "Sounds/KQ_robot_collision"},
    };
    static_assert(std::size(paths) == static_cast<std::size_t>(Sound::Count));
    // A missing clip is only warned about: playing it does nothing.
    for (const auto& [sound, path] : paths)
        sounds[static_cast<std::size_t>(sound)] = Engine::Resources::Load<Engine::AudioClip>(path);
}

void GameDataManager::LoadSavedValues() {
    currentLevel = SaveManager::Load<int>(SaveKeys::CurrentLevel, 1);
    currentLocationIndex = SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, 0);
    currentSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSkinIndex, 0);
    allSkinsOpened = SaveManager::Load<bool>(SaveKeys::AllSkinsOpened, false);
    openShopCounter = SaveManager::Load<int>(SaveKeys::OpenShopCounter, 0);
    totalNumberOfGames = SaveManager::Load<int>(SaveKeys::TotalNumberOfGames, 0);
    isNoAdsActivated = SaveManager::Load<bool>(SaveKeys::IsNoAdsActivated, false);
    RateUsProgress::Load();
    propaneTutorialActivated = SaveManager::Load<bool>(SaveKeys::PropaneTutorialActivated, false);
    boxTutorialActivated = SaveManager::Load<bool>(SaveKeys::BoxTutorialActivated, false);
    targetLevelForSpecialEnemySkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 5);
    currentSpecialEnemySkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -2);
    targetLevelForSpecialRopeSkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialRopeSkin, 7);
    currentSpecialRopeSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -2);
    if (currentLevel < 1 || currentLevel > MaxLevel) {
        const int repaired = currentLevel < 1 ? 1 : MaxLevel;
        ReportDamagedValue(SaveKeys::CurrentLevel, std::to_string(currentLevel),
                           "level " + std::to_string(repaired));
        currentLevel = repaired;
    }
    // Counters only ever grow from 0.
    const std::pair<std::string_view, int*> counters[] = {
        {SaveKeys::OpenShopCounter, &openShopCounter}, {SaveKeys::TotalNumberOfGames, &totalNumberOfGames}};
    for (auto [key, counter] : counters) {
        if (*counter >= 0) continue;
        ReportDamagedValue(key, std::to_string(*counter), "0");
        *counter = 0;
    }
}

void GameDataManager::LoadGameData() {
    const auto& after = RequireData<Data::LocationsAfterEndGameData>(LocationsAfterEndGamePath);
    const std::string afterFile = std::string(LocationsAfterEndGamePath) + ".json";
    // Levels past the last authored one divide by the list's length and index it.
    if (after.locationsAfterEndGame.empty())
        throw Engine::ContentError(afterFile, "", "locationsAfterEndGame",
                                   "the list is empty; it needs at least one location number (1 to " +
                                       std::to_string(TotalLocationsCount) +
                                       ") to replay after the last level");
    for (std::size_t i = 0; i < after.locationsAfterEndGame.size(); ++i) {
        const int number = after.locationsAfterEndGame[i];
        if (number < 1 || number > TotalLocationsCount)
            throw Engine::ContentError(afterFile, "", "locationsAfterEndGame[" + std::to_string(i) + "]",
                                       "location " + std::to_string(number) + " does not exist; use 1 to " +
                                           std::to_string(TotalLocationsCount));
    }
    locationsAfterEndGame = after.locationsAfterEndGame;

    materialsPlatformsData = &RequireData<Data::MaterialsPlatformsData>(MaterialsDataPath);
    specialEnemySkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialEnemySkinData>(SpecialEnemySkinsFolder))
        specialEnemySkins.push_back(skin);
    specialRopeSkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialRopeSkinData>(SpecialRopeSkinsFolder))
        specialRopeSkins.push_back(skin);

    auto& notifications = RequireData<Data::NotificationsData>(NotificationsDataPath);
    if (notifications.defaultNotifications.size() < Data::NotificationsData::MinDefaultNotifications)
        throw Engine::ContentError(std::string(NotificationsDataPath) + ".json", "", "defaultNotifications",
                                   "holds " + std::to_string(notifications.defaultNotifications.size()) +
                                       " texts; the notification plan rotates through at least " +
                                       std::to_string(Data::NotificationsData::MinDefaultNotifications));
    notificationsData = &notifications;
    productInfoNoAds = &RequireData<Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo>(ProductNoAdsPath);
}

void GameDataManager::CheckSavedIndices() {
    // The location always follows the level: a level repaired above, or saved without its location
    // (an older save, a crash between two separate saves), takes the location it plays.
    const int locationOfLevel =
        LocationIndexForLevel(currentLevel, locationsAfterEndGame, TotalLocationsCount);
    if (currentLocationIndex != locationOfLevel) {
        ReportDamagedValue(SaveKeys::CurrentLocationIndex, std::to_string(currentLocationIndex),
                           "index " + std::to_string(locationOfLevel) + ", the location of level " +
                               std::to_string(currentLevel));
        currentLocationIndex = locationOfLevel;
    }
    if (!IsValidSkinIndex(currentSkinIndex) ||
        !hands[static_cast<std::size_t>(currentSkinIndex)]->Unlocked()) {
        ReportDamagedValue(SaveKeys::CurrentSkinIndex, std::to_string(currentSkinIndex), "the first skin");
        currentSkinIndex = 0;
    }
    if (currentSpecialEnemySkinIndex < -1 ||
        currentSpecialEnemySkinIndex >= static_cast<int>(specialEnemySkins.size())) {
        ReportDamagedValue(SaveKeys::CurrentSpecialEnemySkinIndex,
                           std::to_string(currentSpecialEnemySkinIndex), "no special enemy skin");
        currentSpecialEnemySkinIndex = -1;
    }
    if (currentSpecialRopeSkinIndex < -1 ||
        currentSpecialRopeSkinIndex >= static_cast<int>(specialRopeSkins.size())) {
        ReportDamagedValue(SaveKeys::CurrentSpecialRopeSkinIndex, std::to_string(currentSpecialRopeSkinIndex),
                           "no special rope skin");
        currentSpecialRopeSkinIndex = -1;
    }
}

}  // namespace Vantle::Scripts::Game::Managers

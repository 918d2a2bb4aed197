// The launch steps of GameDataManager: saved values, data assets, and the checks that keep a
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
    // Turns a null result into a ContentError that names the path and the expected type, so
    // callers can use the returned reference, or keep its address, without a null test of their
    // own.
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
    Base::Log::Error("Save file " + SaveManager::FileName() + ": \"" + std::string(key) + "\" holds " +
                     value + ", which the game data cannot use; using " + usedInstead + " instead");
}

}  // namespace

// Repairs only what can be judged without data assets: the level and the two counters. Saved
// indices need the loaded lists, so they wait for CheckSavedIndices, which also relies on the
// level being in range by then.
void GameDataManager::LoadSavedValues() {
    progress.LoadSaved();
    shop.LoadSaved();
    prompts.LoadSaved();
    rateUs.LoadSaved();
    offers.LoadSaved();
    // An impossible level moves to the nearer end of the range: 0 or -3 becomes 1, and MaxLevel +
    // 5 becomes MaxLevel. Later steps derive the location and the offer levels from this number.
    if (progress.currentLevel < 1 || progress.currentLevel > MaxLevel) {
        const int repaired = progress.currentLevel < 1 ? 1 : MaxLevel;
        ReportDamagedValue(SaveKeys::CurrentLevel, std::to_string(progress.currentLevel),
                           "level " + std::to_string(repaired));
        progress.currentLevel = repaired;
    }
    // Counters only ever grow from 0.
    const std::pair<std::string_view, int*> counters[] = {
        {SaveKeys::OpenShopCounter, &shop.openShopCounter},
        {SaveKeys::TotalNumberOfGames, &progress.totalNumberOfGames}};
    // The pair is copied on each pass, but its second half is a pointer, so the write below still
    // reaches the live field.
    for (auto [key, counter] : counters) {
        if (*counter >= 0) continue;
        ReportDamagedValue(key, std::to_string(*counter), "0");
        *counter = 0;
    }
}

// Fills the asset pointers and the special skin lists, and has to run before CheckSavedIndices,
// which measures saved indices against them. The first unusable required asset ends the load with
// a ContentError; what was assigned before that point stays assigned.
void GameDataManager::LoadGameData() {
    const auto& after = RequireData<Data::LocationsAfterEndGameData>(LocationsAfterEndGamePath);
    const std::string afterFile = std::string(LocationsAfterEndGamePath) + ".json";
    // Levels past the last authored one divide by the list's length and index it.
    if (after.locationsAfterEndGame.empty())
        throw Engine::ContentError(afterFile, "", "locationsAfterEndGame",
                                   "the list is empty; it needs at least one location number (1 to " +
                                       std::to_string(TotalLocationsCount) +
                                       ") to replay after the last level");
    // Location numbers count from 1, while the position named in the message counts from 0: a bad
    // second entry is reported as locationsAfterEndGame[1]. The whole list is checked before it is
    // copied, so one bad number keeps the old list in place.
    for (std::size_t i = 0; i < after.locationsAfterEndGame.size(); ++i) {
        const int number = after.locationsAfterEndGame[i];
        if (number < 1 || number > TotalLocationsCount)
            throw Engine::ContentError(afterFile, "", "locationsAfterEndGame[" + std::to_string(i) + "]",
                                       "location " + std::to_string(number) + " does not exist; use 1 to " +
                                           std::to_string(TotalLocationsCount));
    }
    assets.locationsAfterEndGame = after.locationsAfterEndGame;

    // Unlike the location list, which is copied, this keeps the address of the loaded asset, so
    // the asset has to outlive its use through the pointer.
    assets.materialsPlatformsData = &RequireData<Data::MaterialsPlatformsData>(MaterialsDataPath);
    // Clearing first keeps a repeated load from appending the same skins twice. A saved special
    // skin index is a position in this list, so its meaning depends on the load order. An empty
    // folder is accepted here; ActivateSpecialEnemySkin then refuses to give a skin.
    offers.specialEnemySkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialEnemySkinData>(SpecialEnemySkinsFolder))
        offers.specialEnemySkins.push_back(skin);
    offers.specialRopeSkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialRopeSkinData>(SpecialRopeSkinsFolder))
        offers.specialRopeSkins.push_back(skin);

    auto& notifications = RequireData<Data::NotificationsData>(NotificationsDataPath);
    // Only the number of texts is checked, not their content.
    if (notifications.defaultNotifications.size() < Data::NotificationsData::MinDefaultNotifications)
        throw Engine::ContentError(std::string(NotificationsDataPath) + ".json", "", "defaultNotifications",
                                   "holds " + std::to_string(notifications.defaultNotifications.size()) +
                                       " texts; the notification plan rotates through at least " +
                                       std::to_string(Data::NotificationsData::MinDefaultNotifications));
    assets.notificationsData = &notifications;
    assets.productInfoNoAds =
        &RequireData<Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo>(ProductNoAdsPath);
}

// Needs the repaired level, the lists from LoadGameData and the hands from BuildSkinInventory. It
// corrects the values in memory and does not write them to the save itself.
void GameDataManager::CheckSavedIndices() {
    // The location always follows the level: a level repaired above, or saved without its location
    // (an older save, a crash between two separate saves), takes the location it plays.
    const int locationOfLevel =
        LocationIndexForLevel(progress.currentLevel, assets.locationsAfterEndGame, TotalLocationsCount);
    if (progress.currentLocationIndex != locationOfLevel) {
        ReportDamagedValue(SaveKeys::CurrentLocationIndex, std::to_string(progress.currentLocationIndex),
                           "index " + std::to_string(locationOfLevel) + ", the location of level " +
                               std::to_string(progress.currentLevel));
        progress.currentLocationIndex = locationOfLevel;
    }
    // The range test stands first because || stops there, so an index outside the list is never
    // used to read it. Falling back to 0 works because BuildSkinInventory makes sure the first
    // skin is owned.
    if (!IsValidSkinIndex(shop.currentSkinIndex) ||
        !shop.hands[static_cast<std::size_t>(shop.currentSkinIndex)]->Unlocked()) {
        ReportDamagedValue(SaveKeys::CurrentSkinIndex, std::to_string(shop.currentSkinIndex),
                           "the first skin");
        shop.currentSkinIndex = 0;
    }
    // With three skins the accepted values are -1 (none), 0, 1 and 2. The cast matters: compared
    // with an unsigned size, -1 would turn into a huge number and be reported as damaged. The
    // first-run mark -2 fails this test too, so SetUpSpecialSkinsOnFirstRun has to replace it
    // beforehand, or its target level is not set up.
    if (offers.currentSpecialEnemySkinIndex < -1 ||
        offers.currentSpecialEnemySkinIndex >= static_cast<int>(offers.specialEnemySkins.size())) {
        ReportDamagedValue(SaveKeys::CurrentSpecialEnemySkinIndex,
                           std::to_string(offers.currentSpecialEnemySkinIndex), "no special enemy skin");
        offers.currentSpecialEnemySkinIndex = -1;
    }
    // The rope index follows the same rule against its own list; when that list is empty, only -1
    // passes.
    if (offers.currentSpecialRopeSkinIndex < -1 ||
        offers.currentSpecialRopeSkinIndex >= static_cast<int>(offers.specialRopeSkins.size())) {
        ReportDamagedValue(SaveKeys::CurrentSpecialRopeSkinIndex,
                           std::to_string(offers.currentSpecialRopeSkinIndex), "no special rope skin");
        offers.currentSpecialRopeSkinIndex = -1;
    }
}

}  // namespace Vantle::Scripts::Game::Managers

// The data assets the game loads once per launch, each checked so that a malformed one stops the
// launch naming its file and field.
#include <string>

#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "game/session/game_assets.h"
#include "game/session/level_locations.h"
#include "game/session/locations_after_end_game_data.h"

namespace Vantle::Scripts::Game::Managers {

namespace {

/// A data asset the game cannot run without.
template <typename T>
T& RequireData(const char* path) {
    T* asset = Engine::Resources::Load<T>(path);
    // A null result covers both a missing file and an asset of another type, so the message names
    // both and takes the expected type's name from T.
    if (!asset)
        throw Engine::ContentError(std::string(path) + ".json", "", "",
                                   "missing, or not a " + std::string(T::StaticTypeName()) +
                                       "; the player data cannot be loaded without it");
    // The reference points into the resource cache, which owns the asset; callers may keep its
    // address but must not delete it.
    return *asset;
}

}  // namespace

// Each member is set only after its own asset passes, so a throw leaves the earlier members filled
// and the later ones as they were.
void GameAssets::LoadData() {
    const auto& after = RequireData<Data::LocationsAfterEndGameData>(LocationsAfterEndGamePath);
    const std::string afterFile = std::string(LocationsAfterEndGamePath) + ".json";
    // Levels past the last authored one divide by the list's length and index it.
    if (after.locationsAfterEndGame.empty())
        throw Engine::ContentError(afterFile, "", "locationsAfterEndGame",
                                   "the list is empty; it needs at least one location number (1 to " +
                                       std::to_string(AuthoredLocationsCount) +
                                       ") to replay after the last level");
    // The first bad entry ends the load, and the message gives its 0-based position: a bad third
    // entry is reported as "locationsAfterEndGame[2]". Repeated numbers pass.
    for (std::size_t i = 0; i < after.locationsAfterEndGame.size(); ++i) {
        const int number = after.locationsAfterEndGame[i];
        if (number < 1 || number > AuthoredLocationsCount)
            throw Engine::ContentError(afterFile, "", "locationsAfterEndGame[" + std::to_string(i) + "]",
                                       "location " + std::to_string(number) + " does not exist; use 1 to " +
                                           std::to_string(AuthoredLocationsCount));
    }
    locationsAfterEndGame = after.locationsAfterEndGame;

    materialsPlatformsData = &RequireData<Data::MaterialsPlatformsData>(MaterialsDataPath);
    auto& notifications = RequireData<Data::NotificationsData>(NotificationsDataPath);
    // Exactly the minimum number of texts is accepted; only a shorter list stops the launch.
    if (notifications.defaultNotifications.size() < Data::NotificationsData::MinDefaultNotifications)
        throw Engine::ContentError(std::string(NotificationsDataPath) + ".json", "", "defaultNotifications",
                                   "holds " + std::to_string(notifications.defaultNotifications.size()) +
                                       " texts; the notification plan rotates through at least " +
                                       std::to_string(Data::NotificationsData::MinDefaultNotifications));
    notificationsData = &notifications;
    productInfoNoAds = &RequireData<Tolvar::Scripts::Systems::PurchaseSystem::ProductInfo>(ProductNoAdsPath);
}

}  // namespace Vantle::Scripts::Game::Managers

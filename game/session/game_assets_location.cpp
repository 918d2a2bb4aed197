// Which location template a level plays, and what happens when it cannot be had: the level plays
// another one that loads, so that a save is never locked out by the content.
#include "game/session/game_assets.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "game/session/enemy_type.h"
#include "game/session/level_locations.h"
#include "game/session/location_data.h"
#include "game/session/location_manager.h"
#include "game/session/locations_after_end_game_data.h"
#include "game/session/platform_ground_checks.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Managers {
namespace {

std::string LocationPath(int index) {
    return GameAssets::LocationPathPrefix + std::to_string(index + 1);
}

// What makes a location unplayable though every field reads: a platform without a walk path, or
// whose enemies have no point to be fought from (the player walked past them, and the level could
// not be finished the way it was made), enemies outside every platform, and a platform off its
// ground (platform_ground_checks.h). Throws a content error naming the platform. Only a location
// made to be played, one with its look (`locationData`), is held to it: bare arrangements of
// platforms and enemies, as tests build them, have no walk.
void CheckPlatforms(const LocationManager& location, const std::string& file) {
    if (!location.LocationData()) return;
    const Engine::GameObject& root = location.gameObject();
    // Every kind of enemy dresses from the look when it starts: a kind it does not list would stop
    // the level in the middle of play.
    for (const auto type : {Data::EnemyType::Default, Data::EnemyType::Fly, Data::EnemyType::Spider,
                            Data::EnemyType::Cannon, Data::EnemyType::Mech}) {
        try {
            location.LocationData()->GetTextureDataByType(type);
        } catch (const Engine::ContentError& e) {
            throw Engine::ContentError(file, root.Name() + "#LocationManager", "locationData",
                                       "its look \"" + location.LocationData()->Name() + "\", field \"" +
                                           e.Field() + "\": " + e.Problem());
        }
    }
    const auto platforms = root.GetComponentsInChildren<PlatformManager>();
    if (platforms.empty())
        throw Engine::ContentError(file, root.Name(), "",
                                   "no platform (no PlatformManager); a location needs one");
    for (const PlatformManager* platform : platforms) {
        const Engine::GameObject& object = platform->gameObject();
        const std::string where = root.Name() + "/" + object.Name();
        const auto points = object.GetComponentsInChildren<PathPoint>();
        if (points.empty())
            throw Engine::ContentError(file, where, "", "the platform has no walk path (no PathPoint)");
        const bool fightPoint = std::any_of(points.begin(), points.end(), [](const PathPoint* p) {
            return p->PathPointType() == Game::PathPointType::Enemies;
        });
        if (!fightPoint && !object.GetComponentsInChildren<Controllers::Enemy::IEnemy>().empty())
            throw Engine::ContentError(
                file, where, "pathPointType",
                "the platform has enemies but no PathPoint of type Enemies to fight them from");
    }
    for (const auto& child : root.Children())
        if (!child->GetComponent<PlatformManager>() &&
            !child->GetComponentsInChildren<Controllers::Enemy::IEnemy>().empty())
            throw Engine::ContentError(file, root.Name() + "/" + child->Name(), "components",
                                       "it holds enemies but is no platform (no PlatformManager): the walk "
                                       "would pass them by");
    CheckPlatformGrounds(root, platforms, file);
}

// The template at `path`, or null with the reason (naming the file) in `problem`.
LocationManager* TryLocation(const std::string& path, std::string& problem) {
    const std::string file = "content/Resources/" + path + ".json";
    LocationManager* location = nullptr;
    try {
        location = Engine::Resources::Load<LocationManager>(path);
        if (location) CheckPlatforms(*location, path + ".json");
    } catch (const std::exception& e) {
        problem = path + ": " + e.what();
        return nullptr;
    }
    if (!location) {
        problem = path + ": no location template with a LocationManager on its root (" + file + ")";
        return nullptr;
    }
    return location;
}

}  // namespace

void GameAssets::LoadLocation(int locationIndex, int level) {
    const std::string own = !locationOverride.empty() ? locationOverride : LocationPath(locationIndex);
    // Only the previous template is let go: every other asset stays referenced for the whole run.
    if (!currentLocationPath.empty() && currentLocationPath != own)
        Engine::Resources::Unload(currentLocationPath);
    currentLocationPath = own;
    std::string problem;
    currentLocation = TryLocation(own, problem);
    if (currentLocation) return;

    locationFailure = problem;
    // Stand-ins: the after-game list from the level's own turn in it on, then location 1.
    std::vector<int> standIns;
    const int n = static_cast<int>(locationsAfterEndGame.size());
    for (int i = 0; i < n; ++i)
        standIns.push_back(locationsAfterEndGame[static_cast<std::size_t>((level - 1 + i) % n)] - 1);
    standIns.push_back(0);
    for (int index : standIns) {
        const std::string path = LocationPath(index);
        if (path == own) continue;
        std::string ignored;
        if (LocationManager* location = TryLocation(path, ignored)) {
            currentLocation = location;
            currentLocationPath = path;
            Base::Log::Error("GameDataManager: level " + std::to_string(level) +
                             " cannot play its location (" + problem + "); it plays " + path + " instead");
            return;
        }
    }
    Base::Log::Error("GameDataManager: level " + std::to_string(level) + " cannot play its location (" +
                     problem + "), and no other location loads");
}

std::string GameAssets::CheckLevelPlayable(int level) {
    if (level < 1) return "levels start at 1";
    std::vector<int> after;
    if (level > AuthoredLocationsCount) {
        try {
            if (const auto* data =
                    Engine::Resources::Load<Data::LocationsAfterEndGameData>(LocationsAfterEndGamePath))
                after = data->locationsAfterEndGame;
        } catch (const std::exception& e) {
            return e.what();
        }
        for (int number : after)
            if (number < 1 || number > AuthoredLocationsCount)
                return std::string(LocationsAfterEndGamePath) + ": location " + std::to_string(number) +
                       " does not exist";
    }
    std::string problem;
    if (!TryLocation(LocationPath(LocationIndexForLevel(level, after, AuthoredLocationsCount)), problem))
        return problem;
    return {};
}

std::string GameAssets::CheckLocationPlayable(const std::string& path) {
    // A resource path stays under the content's root: no absolute path, no step up out of it.
    const std::filesystem::path asPath(path);
    if (path.empty() || asPath.is_absolute() ||
        std::any_of(asPath.begin(), asPath.end(), [](const auto& part) { return part == ".."; }))
        return "'" + path +
               "' is not a resource path under the content's Resources/ (such as \"Locations/Location 12\")";
    std::string problem;
    if (!TryLocation(path, problem)) return problem;
    return {};
}

}  // namespace Vantle::Scripts::Game::Managers

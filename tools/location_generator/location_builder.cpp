/*
 * Turns one level's rules into a tree of JSON objects and then into file text. `Write` composes a
 * header and calls `Build`, which first runs `Check`, then lays the platforms end to end along z
 * through a `PlatformBuilder` and wraps them in a root object with its components. Levels 1 and 2
 * get an extra pass, `AddTutorial`, which searches the finished first platform for its enemy and
 * hazard instead of going back to the rules. Rules that cannot be honoured end in a
 * `std::runtime_error`, so no partial tree is returned.
 */
#include "tools/location_generator/location_builder.h"

#include <cmath>
#include <stdexcept>

#include "tools/location_generator/json_writer.h"
#include "tools/location_generator/platform_builder.h"

namespace Vantle::Tools::LocationGenerator {
namespace {

// Runs before any layout, so `Build` can rely on a first and a last platform. The count test has
// to stay first: `back()` on an empty list is undefined.
void Check(const LevelRule& rule) {
    const std::string level = "level " + std::to_string(rule.level);
    const auto count = rule.platforms.size();
    if (count < 3 || count > 5)
        throw std::runtime_error(level + ": platforms: a location has 3 to 5 platforms, the rules give " +
                                 std::to_string(count));
    if (!rule.platforms.back().enemies.empty())
        throw std::runtime_error(level + ": platforms: the last platform is the finish and holds no enemies");
    // Starts at 1 because each step compares with the platform before. Heights 0 and 1 with a gap
    // of 0 are refused, since the bridge is laid flat; with a gap of 3 they pass.
    for (std::size_t i = 1; i < count; ++i) {
        const PlatformRule& p = rule.platforms[i];
        if (p.gapBefore <= 0 && std::abs(p.height - rule.platforms[i - 1].height) > 1e-4f)
            throw std::runtime_error(level + ": platforms[" + std::to_string(i) +
                                     "]: a platform reached on foot stands at the height of the one before; "
                                     "give it a gap to jump");
        if (i + 1 < count && p.enemies.size() > 4)
            throw std::runtime_error(level + ": platforms[" + std::to_string(i) +
                                     "]: a platform has room for at most 4 enemies");
    }
}

}  // namespace

std::string LocationDataPath(const std::string& locationType) {
    return "Locations/Data/" + locationType;
}

std::string PlatformStyle(const std::string& locationType) {
    // Each kind builds its platforms in its own style: sand quays in the port, concrete in the city,
    // tarmac at the airport.
    if (locationType == "Port" || locationType == "City" || locationType == "Airport") return locationType;
    throw std::runtime_error("locationType: \"" + locationType + "\" is none of Port, City, Airport");
}

Json LocationBuilder::Build(const LevelRule& rule) {
    Check(rule);
    const std::string name = "Location " + std::to_string(rule.level);
    PlatformBuilder platforms(templates, name);
    Json children = Json::array();
    float z = 0;
    for (std::size_t i = 0; i < rule.platforms.size(); ++i) {
        const PlatformRule& p = rule.platforms[i];
        const bool finish = i + 1 == rule.platforms.size();
        // `z` becomes the near edge of this platform. After a first platform 14.5 long (two
        // enemies, no rolling obstacle), the second starts at 17.5 with a gap of 3, or at 16.5
        // with the 2-unit bridge.
        if (i > 0) z += p.gapBefore > 0 ? p.gapBefore : PlatformBuilder::BridgeLength;
        PlatformPlacement placement{
            static_cast<int>(i), finish, z, p.height, PlatformStyle(rule.locationType), rule.planes};
        children.push_back(platforms.Build(p, placement));
        z += PlatformBuilder::Length(p, finish);
    }
    Json components =
        Json::array({{{"type", "LocationManager"}, {"locationData", LocationDataPath(rule.locationType)}}});
    // Has to come before the moves below, because it edits the first platform and the component
    // list in place.
    if (rule.level <= 2) AddTutorial(children[0], components);
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

void LocationBuilder::AddTutorial(Json& firstPlatform, Json& components) {
    // The lesson of the first levels: an arrow over the enemy (tap it), then one over its hazard (tap
    // that); the tutorial shows each in turn.
    const Json* enemy = nullptr;
    const Json* hazard = nullptr;
    // The first match wins for each. Objects without a template, such as the ground, read as an
    // empty string and match neither prefix. Walls share the hazards' prefix, so they are excluded
    // by name; otherwise a platform of robots, which gets no hazard, would pass with an arrow over
    // a wall.
    for (const Json& child : firstPlatform["children"]) {
        const std::string from = child.value("template", "");
        if (!enemy && from.rfind("Enemies/", 0) == 0) enemy = &child;
        if (!hazard && from.rfind("Hazards/", 0) == 0 && from != "Hazards/Wall") hazard = &child;
    }
    if (!enemy || !hazard)
        throw std::runtime_error("tutorial: the first platform needs an enemy and a hazard");
    auto arrowOver = [](const Json& target, const char* name, float height) {
        // A copy, so raising y leaves the target itself where it stands.
        Json position = target["transform"]["position"];
        position[1] = position[1].get<double>() + height;
        return Json{{"name", name}, {"template", "Tutorial/Arrow"}, {"transform", {{"position", position}}}};
    };
    // Everything read from the enemy and the hazard is read before the arrows join the list, whose
    // growth moves what the two pointers point at.
    Json first = arrowOver(*enemy, "Tutorial Panel 1", 2.6f);
    Json second = arrowOver(*hazard, "Tutorial Panel 2", 1.8f);
    const bool enemyWalks = enemy->value("template", "") == "Enemies/Humanoid";
    const std::string enemyName = enemy->value("name", "");
    enemy = hazard = nullptr;
    second["active"] = false;  // the hazard's arrow comes when the enemy has been tapped
    firstPlatform["children"].push_back(std::move(first));
    firstPlatform["children"].push_back(std::move(second));
    const std::string platform = firstPlatform["name"].get<std::string>();
    // The paths start at the platform's name, as in "Platform 1/Tutorial Panel 1", and must match
    // the arrow names given above.
    Json tutorial = {{"type", "TutorialManager"},
                     {"tutorialPanel1", platform + "/Tutorial Panel 1"},
                     {"tutorialPanels2", Json::array({platform + "/Tutorial Panel 2"})}};
    // A walking enemy takes its arrow along.
    if (enemyWalks) tutorial["panel1Follows"] = platform + "/" + enemyName;
    components.push_back(std::move(tutorial));
}

std::string LocationBuilder::Write(const LevelRule& rule) {
    const std::string header =
        "Level " + std::to_string(rule.level) + ": " + std::to_string(rule.platforms.size()) +
        " platforms, " + std::to_string(rule.EnemyCount()) + " enemies, " + rule.locationType +
        ".\nWritten by tools/location_generator from its level rules, then committed; tune it by hand "
        "freely\n"
        "(the generator does not overwrite a location unless told to). Each enemy stands about 4 units from\n"
        "the hazard it is meant to be tied to; keep the straight line between them clear.";
    return WriteJson(Build(rule), header);
}

}  // namespace Vantle::Tools::LocationGenerator

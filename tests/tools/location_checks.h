#pragma once
// What makes a location playable, checked on a location instantiated in the running engine: the
// platform chain, the walk path and, for every enemy, something lethal that one straight rope
// reaches. Shared by the test of the committed locations and the test of freshly generated ones.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/session/location_manager.h"

namespace Vantle::Testing {

/// The facts of one location and what is wrong with it.
struct LocationCheck {
    int platforms = 0;
    int enemies = 0;
    /// Per platform, the component type of each enemy ("EnemyController", ...), in hierarchy order.
    std::vector<std::vector<std::string>> enemyKinds;
    /// How many objects of each lethal kind the platforms hold, by the name they were placed with
    /// without its number ("Spikes", "Gas Bottle").
    std::map<std::string, int> hazardKinds;
    /// The machines and scenery the platforms hold that kill nothing by touch, by the name they were
    /// placed with without its number or side ("Catapult", "Mini Gun", "Trash Bin", "Planes").
    std::set<std::string> obstacleKinds;
    /// One line per fault, naming the platform and the object.
    std::vector<std::string> problems;
};

/// How far a rope may reach from an enemy's chest to the hazard that is to kill it.
inline constexpr float MaxTieDistance = 8;

/// How far from a mini gun's line of fire an enemy may stand for a rope to pull it across.
inline constexpr float MaxGunReach = 3;

/// Checks `location`, which must be in the scene with a physics step behind it (ray casts see it).
LocationCheck CheckLocation(const Scripts::Game::Managers::LocationManager& location);

}  // namespace Vantle::Testing

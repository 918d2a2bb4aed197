/*
 * Supplies the fights, hazards, gaps and heights of the levels up to `LastLevel`, along with the
 * template and component names of the kinds used in them. `DesignRules` joins a table written by
 * hand to levels drawn from `LadderRule`; a set of the mixes already used, kept only while the
 * list is built, decides when a level is drawn again. `MixOf` makes the entries of that set from
 * the template paths that `PlatformBuilder` places. The lookups by kind hold no state.
 */
#include "tools/location_generator/level_rules.h"

#include <set>

namespace Vantle::Tools::LocationGenerator {
namespace {

constexpr EnemyKind H = EnemyKind::Humanoid;
constexpr EnemyKind S = EnemyKind::Standing;
constexpr HazardKind Spikes = HazardKind::Spikes;
constexpr HazardKind Saw = HazardKind::Saw;
constexpr HazardKind Crusher = HazardKind::Crusher;

// The braces fill `PlatformRule` by position, so the order here follows its fields, not these
// parameters: swapping `gapBefore` and `height` in the struct would still compile and mix up the
// two. `shockField` and `trashBins` keep their default of false.
PlatformRule Fight(std::vector<EnemyRule> enemies, float gapBefore = 0, float height = 0,
                   bool obstacle = false) {
    return {std::move(enemies), obstacle, gapBefore, height};
}

PlatformRule Finish(float gapBefore, float height = 0) {
    return {{}, false, gapBefore, height};
}

// How the levels climb: 1 and 2 teach the rope with one enemy beside spikes (the tutorial accepts a
// single rope on those levels: one tap on the enemy, one on the hazard); a walker comes on 2, two
// fights on 3, saws on 3, a third platform of fights on 4, the rolling obstacle on 5, crushers on 6,
// a fourth fight on 7, and from 8 on every platform is crowded. Every level has at least one gap to
// jump, and the enemy count never falls from one level to the next.
std::vector<LevelRule> FirstLevels() {
    // Heights are measured from the first platform, not from the previous one. A platform with gap
    // 0 is reached by a bridge and so must repeat the height before it: level 3 ends with
    // `Finish(0, 0.5f)` because its second fight stands at 0.5. Rows must run from 1 without
    // holes, since `DesignRules` takes the first ladder level from their number.
    return {
        {1, "Port", {Fight({{S, Spikes}}), Fight({}, 2.5f), Finish(0)}},
        {2, "Port", {Fight({{H, Spikes}}), Fight({}, 2), Finish(0)}},
        {3, "Port", {Fight({{H, Spikes}}), Fight({{H, Spikes}, {S, Saw}}, 2.5f, 0.5f), Finish(0, 0.5f)}},
        {4,
         "City",
         {Fight({{H, Saw}}), Fight({{H, Spikes}, {S, Saw}}), Fight({{H, Saw}, {H, Spikes}}, 3),
          Finish(2, -0.5f)}},
        {5,
         "City",
         {Fight({{H, Spikes}, {S, Saw}}), Fight({{H, Saw}, {H, Spikes}}, 2.5f),
          Fight({{H, Spikes}, {S, Saw}}, 0, 0, true), Finish(2.5f)}},
        {6,
         "City",
         {Fight({{H, Crusher}, {S, Saw}}), Fight({{H, Saw}, {H, Crusher}}, 3, 0.5f, true),
          Fight({{H, Spikes}, {S, Crusher}, {H, Saw}}, 0, 0.5f), Finish(2, 0.5f)}},
        {7,
         "Airport",
         {Fight({{H, Saw}, {S, Crusher}}), Fight({{H, Crusher}, {H, Spikes}}),
          Fight({{S, Saw}, {S, Crusher}, {H, Spikes}}, 3, 0, true),
          Fight({{H, Crusher}, {H, Saw}, {S, Saw}}, 2.5f, 0.5f), Finish(0, 0.5f)}},
        {8,
         "Airport",
         {Fight({{H, Crusher}, {H, Saw}}), Fight({{H, Saw}, {S, Crusher}, {H, Spikes}}, 3),
          Fight({{H, Crusher}, {H, Saw}, {S, Spikes}}),
          Fight({{H, Saw}, {H, Crusher}, {S, Crusher}}, 3, -0.5f, true), Finish(2, -0.5f)}},
        {9,
         "Airport",
         {Fight({{H, Saw}, {H, Crusher}, {S, Spikes}}),
          Fight({{H, Crusher}, {H, Saw}, {H, Saw}, {S, Spikes}}, 3, 0.5f, true),
          Fight({{H, Saw}, {H, Crusher}, {H, Crusher}, {S, Saw}}, 3, 0, true),
          Fight({{H, Crusher}, {H, Saw}, {H, Saw}, {H, Crusher}}, 0, 0, true), Finish(3)}},
    };
}

}  // namespace

// Platforms without enemies add nothing: level 4 gives 1 + 2 + 2 + 0 = 5.
int LevelRule::EnemyCount() const {
    int count = 0;
    for (const PlatformRule& platform : platforms) count += static_cast<int>(platform.enemies.size());
    return count;
}

std::string MixOf(const PlatformRule& platform, bool planes) {
    // The set sorts and drops repeats, so neither the order nor the number of enemies changes the
    // mix. Humanoids with a crusher and a saw give "Enemies/Humanoid+Hazards/Crusher+Hazards/Saw",
    // whichever comes first.
    std::set<std::string> kinds;
    for (const EnemyRule& e : platform.enemies) {
        kinds.insert(EnemyTemplate(e.enemy));
        // A robot's rule still carries a hazard, `Spikes` by default, but none is placed for it;
        // counting it would make equal platforms look different.
        if (NeedsHazard(e.enemy) || e.enemy == EnemyKind::Boss) kinds.insert(HazardTemplate(e.hazard));
    }
    if (platform.dangerousObstacle) kinds.insert("dangerous obstacle");
    if (platform.shockField) kinds.insert("shock field");
    if (platform.trashBins) kinds.insert(TrashBinTemplate);
    if (planes) kinds.insert(PlanesTemplate);
    std::string mix;
    for (const std::string& k : kinds) mix += (mix.empty() ? "" : "+") + k;
    return mix;
}

// Built on the first call, then shared by reference. Each level is compared with all those before
// it, so editing an early row can change which draw a level from `NewMixFrom` on ends up with.
const std::vector<LevelRule>& DesignRules() {
    static const std::vector<LevelRule> rules = [] {
        std::vector<LevelRule> all = FirstLevels();
        std::set<std::string> seen;
        auto fresh = [&](const LevelRule& rule) {
            // One new mix is enough. Platforms without enemies are skipped, or an empty one under
            // planes could pass as new with no new fight.
            for (const PlatformRule& p : rule.platforms)
                if (!p.enemies.empty() && !seen.count(MixOf(p, rule.planes))) return true;
            return false;
        };
        auto remember = [&](const LevelRule& rule) {
            for (const PlatformRule& p : rule.platforms)
                if (!p.enemies.empty()) seen.insert(MixOf(p, rule.planes));
        };
        // The handwritten levels must be in the set before the first ladder level is judged.
        for (const LevelRule& rule : all) remember(rule);
        for (int level = static_cast<int>(all.size()) + 1; level <= LastLevel; ++level) {
            LevelRule rule = LadderRule(level);
            // Draw 0 is made above, so variants 1 to 31 bring the total to `NewMixTries`, 32. If
            // none is fresh, the last draw stays.
            for (int variant = 1; level >= NewMixFrom && !fresh(rule) && variant < NewMixTries; ++variant)
                rule = LadderRule(level, variant);
            // Levels below `NewMixFrom` are remembered too, though never drawn again themselves.
            remember(rule);
            all.push_back(std::move(rule));
        }
        return all;
    }();
    return rules;
}

// The part after the last slash also names the placed object, as in "Gas Bottle 2".
std::string HazardTemplate(HazardKind kind) {
    switch (kind) {
        case HazardKind::Spikes:
            return "Hazards/Spikes";
        case HazardKind::Saw:
            return "Hazards/Saw";
        case HazardKind::Crusher:
            return "Hazards/Crusher";
        case HazardKind::Tesla:
            return "Obstacles/Tesla";
        case HazardKind::Trampoline:
            return "Obstacles/Trampoline";
        case HazardKind::GasBottle:
            return "Obstacles/Gas Bottle";
        case HazardKind::Crate:
            return "Obstacles/Crate";
        case HazardKind::Pendulum:
            return "Obstacles/Pendulum";
        case HazardKind::Wheel:
            return "Obstacles/Wheel";
        case HazardKind::Catapult:
            return "Obstacles/Catapult";
        case HazardKind::MiniGun:
            return "Obstacles/Mini Gun";
    }
    // Reached by a kind without a case, which would then be placed as spikes; with no default
    // label, compilers can warn about the omission.
    return "Hazards/Spikes";
}

std::string EnemyTemplate(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Humanoid:
            return "Enemies/Humanoid";
        case EnemyKind::Standing:
            return "Enemies/Standing Humanoid";
        case EnemyKind::Boss:
            return "Enemies/Boss";
        case EnemyKind::Spider:
            return "Enemies/Spider Robot";
        case EnemyKind::Mech:
            return "Enemies/Mech Robot";
        case EnemyKind::Cannon:
            return "Enemies/Cannon Robot";
        case EnemyKind::Fly:
            return "Enemies/Fly Robot";
        case EnemyKind::Armoured:
            return "Enemies/Armoured Humanoid";
    }
    return "Enemies/Humanoid";
}

// Humanoid and armoured enemies share a component, so the kind can't be told from this name.
std::string EnemyComponent(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Humanoid:
            return "EnemyController";
        case EnemyKind::Standing:
            return "StaticEnemyController";
        case EnemyKind::Boss:
            return "BossEnemyController";
        case EnemyKind::Spider:
            return "SpiderRobotController";
        case EnemyKind::Mech:
            return "MechRobotController";
        case EnemyKind::Cannon:
            return "CanonRobotController";
        case EnemyKind::Fly:
            return "FlyRobotController";
        case EnemyKind::Armoured:
            return "EnemyController";
    }
    return "EnemyController";
}

bool IsMachine(HazardKind kind) {
    return kind == HazardKind::Catapult || kind == HazardKind::MiniGun;
}

// False makes `AddFight` use the wider robot lane and place no hazard.
bool NeedsHazard(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Humanoid:
        case EnemyKind::Standing:
        case EnemyKind::Boss:
        case EnemyKind::Armoured:
            return true;
        case EnemyKind::Spider:
        case EnemyKind::Mech:
        case EnemyKind::Cannon:
        case EnemyKind::Fly:
            return false;
    }
    return true;
}

}  // namespace Vantle::Tools::LocationGenerator

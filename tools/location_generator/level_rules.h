#pragma once
// The design rules the generator turns into locations: per level, the kind of place, the fights on
// the platforms and the gaps between them. Difficulty lives here and nowhere else.
#include <string>
#include <vector>

namespace Vantle::Tools::LocationGenerator {

/// The enemy templates a location places. A boss stands alone on its platform, between two hazards;
/// robots die of ropes on themselves and have no hazard beside them.
enum class EnemyKind { Humanoid, Standing, Boss, Spider, Mech, Cannon, Fly, Armoured };

/// What an enemy is tied to, to kill it: the "Deadly" hazards under "Hazards/" and the lethal
/// obstacles under "Obstacles/" (the electric pylon, the trampoline, the gas bottle, the crate that
/// strikes, the pendulum's ball, the hopping wheel), or the platform machines that kill without a
/// collider of their own at the start: the catapult (an enemy tied to a core in its cup is thrown
/// off the platform) and the mini gun (an enemy pulled across its fire dies).
enum class HazardKind {
    Spikes,
    Saw,
    Crusher,
    Tesla,
    Trampoline,
    GasBottle,
    Crate,
    Pendulum,
    Wheel,
    Catapult,
    MiniGun
};

/// One enemy and the hazard placed for it.
struct EnemyRule {
    EnemyKind enemy = EnemyKind::Humanoid;
    HazardKind hazard = HazardKind::Spikes;
};

/// One platform: what the character fights there (nothing on the finish platform) and how it is
/// reached from the previous one.
struct PlatformRule {
    std::vector<EnemyRule> enemies;
    /// Whether a dangerous obstacle rolls at the character from the far end.
    bool dangerousObstacle = false;
    /// Open gap before this platform in units; 0 joins it to the previous one with a bridge (a walk),
    /// anything else is crossed by a jump. Ignored for the first platform.
    float gapBefore = 0;
    /// Height of the platform's top above the first platform's.
    float height = 0;
    /// Whether a shock field lies across the first walker's way to the character (it slows walkers).
    bool shockField = false;
    /// Whether two trash bins stand at the far end: scenery a rope drags about, and kills nothing.
    bool trashBins = false;
};

/// The rules of one level's location.
struct LevelRule {
    int level = 1;
    /// "Port", "City" or "Airport": the `LocationType` and the "Locations/Data/<type>" look.
    std::string locationType = "Port";
    /// First to last; the last is the finish platform and holds no enemies.
    std::vector<PlatformRule> platforms;
    /// Whether planes fly round the fighting platforms (the airfield's scenery).
    bool planes = false;

    /// Enemies on all platforms.
    int EnemyCount() const;
};

/// The number of authored levels (and locations).
inline constexpr int LastLevel = 90;

/// The rules of levels 1 to `LastLevel`, in level order: the first nine written out by hand, the rest
/// laid out by `LadderRule`.
const std::vector<LevelRule>& DesignRules();

/// The rule of level `level` (10 to `LastLevel`) as the ladder lays it out from the level's group of
/// ten and its place in it.
LevelRule LadderRule(int level);
/// The same laid out with other dice (`variant` 0 is `LadderRule(level)`).
LevelRule LadderRule(int level, int variant);
/// From this level on each level has a platform whose mix of kinds no earlier level has: the ladder
/// throws its dice again (up to `NewMixTries` times) until one does.
inline constexpr int NewMixFrom = 63;
inline constexpr int NewMixTries = 32;
/// A platform's mix: its enemy kinds, hazard kinds and the extras on it, as one sorted text.
std::string MixOf(const PlatformRule& platform, bool planes);

/// The template path ("Hazards/Spikes") of a hazard kind.
std::string HazardTemplate(HazardKind kind);
/// The template path ("Enemies/Humanoid") of an enemy kind.
std::string EnemyTemplate(EnemyKind kind);
/// The enemy component of a kind's template ("EnemyController"), as the game finds it.
std::string EnemyComponent(EnemyKind kind);
/// Whether a hazard kind is a platform machine (the catapult, the mini gun): it has no lethal
/// collider at the start, and its template is placed by its own rules.
bool IsMachine(HazardKind kind);
/// The template path of an obstacle that is no hazard ("Obstacles/Trash Bin", "Obstacles/Planes").
inline constexpr const char* TrashBinTemplate = "Obstacles/Trash Bin";
inline constexpr const char* PlanesTemplate = "Obstacles/Planes";

/// Whether an enemy of `kind` dies of being tied to a hazard (humanoids and the boss) rather than of
/// ropes on itself (robots).
bool NeedsHazard(EnemyKind kind);

}  // namespace Vantle::Tools::LocationGenerator

// How levels 10 to 90 climb. The levels come in groups of ten (1-10, 11-20, ... 81-90), the groups
// the menu's dots count. Within a group the fights grow from a few enemies on two platforms to a
// crowd on four; each group starts a little harder than the one before started and ends harder than
// it ended; the tenth level of a group puts a boss on the second-to-last platform. A kind new to the
// ladder comes at a level of its own: that level's first fight holds it alone, later levels mix it
// in with everything before it. The obstacles that came last (the crate, the pendulum, the wheel,
// the catapult, the mini gun) are mixed in by dice of their own, so that the levels before them and
// the rest of each later level stay as they were.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "tools/location_generator/level_rules.h"

namespace Vantle::Tools::LocationGenerator {
namespace {

// splitmix64: the same numbers on every compiler and standard library (std's distributions are not),
// so the same rules always write the same files.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

private:
    std::uint64_t state;
};

/// A kind that joins the ladder at `level`: an enemy kind, a hazard kind to tie enemies to, an
/// obstacle kind (a hazard kind mixed in by its own dice), the shock field, the trash bins or the
/// planes (scenery).
struct Introduction {
    int level;
    enum class Of { Enemy, Hazard, ShockField, Obstacle, TrashBins, Planes } of;
    EnemyKind enemy = EnemyKind::Humanoid;
    HazardKind hazard = HazardKind::Spikes;
};
using Of = Introduction::Of;

// Humanoids, standing humanoids, spikes, saws and crushers are all met in the first nine levels, the
// boss at every tenth. The rest come in this order, two levels apart, so that each is learnt alone
// before the next.
const std::vector<Introduction>& Introductions() {
    static const std::vector<Introduction> list = {
        {12, Of::Hazard, EnemyKind::Humanoid, HazardKind::Tesla},
        {14, Of::Enemy, EnemyKind::Spider},
        {16, Of::Hazard, EnemyKind::Humanoid, HazardKind::Trampoline},
        {18, Of::Enemy, EnemyKind::Mech},
        {22, Of::Hazard, EnemyKind::Humanoid, HazardKind::GasBottle},
        {24, Of::Enemy, EnemyKind::Cannon},
        {26, Of::ShockField},
        {28, Of::Enemy, EnemyKind::Fly},
        {32, Of::Enemy, EnemyKind::Armoured},
        {36, Of::Obstacle, EnemyKind::Standing, HazardKind::Crate},
        {37, Of::Planes},
        {42, Of::Obstacle, EnemyKind::Standing, HazardKind::Pendulum},
        {46, Of::Obstacle, EnemyKind::Standing, HazardKind::Wheel},
        {52, Of::Obstacle, EnemyKind::Standing, HazardKind::Catapult},
        {56, Of::Obstacle, EnemyKind::Standing, HazardKind::MiniGun},
        {62, Of::TrashBins},
    };
    return list;
}

struct Palette {
    std::vector<EnemyKind> enemies{EnemyKind::Humanoid, EnemyKind::Standing};
    std::vector<HazardKind> hazards{HazardKind::Spikes, HazardKind::Saw, HazardKind::Crusher};
    std::vector<HazardKind> obstacles;  // mixed in by their own dice
    bool shockFields = false, trashBins = false, planes = false;
    const Introduction* fresh = nullptr;  // the kind the first platform shows alone, if any
};

Palette PaletteFor(int level) {
    Palette palette;
    for (const Introduction& intro : Introductions()) {
        if (intro.level > level) continue;
        if (intro.level == level) palette.fresh = &intro;
        // The bomb throwers (the cannon, the flying robot) leave no time for anything else: they never
        // join a crowd, and come back alone on the first platform of every level that ends in the
        // digit of their first one (cannons at 34, 44, ...; flying robots at 38, 48, ...).
        const bool thrower = intro.enemy == EnemyKind::Cannon || intro.enemy == EnemyKind::Fly;
        if (intro.of == Of::Enemy && !thrower) palette.enemies.push_back(intro.enemy);
        if (intro.of == Of::Enemy && thrower && level % 10 == intro.level % 10 && !palette.fresh)
            palette.fresh = &intro;
        if (intro.of == Of::Hazard) palette.hazards.push_back(intro.hazard);
        if (intro.of == Of::ShockField) palette.shockFields = true;
        if (intro.of == Of::Obstacle) palette.obstacles.push_back(intro.hazard);
        if (intro.of == Of::TrashBins) palette.trashBins = true;
        if (intro.of == Of::Planes) palette.planes = true;
    }
    // Planes and trash bins are scenery: they teach nothing on a platform of their own.
    if (palette.fresh && (palette.fresh->of == Of::Planes)) palette.fresh = nullptr;
    return palette;
}

// Which location type a level plays in: three looks in turn within each group (the places change
// every three levels), each group starting one look further on.
std::string LocationTypeFor(int group, int place) {
    static const char* const types[] = {"Port", "City", "Airport"};
    return types[(group + std::min(place / 3, 2)) % 3];
}

// Enemies of a level's regular fights: 5 at the start of the second group, rising by about five
// within a group and by one every two groups, to at most 12 (four platforms of three).
int EnemiesFor(int group, int place) {
    return std::min(12, 5 + group / 2 + place * 5 / 8);
}

// Kinds that can end the level by themselves, at most one of each on a platform.
bool Threatens(EnemyKind kind) {
    return kind == EnemyKind::Mech || kind == EnemyKind::Cannon || kind == EnemyKind::Fly;
}

// One of the obstacle kinds instead of the hazard the main dice gave, now and then; at most one kind
// of machine on a platform (a catapult and a mini gun would throw and shoot across each other), and
// the enemy beside a machine stands (a walker would leave it behind).
void MixInObstacle(Dice& extra, const Palette& palette, PlatformRule& platform, EnemyRule& rule) {
    if (palette.obstacles.empty() || !NeedsHazard(rule.enemy) || !extra.Chance(0.35)) return;
    const HazardKind kind = palette.obstacles[extra.Below(static_cast<int>(palette.obstacles.size()))];
    if (IsMachine(kind)) {
        const bool otherMachine =
            std::any_of(platform.enemies.begin(), platform.enemies.end(),
                        [&](const EnemyRule& e) { return IsMachine(e.hazard) && e.hazard != kind; });
        if (otherMachine) return;
        rule.enemy = EnemyKind::Standing;
    }
    rule.hazard = kind;
}

EnemyRule PickEnemy(Dice& dice, const Palette& palette, double walkerShare, const PlatformRule& platform) {
    EnemyRule rule;
    // Walkers come at the character and must be tied before they reach it: the harder kind.
    const bool walker = dice.Chance(walkerShare);
    rule.enemy = walker ? EnemyKind::Humanoid : EnemyKind::Standing;
    if (palette.enemies.size() > 2 && dice.Chance(0.35)) {
        const EnemyKind other = palette.enemies[2 + dice.Below(static_cast<int>(palette.enemies.size()) - 2)];
        const bool taken = std::any_of(platform.enemies.begin(), platform.enemies.end(),
                                       [&](const EnemyRule& e) { return e.enemy == other; });
        if (!(Threatens(other) && taken)) rule.enemy = other;
    }
    rule.hazard = palette.hazards[dice.Below(static_cast<int>(palette.hazards.size()))];
    return rule;
}

bool Walks(EnemyKind kind) {
    return kind == EnemyKind::Humanoid || kind == EnemyKind::Armoured;
}
bool Charges(EnemyKind kind) {
    return kind == EnemyKind::Mech;
}
bool Climbs(EnemyKind kind) {
    return kind == EnemyKind::Spider;
}
int CountOf(const PlatformRule& platform, bool (*kind)(EnemyKind)) {
    return static_cast<int>(std::count_if(platform.enemies.begin(), platform.enemies.end(),
                                          [&](const EnemyRule& e) { return kind(e.enemy); }));
}

// What makes a fight hard for a person: a charging mech while an obstacle rolls in (four ropes on
// the one, a tie for the other, before either arrives), or a spider, whose thin legs take several
// tries, while a walker comes on. Neither is left to the dice: the ladder puts them where the curve
// wants them.
enum class Pressure { None, SpiderAndWalker, MechAndObstacle };

// The hard fights of a level, from its last regular fight backwards. The peak has both kinds; from
// the fourth group on the middle of a group has one, the later the group the earlier in it.
std::vector<Pressure> PressuresFor(int level, int group, int place) {
    if (level < 19) return {};  // before the mech and the spider are both known
    if (place == 8) return {Pressure::MechAndObstacle, Pressure::SpiderAndWalker};
    if (place == 9 || group < 3) return {};
    const int from = std::max(2, 8 - group);
    if (place < from) return {};
    return {place % 2 == 0 ? Pressure::SpiderAndWalker : Pressure::MechAndObstacle};
}

// Makes `platform` the hard fight `pressure` names: the mech (with the rolling obstacle), in the
// `front` row or the back one, or the spider first with a walker beside it.
void Apply(Pressure pressure, bool front, PlatformRule& platform, Dice& dice, const Palette& palette) {
    if (pressure == Pressure::None || platform.enemies.empty()) return;
    // A shock field would slow the mech's charge and the walker: no help here. The spider's fight
    // has no rolling obstacle: the spider and the walker are enough.
    platform.shockField = false;
    platform.dangerousObstacle = false;
    auto hazard = [&] { return palette.hazards[dice.Below(static_cast<int>(palette.hazards.size()))]; };
    if (pressure == Pressure::MechAndObstacle) {
        for (EnemyRule& e : platform.enemies)
            if (Charges(e.enemy)) e.enemy = EnemyKind::Standing;  // one mech is the fight
        // In the peak the mech stands in the front row; elsewhere in the back row, a longer walk
        // before it charges.
        const std::size_t slot = front || platform.enemies.size() < 3 ? 0 : 2;
        platform.enemies[slot] = {EnemyKind::Mech, hazard()};
        // One walker at most comes with it.
        bool walker = false;
        for (EnemyRule& e : platform.enemies)
            if (Walks(e.enemy)) {
                if (walker) e.enemy = EnemyKind::Standing;
                walker = true;
            }
        platform.dangerousObstacle = true;
        return;
    }
    platform.enemies[0] = {EnemyKind::Spider, hazard()};
    if (platform.enemies.size() > 1 && !Walks(platform.enemies[1].enemy))
        platform.enemies[1] = {EnemyKind::Humanoid, hazard()};
    for (std::size_t i = 2; i < platform.enemies.size(); ++i)
        if (platform.enemies[i].enemy == EnemyKind::Spider) platform.enemies[i].enemy = EnemyKind::Standing;
}

// One of the peak's crowd: a walker (now and then in armour, once armour is known) or, less often, a
// humanoid that stands.
EnemyRule CrowdEnemy(Dice& dice, const Palette& palette, double walkerShare) {
    const bool armour = std::find(palette.enemies.begin(), palette.enemies.end(), EnemyKind::Armoured) !=
                        palette.enemies.end();
    EnemyRule rule;
    rule.enemy = !dice.Chance(walkerShare)    ? EnemyKind::Standing
                 : armour && dice.Chance(0.3) ? EnemyKind::Armoured
                                              : EnemyKind::Humanoid;
    rule.hazard = palette.hazards[dice.Below(static_cast<int>(palette.hazards.size()))];
    return rule;
}

}  // namespace

LevelRule LadderRule(int level) {
    return LadderRule(level, 0);
}

LevelRule LadderRule(int level, int variant) {
    if (level < 10 || level > LastLevel)
        throw std::invalid_argument("level " + std::to_string(level) + ": the ladder lays out levels 10 to " +
                                    std::to_string(LastLevel));
    const int group = (level - 1) / 10, place = (level - 1) % 10;
    const bool bossLevel = place == 9;
    const auto seed = static_cast<std::uint64_t>(level) + 100000ull * static_cast<std::uint64_t>(variant);
    Dice dice(seed);
    Dice extra(seed + 1000);
    const Palette palette = PaletteFor(level);

    LevelRule rule;
    rule.level = level;
    rule.locationType = LocationTypeFor(group, place);
    rule.planes = palette.planes && rule.locationType == "Airport";

    // A boss level keeps its regular fights shorter: the boss is the fight.
    int enemies = EnemiesFor(group, place) - (bossLevel ? 3 : 0);
    int fights = enemies <= 5 ? 2 : enemies <= 8 ? 3 : 4;
    if (bossLevel) fights = std::min(fights, 3);
    // The share of walkers climbs with the group and through it, and the first level after a boss is
    // a breather. A regular fight sends at most two walkers at once and never a charging mech with a
    // rolling obstacle: those are the peak's. The ninth level, the group's peak before its boss, fills
    // every platform after the first with a crowd of walkers and rolls an obstacle at each.
    const bool peak = place == 8, relief = place == 0;
    const double walkerShare =
        peak ? std::min(0.95, 0.8 + 0.02 * group)
             : std::clamp(0.35 + 0.05 * group + 0.03 * place - (relief ? 0.15 : 0), 0.0, 0.95);
    const double obstacleChance = peak ? 1.0 : std::min(0.45, 0.1 + 0.05 * group);
    constexpr int RegularWalkers = 2;
    const std::vector<Pressure> pressures = PressuresFor(level, group, place);

    float height = 0;
    for (int f = 0; f < fights; ++f) {
        PlatformRule platform;
        const int share = enemies / (fights - f);
        enemies -= share;
        if (f == 0 && palette.fresh) {
            // The new kind, alone on the first platform: two enemies of it, two standing humanoids tied
            // to it, or two walkers that cross it; nothing else to read.
            const Introduction& intro = *palette.fresh;
            const bool enemy = intro.of == Of::Enemy, field = intro.of == Of::ShockField;
            const bool hazard = intro.of == Of::Hazard || intro.of == Of::Obstacle;
            // A kind that can end the level by itself (the charging mech, the cannon's bombs, the
            // flying robot's) comes one at a time.
            const bool dangerous =
                enemy && (intro.enemy == EnemyKind::Mech || intro.enemy == EnemyKind::Cannon ||
                          intro.enemy == EnemyKind::Fly);
            for (int i = 0; i < std::min(share, dangerous ? 1 : 2); ++i)
                platform.enemies.push_back({enemy   ? intro.enemy
                                            : field ? EnemyKind::Humanoid
                                                    : EnemyKind::Standing,
                                            hazard ? intro.hazard : HazardKind::Spikes});
            platform.shockField = field;
            platform.trashBins = intro.of == Of::TrashBins;
            enemies += share - static_cast<int>(platform.enemies.size());
        } else {
            const bool crowd = peak && f > 0;
            for (int i = 0; i < share; ++i) {
                EnemyRule enemy = crowd ? CrowdEnemy(dice, palette, walkerShare)
                                        : PickEnemy(dice, palette, walkerShare, platform);
                if (!crowd && Walks(enemy.enemy) && CountOf(platform, Walks) >= RegularWalkers)
                    enemy.enemy = EnemyKind::Standing;
                // A spider and a walker meet only where the ladder wants a hard fight.
                if (Walks(enemy.enemy) && CountOf(platform, Climbs) > 0) enemy.enemy = EnemyKind::Standing;
                if (Climbs(enemy.enemy) && CountOf(platform, Walks) > 0) enemy.enemy = EnemyKind::Standing;
                if (!crowd) MixInObstacle(extra, palette, platform, enemy);
                platform.enemies.push_back(enemy);
            }
            // A rolling obstacle never comes with a mech or a spider unless the ladder wants it hard.
            platform.dangerousObstacle = f > 0 && dice.Chance(obstacleChance);
            if (CountOf(platform, Charges) > 0 || CountOf(platform, Climbs) > 0)
                platform.dangerousObstacle = false;
            platform.shockField = palette.shockFields && dice.Chance(0.3);
            platform.trashBins = palette.trashBins && extra.Chance(0.3);
            const int fromLast = fights - 1 - f;
            if (f > 0 && fromLast < static_cast<int>(pressures.size()))
                Apply(pressures[fromLast], peak, platform, dice, palette);
        }
        if (f > 0) {
            // Jumps grow more common up the ladder; a platform reached on foot stays level.
            if (dice.Chance(0.5 + 0.04 * group)) {
                platform.gapBefore = 2 + 0.25f * static_cast<float>(dice.Below(5));
                height = std::clamp(height + 0.5f * static_cast<float>(dice.Below(3) - 1), -1.0f, 1.0f);
            }
            platform.height = height;
        }
        rule.platforms.push_back(std::move(platform));
    }
    if (bossLevel) {
        // The boss's own platform, second to last: it takes several ties, so two hazards flank it.
        PlatformRule arena;
        arena.enemies.push_back(
            {EnemyKind::Boss, palette.hazards[dice.Below(static_cast<int>(palette.hazards.size()))]});
        arena.gapBefore = 2.5f;
        arena.height = height;
        rule.platforms.push_back(std::move(arena));
    }
    PlatformRule finish;
    finish.gapBefore = 2;
    finish.height = height;
    rule.platforms.push_back(std::move(finish));
    return rule;
}

}  // namespace Vantle::Tools::LocationGenerator

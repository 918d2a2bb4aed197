#pragma once
// What happens in play, told to whoever watches a run: the trace of headless runs, the bot, tools.
// Nothing in the game depends on a listener being there.
#include <string>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::Game {

/// Why an enemy died: the effect ("Deadly", "Electricity", "ElectricShock", "Fire", "Trampoline",
/// "Explosion", "Rope", "Fall") and the object that did it ("Spikes", "Tesla", "Gas Bottle",
/// "Fire Rope" ...; empty when nothing is known).
struct KillCause {
    std::string cause;
    std::string by;
    /// The enemy's component ("EnemyController", "StaticEnemyController").
    std::string kind;
};

/// What the two ends of a connected rope hold: the names of the objects as placed in the level (an
/// enemy's, a hazard's or an obstacle's; see `PlacedObjectName`).
struct RopeHolds {
    std::string a;
    std::string b;
};

struct PlayEvents {
    /// A rope end was shot: 1 for the first end of a rope, 2 for the second.
    static inline Engine::Delegate<void(int)> RopeShot = Engine::Delegate<void(int)>::DoNothing();
    /// Both ends of a rope hit something: the rope ties its two targets.
    static inline Engine::Delegate<void()> RopeConnected = Engine::Delegate<void()>::DoNothing();
    /// An enemy died (true for a boss).
    static inline Engine::Delegate<void(bool)> EnemyKilled = Engine::Delegate<void(bool)>::DoNothing();
    /// The character was beaten and the level is lost; the cause is one word ("EnemyAttack",
    /// "DangerousObstacle", ...).
    static inline Engine::Delegate<void(const char*)> PlayerDefeated =
        Engine::Delegate<void(const char*)>::DoNothing();
    /// Why the enemy reported by the `EnemyKilled` being raised died; set by the dying enemy just
    /// before it.
    static inline KillCause LastKill{};
    /// What the rope reported by the `RopeConnected` being raised holds; set just before it.
    static inline RopeHolds LastRope{};

    static void Reset() {
        RopeShot = Engine::Delegate<void(int)>::DoNothing();
        RopeConnected = Engine::Delegate<void()>::DoNothing();
        EnemyKilled = Engine::Delegate<void(bool)>::DoNothing();
        PlayerDefeated = Engine::Delegate<void(const char*)>::DoNothing();
        LastKill = {};
        LastRope = {};
    }
};

/// Joins the reset registry wherever these hooks are used.
[[maybe_unused]] inline const bool playEventsResetJoined =
    Base::ResetRegistry::Join("PlayEvents", &PlayEvents::Reset);

}  // namespace Vantle::Scripts::Game

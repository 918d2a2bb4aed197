#pragma once
// One tie on a small scene built in code, for the tie benchmark and the tests: a flat platform, one
// hazard from the content, one humanoid, a hand point above the hazard and the default rope, whose
// two ends are shot from the hand as two taps would shoot them (the first at the enemy, the second
// at the hazard). It watches what a player would: whether the rope connects, when the enemy first
// touches the hazard and when it dies, and it checks the rope's promises on the way (every position
// finite, no enemy body or rope end faster than the cap).
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class GameLoop;
class GameObject;
}  // namespace Vantle::Engine
namespace Vantle::Scripts::Game::Controllers::Enemy {
class EnemyBase;
}
namespace Vantle::Scripts::Game::Controllers::Player {
class RopeController;
}

namespace Vantle::Scripts::Game::Bot {

class HazardTouchRecorder;

/// One tie to try.
struct TieRigSettings {
    /// The hazard template ("Hazards/Spikes", "Obstacles/Tesla" ...); it stands at the origin.
    std::string hazard = "Hazards/Spikes";
    /// A walking humanoid ("Enemies/Humanoid", walking away from the hazard towards the player)
    /// rather than a standing one ("Enemies/Standing Humanoid").
    bool walking = false;
    /// From the hazard's centre to the enemy, on the ground, in units.
    float distance = 8;
    /// Where around the hazard the enemy stands, in degrees about the up axis (0: towards -z).
    float angleDegrees = 0;
    /// Seconds of game time from the first shot to the second.
    float tapGap = 0.3f;
};

/// What one tie did.
struct TieResult {
    /// Both ends hit something.
    bool connected = false;
    /// Connected with one end on the enemy and the other on the hazard: a tie (an end that missed
    /// its target makes a rope that ties something else, or nothing).
    bool tied = false;
    bool killed = false;
    /// Seconds from the second shot to the kill and to the first touch of the hazard; -1 when none.
    double secondsToKill = -1;
    double secondsToTouch = -1;
    /// The fastest any enemy body or rope end moved, units/s.
    float fastest = 0;
    /// False when any watched position stopped being a finite number.
    bool finite = true;
};

class TieRig {
public:
    /// The fastest the rope may make anything move, units/s.
    static constexpr float SpeedCap = 200;

    /// Builds the scene in the current scene; needs the game's types registered, the content root set
    /// and the player data initialised (at level 3 or later, where a ragdoll has no time limit).
    explicit TieRig(const TieRigSettings& settings);
    /// Shoots the two ends and runs frames until the enemy dies or `seconds` of game time have passed.
    TieResult Run(Engine::GameLoop& loop, double seconds);

    /// The hazard kinds of the content: every template under "Hazards" and "Obstacles" with a part
    /// that kills an enemy tied to it ("Deadly", "Electricity", "Trampoline").
    static std::vector<std::string> HazardKinds();

    Controllers::Enemy::EnemyBase* Enemy() const;
    Engine::GameObject* Hazard() const { return hazard; }

private:
    void Shoot(Engine::Vector3 at);
    /// Where the first end meets the enemy: its main body, led by the body's motion over the flight.
    Engine::Vector3 EnemyAim(Engine::Vector3 velocity) const;
    bool Tied() const;
    Engine::Vector3 HazardAim() const;

    TieRigSettings settings;
    Engine::GameObject* hazard = nullptr;
    Engine::GameObject* hand = nullptr;
    Engine::GameObject* player = nullptr;
    Engine::Ref<Controllers::Enemy::EnemyBase> enemy;
    Engine::Ref<Controllers::Player::RopeController> rope;
    Engine::Ref<HazardTouchRecorder> recorder;
};

}  // namespace Vantle::Scripts::Game::Bot

#pragma once
#include <string>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "game/session/debug_events.h"
#include "game/session/level_player.h"

namespace Vantle::Scripts::Game::Managers {
class RopesManager;
class TutorialManager;
}  // namespace Vantle::Scripts::Game::Managers

namespace Vantle::Scripts::Game::Controllers::Player {

class RopeController;

/// Turns taps into ropes, on the character. Each accepted tap shoots one end of a rope from the hand
/// towards the tapped point: a tap with no rope pending makes a new rope and shoots its first end,
/// the next tap shoots that rope's second end. In levels 1 and 2 only the lesson's taps count: first
/// an "Enemy", then a "Deadly" object.
class PlayerShootController final : public Engine::Component, public Managers::ILevelPlayerShooting {
    VANTLE_COMPONENT(PlayerShootController)
public:
    using GameState = Tolvar::Scripts::Systems::GameStateSystem::GameState;

    /// Animator id of the hands' "Shoot" trigger.
    static constexpr int Shoot = Engine::Animator::StringToHash("Shoot");
    /// How far the tap's ray looks for a target.
    static constexpr float TapRayDistance = 20;
    /// Depth in front of the camera of the aim point when the tap's ray finds nothing.
    static constexpr float MissAimDepth = 10;
    /// Where the warm-up rope is made, out of sight below the level.
    static constexpr Engine::Vector3 WarmUpRopePosition{0, -10, -10};

    /// Taps are handled only while true; written by the player movement.
    bool CanShoot() const { return canShoot; }
    void SetCanShoot(bool value) { canShoot = value; }

    /// Stores this level's tutorial (levels 1 and 2).
    void Initialize(Managers::TutorialManager* tutorialManager);
    /// Stores the tutorial on the root of `location` (none there stores none).
    void InitializeTutorial(Managers::LocationManager& location) override;
    /// A tap of the primary pointer at `screen` pixels; read from the pointer every frame, callable
    /// directly by tools.
    void Tap(Engine::Vector2 screen);
    /// Tutorial result of one rope end: the tag of what it stuck to, or "" for a flight that missed.
    void Hit(const std::string& tag);
    /// Chooses the template of the next new rope: the special rope skin in use, else the default.
    /// Also called when a special rope skin is taken.
    void CheckRope();
    /// The developer console's rope choice: 1 to the number of special rope skins picks that skin's
    /// rope for the next new rope; any other value changes nothing.
    void ActivateSpecialRope(const SpecialRopeSetEvent& data);
    /// The template the next new rope is made from.
    RopeController* CurrentRopeTemplate() const;
    /// Follows the game state: a rope still pending when play (re)starts is dropped.
    void GameStateChange(GameState gameState);

    /// The rope made by the last accepted tap whose second end is not shot yet, or null.
    RopeController* CurrentRope() const;
    /// Accepted tutorial taps so far (0, 1 or 2).
    int ShootCount() const { return shootCount; }
    /// True while an accepted tutorial shot has not reported back.
    bool WaitHit() const { return waitHit; }

    struct Settings {
        Managers::RopesManager* ropesManager = nullptr;
        Engine::Transform* spawnTarget = nullptr;
        Engine::Transform* rootForRopes = nullptr;
        RopeController* defaultRopeTemplate = nullptr;
        Engine::Animator* animator = nullptr;
    };
    /// Sets up a shooter built in code (before its object is activated).
    void SetUp(const Settings& settings);

    static void Describe(Engine::TypeBuilder<PlayerShootController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void MakeWarmUpRope();
    void Subscribe(bool on);
    bool AcceptTutorialTap(const std::string& tag);

    Engine::Ref<Managers::RopesManager> ropesManager;
    Engine::Ref<Engine::Transform> spawnTarget;
    Engine::Ref<Engine::Transform> rootForRopes;
    Engine::Ref<RopeController> defaultRopeTemplate;
    Engine::Ref<Engine::Animator> animator;

    bool waitHit = false;
    int shootCount = 0;
    bool canShoot = false;
    Engine::Ref<Managers::TutorialManager> tutorialManager;
    Engine::Ref<RopeController> currentRopeTemplate;
    Engine::Ref<RopeController> currentRope;
    Engine::Ref<Engine::Camera> myCamera;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player

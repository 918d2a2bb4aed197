#pragma once
// Small scenes for the player and its ropes, built in code: a camera, boxes to hit, attachable
// targets that record what ropes do to them, and the default rope template.
#include <memory>
#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "game/player/rope_controller.h"
#include "game/session/active_object.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {

/// An attachable object that counts the activations and releases ropes give it.
class RecordingTarget final : public Scripts::Game::ActiveObject {
    VANTLE_COMPONENT(RecordingTarget)
public:
    void Activate(int damage) override {
        activations += 1;
        lastDamage = damage;
    }
    void Deactivate() override { deactivations += 1; }
    int activations = 0;
    int deactivations = 0;
    int lastDamage = 0;
};

class PlayerTest : public FrameworkTest {
protected:
    using RopeController = Scripts::Game::Controllers::Player::RopeController;

    PlayerTest();
    ~PlayerTest() override;

    /// Plays as if `level` had been reached (levels 1 and 2 are the tutorial).
    static void SetLevel(int level);
    /// A static box of `size` at `position`.
    static Engine::GameObject* Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                                   const std::string& tag = "Untagged");
    /// A box with a kinematic rigid body and a `RecordingTarget`.
    static RecordingTarget* Target(const std::string& name, Engine::Vector3 position);
    /// A copy of the default rope at `position`; with `watch` its distance watch runs.
    RopeController* MakeRope(Engine::Vector3 position, bool watch = true);
    /// Runs frames until `done` holds, at most `maxFrames`; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 300);

    std::unique_ptr<Engine::GameObject> ropeTemplate;
};

}  // namespace Vantle::Testing

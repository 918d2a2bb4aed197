/*
 * Turns one blade for half a second of game time, then stops the time scale to show that the
 * spinner follows game time.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/obstacles/spinner.h"
#include "tests/support/engine_fixture.h"

using Vantle::Scripts::Game::Controllers::Obstacles::Spinner;

namespace {

class SpinnerTest : public Vantle::Testing::EngineTest {};

TEST_F(SpinnerTest, TurnsAtItsSpeedAboutItsAxisAndStopsWithGameTime) {
    auto* blade = Vantle::Engine::GameObject::Create("blade");
    auto* spinner = blade->AddComponent<Spinner>();
    spinner->degreesPerSecond = 90;
    loop.RunFrames(30);  // half a second
    // 90 degrees per second for 0.5 s is 45.
    EXPECT_NEAR(blade->transform().LocalEulerAngles().z, 45, 0.5);
    // Frames go on running at scale zero, but game time does not advance.
    Vantle::Engine::Time::SetTimeScale(0);
    loop.RunFrames(30);
    EXPECT_NEAR(blade->transform().LocalEulerAngles().z, 45, 0.5) << "a paused game leaves the blade still";
}

}  // namespace

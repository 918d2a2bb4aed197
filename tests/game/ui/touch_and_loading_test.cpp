// The touch blocker, the button swell, the loading cover and the restart component.
#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "game/ui/loading_screen_manager.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/game_state_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/ui/button_animation.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/restart_scene.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::UI::DeactivateTouchManager;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

using TouchAndLoadingTest = ScreensTest;

// Three taps land at about 0, 0.45 and 0.55 seconds after the scene opens. The first two must
// leave the state at Menu and the third must start the game, which pins the end of the block
// between the last two.
TEST_F(TouchAndLoadingTest, TouchesAreBlockedForHalfARealSecondOfEveryScene) {
    LoadLevel(1, 3);
    // With the scale at zero a block timed in game time would not end, and the third tap would
    // fail.
    Engine::Time::SetTimeScale(0);  // real time, not game time
    const Engine::Vector2 play =
        Get<Engine::RectTransform>("Main Menu/Main Screen/Play Button").ScreenRect().Center();
    Engine::CanvasInput::Tap(play);
    RunSeconds(0.45);
    Engine::CanvasInput::Tap(play);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu)
        << "taps of the first half second hit the blocker";
    RunSeconds(0.1);
    Engine::CanvasInput::Tap(play);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);

    // The block can also be switched by hand through static calls. No frame runs in between, so
    // each switch must take effect at once.
    DeactivateTouchManager::DeactivateTouch();
    EXPECT_NE(Engine::CanvasInput::Tap(play), nullptr) << "the blocker catches the tap";
    EXPECT_TRUE(DeactivateTouchManager::IsTouchDeactivated());
    DeactivateTouchManager::ActivateTouch();
    EXPECT_FALSE(DeactivateTouchManager::IsTouchDeactivated());
}

// One button grows to 1.1 on each axis, the other to 1.3 in height alone, so x is checked as well
// as y to tell the two apart.
TEST_F(TouchAndLoadingTest, AButtonSwellsEvenlyOrUpwardsAndSettlesBack) {
    LoadLevel(1, 3);
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    RunSeconds(0.6);
    struct Case {
        const char* button;
        Engine::Vector3 swell;
    };
    AdvertisingManager::SetRewardedAdAvailable(true);
    loop.Frame();
    for (const Case& c : {Case{"Level Complete/Main Panel/Next Button", {1.1f, 1.1f, 1.1f}},
                          Case{"Level Complete/Main Panel/Get X2 Button", {1, 1.3f, 1}}}) {
        Engine::Transform& t = At(c.button).transform();
        // Only the swell: the click listener without the button's own action.
        At(c.button).GetComponent<Scripts::UI::ButtonAnimation>()->Click();
        // The scale is read 0.1 seconds after the click, near its peak and so with a wide
        // tolerance, then again at 0.22 seconds, when it must be back at 1 almost exactly.
        RunSeconds(0.1);
        EXPECT_NEAR(t.LocalScale().x, c.swell.x, 0.02f) << c.button;
        EXPECT_NEAR(t.LocalScale().y, c.swell.y, 0.02f) << c.button;
        RunSeconds(0.12);
        EXPECT_NEAR(t.LocalScale().y, 1, 1e-4f) << c.button;
    }
}

// Consent must be made pending before the scene loads. No frame runs between the consent and the
// check, so the cover has to go at once here.
TEST_F(TouchAndLoadingTest, TheLoadingCoverWaitsForConsentInTheFirstSceneOnly) {
    AdvertisingManager::SetConsentPending();
    LoadLevel(1, 3);
    EXPECT_TRUE(Shown("Loading Screen"));
    RunSeconds(1);
    EXPECT_TRUE(Shown("Loading Screen"));
    AdvertisingManager::ReceiveConsent();
    EXPECT_FALSE(Shown("Loading Screen"));
    LoadLevel(2, 3);
    EXPECT_FALSE(Shown("Loading Screen")) << "the next level's scene opens uncovered";
}

// Marking the draw list as drawn is what differs from the test above: the cover now outlasts the
// consent by HeldFrames frames.
TEST_F(TouchAndLoadingTest, InAWindowTheCoverStaysAFewFramesAfterConsentSoTheFirstFramesDrawBeneathIt) {
    Engine::UiDrawList::Main().SetDrawn(true);
    AdvertisingManager::SetConsentPending();
    LoadLevel(1, 3);
    AdvertisingManager::ReceiveConsent();
    int covered = 0;
    // The limit of 20 turns a cover that stays for good into a failed comparison instead of an
    // endless loop.
    for (; covered < 20 && Shown("Loading Screen"); ++covered) loop.Frame();
    // The main draw list is shared, so the flag is put back before other tests use it.
    Engine::UiDrawList::Main().SetDrawn(false);
    EXPECT_EQ(covered, Scripts::UI::LoadingScreenManager::HeldFrames);
    EXPECT_FALSE(Scripts::UI::LoadingScreenManager::IsShowing());
}

TEST_F(TouchAndLoadingTest, ConsentHandledBeforeTheFirstSceneLeavesNoCover) {
    LoadLevel(1, 3);  // the fixture launched the ad service, which handled consent at once
    EXPECT_FALSE(Shown("Loading Screen"));
}

// The build count is compared with its value just before the restart, since the fixture has
// already built a scene. No frame runs after Restart, so the reload must happen within the call.
TEST_F(TouchAndLoadingTest, RestartReloadsTheSceneAtItsMenu) {
    LoadLevel(1, 3);
    Press("Main Menu/Main Screen/Play Button");
    const int builds = sceneBuilds;
    Engine::GameObject::Create("Restart")->AddComponent<Scripts::UI::RestartScene>()->Restart();
    EXPECT_EQ(sceneBuilds, builds + 1);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu);
    EXPECT_TRUE(Shown("Main Menu"));
}

}  // namespace
}  // namespace Vantle::Testing

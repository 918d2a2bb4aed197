// The one-time prompts on their own: each flag is saved when it is set, and the tutorials are
// reported by their step names.
#include "game/session/player_prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/save/save_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::PlayerPrompts;
using Scripts::Game::Managers::SaveKeys;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

class PlayerPromptsTest : public FrameworkTest {
protected:
    // The hook is static, while the subscribed lambda refers to a local list of the test, so it
    // must not stay subscribed.
    ~PlayerPromptsTest() override { GameDataHooks::Reset(); }
};

TEST_F(PlayerPromptsTest, EachFlagIsSavedAndReadBackAndTheTutorialsAreReported) {
    std::vector<std::string> steps;
    GameDataHooks::TutorialEvent += [&steps](const std::string& step) { steps.push_back(step); };
    PlayerPrompts prompts;
    prompts.ActivatePropaneTutorial();
    prompts.ActivateBoxTutorial();
    // Sets a flag like the two calls before it but reports no step, so the list below has just two
    // names, in the order of the calls.
    prompts.ActivateNoAds();
    EXPECT_EQ(steps, (std::vector<std::string>{"propane_tutorial", "box_tutorial"}));
    // A second object starts without the flags set above, so whatever it shows after LoadSaved
    // came from the save.
    PlayerPrompts loaded;
    loaded.LoadSaved();
    EXPECT_TRUE(loaded.propaneTutorialActivated && loaded.boxTutorialActivated && loaded.isNoAdsActivated);
    EXPECT_TRUE(SaveManager::Load<bool>(SaveKeys::IsNoAdsActivated, false));
}

}  // namespace
}  // namespace Vantle::Testing

// The special-skin offer: when Play shows it, the free and video claims, no thanks, and the wheel
// that spins to the skin won.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/preview/special_skin_preview.h"
#include "game/session/game_data_manager.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Preview::PreviewSpecialSkinReward;
using Scripts::Game::Preview::SpecialSkinPreview;
using Scripts::Game::Preview::SpecialSkinType;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

constexpr const char* Panel = "Main Menu/Special Skin Panel/";

class SpecialSkinPanelTest : public ScreensTest {
protected:
    /// Loads `level` and presses Play once the touch blocker has gone.
    void PlayAt(int level) {
        LoadLevel(level, 2);
        RunSeconds(0.6);
        Press("Main Menu/Main Screen/Play Button");
    }
    std::string P(const std::string& path) const { return Panel + path; }
};

TEST_F(SpecialSkinPanelTest, AtLevelFiveTheFreeClaimIsOfferedAndDecliningMovesTheOfferTenLevelsOn) {
    PlayAt(5);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu) << "the offer comes first";
    EXPECT_TRUE(Shown("Main Menu/Special Skin Panel"));
    EXPECT_FALSE(Shown("Main Menu/Main Screen"));
    EXPECT_FALSE(Shown("Money Panel"));
    EXPECT_TRUE(Shown(P("New Enemy Skin")));
    EXPECT_TRUE(Shown(P("Claim/Get Skin Button")));
    EXPECT_FALSE(Shown(P("Video Claim")));
    EXPECT_EQ(GameDataManager::TargetLevelForSpecialEnemySkin(), 15);
    Press(P("No Thanks Button"));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    // A retry of the same level starts at once: the target has moved on.
    GameStateManager::SetCurrentState(GameState::Menu);
    PlayAt(5);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
}

TEST_F(SpecialSkinPanelTest, AtLevelFifteenOnlyTheVideoClaimsAndAnUnwatchedVideoChangesNothing) {
    GameDataManager::LevelSet(15);  // the target of an install that declined at level 5
    PlayAt(15);
    ASSERT_TRUE(Shown("Main Menu/Special Skin Panel"));
    EXPECT_FALSE(Shown(P("Claim")));
    EXPECT_TRUE(Shown(P("Video Claim/Get Skin Video Inactive"))) << "no video loaded yet";
    AdvertisingManager::SetRewardedAdAvailable(true);
    RunSeconds(0.1);
    Press(P("Video Claim/Get Skin Video Button"));
    AdvertisingManager::FinishRewardedAd(false);
    RunSeconds(0.1);
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    EXPECT_TRUE(Shown(P("No Thanks Button")));
    AdvertisingManager::SetRewardedAdAvailable(true);
    RunSeconds(0.1);
    Press(P("Video Claim/Get Skin Video Button"));
    AdvertisingManager::FinishRewardedAd(true);
    RunSeconds(0.1);
    EXPECT_GE(GameDataManager::CurrentSpecialEnemySkinIndex(), 0);
    EXPECT_FALSE(Shown(P("No Thanks Button")));
    EXPECT_FALSE(Shown(P("Next Button")));
    RunSeconds(3.5);
    ASSERT_TRUE(Shown(P("Next Button")));
    Press(P("Next Button"));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
}

TEST_F(SpecialSkinPanelTest, TheWheelTurnsTheSkinWonToTheFrontAndTheArrowTicksAtEachPass) {
    // The wheel as the scene holds it: a hub and an item template whose quad stands off the pivot.
    std::ofstream(Engine::Resources::Root() / "Test Wheel.json") << R"({"name": "Wheel",
      "components": [{"type": "PreviewSpecialSkinReward", "itemTemplate": "Item", "root": "Hub"}],
      "children": [{"name": "Hub"},
        {"name": "Item", "active": false, "components": [{"type": "SpecialSkinPreview", "meshRenderer": "Item/Quad#MeshRenderer"}],
         "children": [{"name": "Quad", "transform": {"position": [0, 0, -1.4]}, "components": [{"type": "MeshRenderer", "mesh": "Quad"}]}]}]})";
    LoadLevel(3, 2);
    Engine::GameObject* wheel =
        Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Test Wheel"));
    RunSeconds(0.1);
    auto& reward = *wheel->GetComponent<PreviewSpecialSkinReward>();
    EXPECT_FALSE(wheel->ActiveSelf()) << "hidden until an offer";
    int ticks = 0;
    SpecialSkinPreview::RotateArrowAction += [&] { ++ticks; };
    bool activated = false;
    PreviewSpecialSkinReward::ActivateSpecialEnemySkinAction += [&] { activated = true; };

    PreviewSpecialSkinReward::InitializePreviewSpecialSkinsAction(SpecialSkinType::EnemySkin);
    const int count = static_cast<int>(GameDataManager::SpecialEnemySkins().size());
    ASSERT_EQ(static_cast<int>(reward.Items().size()), count);
    EXPECT_FLOAT_EQ(reward.Step(), 360.0f / static_cast<float>(count));
    RunSeconds(0.1);
    ticks = 0;
    GameDataManager::ActivateSpecialEnemySkin();
    const int k = GameDataManager::CurrentSpecialEnemySkinIndex();
    PreviewSpecialSkinReward::ShowUnlockSkinAnimationAction(3.5f);
    RunSeconds(3.4);
    EXPECT_FALSE(activated) << "still turning";
    RunSeconds(0.2);
    EXPECT_TRUE(activated);
    // The skin won stands in front (nearest the viewer, in the middle).
    const Engine::Transform& front = *reward.Items()[static_cast<std::size_t>(k)]->transform().GetChild(0);
    const Engine::Vector3 at = wheel->transform().InverseTransformPoint(front.Position());
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.z, -1.4f, 1e-3);
    // Every item passes the front once in the full turn, and the k items before the winner again.
    EXPECT_EQ(ticks, count + k);
    GameStateManager::SetCurrentState(GameState::Game);
    EXPECT_FALSE(wheel->ActiveSelf()) << "a level start hides the wheel";
}

}  // namespace
}  // namespace Vantle::Testing

// The tutorial's panels: hidden from level 3, step by step on levels 1 and 2, facing the camera,
// the first one going along with a walking enemy, and each location's lesson recorded once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/core/save/save_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "tests/game/player/player_fixture.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::TutorialManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// Each test picks its level before calling Make, because the tutorial decides which panels to show
// when it wakes, and it wakes inside Make.
class TutorialTest : public PlayerTest {
protected:
    TutorialTest() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        // The last test repeats this position as a literal when it works out the direction to the
        // camera, so the two must change together.
        cameraObject->transform().SetPosition({0, 4, -10});
        cameraObject->AddComponent<Engine::Camera>();
    }
    /// Plays at `level`, listening to the tutorial reports from then on (a new level clears them).
    void PlayLevel(int level) {
        // The order matters: a listener added before SetLevel would be gone again. If an older
        // listener survived, the second case of the location test would record "box_tutorial"
        // twice.
        SetLevel(level);
        GameDataHooks::TutorialEvent += [this](const std::string& step) { events.push_back(step); };
    }

    /// A location's tutorial, created (and woken) at the current level.
    TutorialManager& Make(Engine::Transform* follows = nullptr) {
        auto* root = Engine::GameObject::Create("Tutorial");
        // The root stays inactive until SetUp has run, so the component wakes with its panels
        // already assigned.
        root->SetActive(false);
        panel1 = Engine::GameObject::Create("Panel 1", &root->transform());
        panel1->transform().SetPosition({1, 2.6f, 8});
        panel2 = Engine::GameObject::Create("Panel 2", &root->transform());
        panel2->transform().SetPosition({4, 1.8f, 11});
        // Panel 2 starts switched off while panel 1 starts on, so any other combination a test
        // sees must come from the manager.
        panel2->SetActive(false);
        auto* tutorial = root->AddComponent<TutorialManager>();
        tutorial->SetUp(&panel1->transform(), {&panel2->transform()}, follows);
        root->SetActive(true);
        return *tutorial;
    }
    // Reads each panel's own active flag, not that of its parent, so the root's state plays no
    // part in the answer.
    bool Shows(bool first, bool second) const {
        return panel1->ActiveSelf() == first && panel2->ActiveSelf() == second;
    }

    // Each Make overwrites both pointers, so Shows speaks of the latest tutorial only.
    Engine::GameObject* panel1 = nullptr;
    Engine::GameObject* panel2 = nullptr;
    std::vector<std::string> events;
};

TEST_F(TutorialTest, FromLevelThreeEveryPanelStaysHidden) {
    SetLevel(3);
    Make();
    // Panel 1 was created active, so waking alone must have hidden it, before a single frame has
    // run.
    EXPECT_TRUE(Shows(false, false));
    loop.RunFrames(30);
    EXPECT_TRUE(Shows(false, false));
}

TEST_F(TutorialTest, OnTheFirstLevelsStepOneShowsFirstAndAMissAtStepTwoGoesBack) {
    SetLevel(1);
    TutorialManager& tutorial = Make();
    EXPECT_TRUE(Shows(true, false));
    tutorial.Hit(1);
    EXPECT_TRUE(Shows(false, true));
    tutorial.Hit(7);  // not a step
    EXPECT_TRUE(Shows(false, true));
    tutorial.ResetPanels();
    EXPECT_TRUE(Shows(true, false));
    // After the reset the steps start over: step one has to be hit again before hitting step two
    // hides both panels.
    tutorial.Hit(1);
    tutorial.Hit(2);
    EXPECT_TRUE(Shows(false, false));
}

TEST_F(TutorialTest, EachLocationsLessonIsSavedAndReportedOnceAndOnlyForTheFirstTwoLocations) {
    struct Case {
        int level;  // levels 1, 2 and 3 are locations 0, 1 and 2
        const char* event;
        const char* key;
    } cases[] = {{1, "propane_tutorial", "PropaneTutorialActivated"},
                 {2, "box_tutorial", "BoxTutorialActivated"},
                 {3, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The flags left by one case must not reach the next: the level 3 case expects both of
        // them to be false.
        SaveManager::DeleteAll();
        events.clear();
        PlayLevel(c.level);
        // The second round plays a brand-new tutorial at the same location. The lesson is already
        // recorded by then, so the list must still hold one event, not two.
        for (int round = 0; round < 2; ++round) {
            TutorialManager& tutorial = Make();
            tutorial.Hit(1);
            tutorial.Hit(2);
        }
        if (!c.event) {
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(GameDataManager::PropaneTutorialActivated());
            EXPECT_FALSE(GameDataManager::BoxTutorialActivated());
            // The level 3 row has null pointers for event and key, which must not reach the string
            // comparisons below.
            continue;
        }
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_TRUE(SaveManager::Load<bool>(c.key, false));
    }
}

TEST_F(TutorialTest, PanelOneGoesAlongWithItsWalkingEnemyAndEveryPanelFacesTheCamera) {
    SetLevel(2);
    auto* walker = Engine::GameObject::Create("Humanoid 1");
    walker->transform().SetPosition({1, 0, 8});
    Make(&walker->transform());
    // The walker moves by (-3, 0, -3), so panel 1 must go from (1, 2.6, 8) to (-2, 2.6, 5),
    // keeping its height above the walker.
    walker->transform().SetPosition({-2, 0, 5});
    loop.Frame();
    const Vector3 at = panel1->transform().Position();
    EXPECT_NEAR(Vector3::Distance(at, {-2, 2.6f, 5}), 0, 1e-4f);
    // Panel 2 is checked although it was created inactive, so hidden panels have to turn as well.
    // A dot product above 0.999 allows an error of roughly 2.5 degrees.
    for (Engine::GameObject* panel : {panel1, panel2}) {
        const Vector3 toCamera = (Vector3{0, 4, -10} - panel->transform().Position()).Normalized();
        EXPECT_GT(Vector3::Dot(panel->transform().Forward(), toCamera), 0.999f) << panel->Name();
    }
}

}  // namespace
}  // namespace Vantle::Testing

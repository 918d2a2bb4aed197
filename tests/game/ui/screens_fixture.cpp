/*
 * Builds a new game for each test and lets the test play it through the interface. The constructor
 * resets shared state, registers types, copies the content into the test's data folder and sets up
 * the scene builder, the game data and advertising. LoadLevel must come before the path helpers,
 * because it writes a location and starts the level whose scene holds the interface. Press, Kill
 * and RunSeconds then move the game on, while At and Ui find objects in the active scene. The
 * destructor resets the engine and points the resources back at the original content.
 */
#include "tests/game/ui/screens_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/reset_registry.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/reflection/type_builder.h"
#include "engine/reflection/type_registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/button_actions.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/bootstrap/launch_methods.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/level_locations.h"
#include "tests/game/session/test_enemy.h"

namespace Vantle::Testing {

void TestEnemy::Describe(Engine::TypeBuilder<TestEnemy>& t) {
    // The name must match the key that EnemyJson writes, since that is how a boss in the location
    // file becomes a boss on the component.
    t.Field("isBoss", &TestEnemy::isBoss);
}

namespace fs = std::filesystem;
using Scripts::Game::Managers::GameAssets;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

namespace {

std::string EnemyJson(bool boss) {
    return std::string(R"({"name": "Enemy", "components": [{"type": "TestEnemy", "isBoss": )") +
           (boss ? "true" : "false") + "}]}";
}

// Start, the enemies' platform, the boss's platform (second to last) and the finish.
std::string LocationJson(int enemies, bool boss) {
    // The boss is part of `enemies`, not an extra: 4 with a boss gives three ordinary enemies on
    // "Fight" and one on "Boss". Without a boss that platform is still written, only empty, so the
    // layout keeps its four platforms.
    std::string ordinary;
    for (int i = 0; i < enemies - (boss ? 1 : 0); ++i) ordinary += (i ? ", " : "") + EnemyJson(false);
    auto platform = [](const std::string& name, const std::string& children) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "PlatformManager"}], "children": [)" +
               children + "]}";
    };
    return R"({"components": [{"type": "LocationManager"}], "children": [)" + platform("Start", "") + ", " +
           platform("Fight", ordinary) + ", " + platform("Boss", boss ? EnemyJson(true) : "") + ", " +
           platform("Finish", "") + "]}";
}

}  // namespace

ScreensTest::ScreensTest() {
    Engine::Application::SetResolution(540, 960, false);
    // State left by an earlier test has to go before anything is registered or initialised below.
    Vantle::Base::ResetRegistry::ResetAll();
    Scripts::Game::RegisterTypes();
    // Registered apart from the game's own types, because the locations written by LoadLevel name
    // this component.
    Engine::TypeRegistry::Add<TestEnemy>();
    // The tests work on a copy because LoadLevel overwrites location files, which must not happen
    // in the real content.
    const fs::path root = dataDir / "Resources";
    fs::copy(fs::path(VANTLE_CONTENT_DIR) / "Resources", root, fs::copy_options::recursive);
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(root);
    // The counter is static and outlives the fixture, so it starts again from zero for each test.
    sceneBuilds = 0;
    Engine::SceneManager::SetBuildList(
        {{"Game", [](Engine::Scene&) {
              // Runs for each build of the scene, which lets a test count the loads. The level
              // session is created before the interface template is instantiated.
              ++sceneBuilds;
              Engine::GameObject::Create("Game Manager")->AddComponent<GameManager>();
              auto* camera = Engine::GameObject::Create("Main Camera");
              camera->SetTag(Engine::Camera::MainCameraTag);
              camera->transform().SetPosition({0, 5, -10});
              camera->AddComponent<Engine::Camera>();
              Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("UI/Game UI"));
          }}});
    GameDataManager::Initialize();
    // As the launch does, with a network that fills nothing by itself: the tests load and close
    // the videos by hand. Its first answer hands consent over, as it does at once on this platform.
    AdvertisingManager::OverrideFill(Vantle::Platform::AdFill::NoFill);
    AdvertisingManager::Initialize();
    AdvertisingManager::Tick();
}

ScreensTest::~ScreensTest() {
    // The engine is reset first, while the test's content is still the root. The root then returns
    // to the original folder, so later code does not read this test's altered copy.
    ResetEngine();
    Vantle::Base::ResetRegistry::ResetAll();
    Engine::Resources::Clear();
    Engine::Resources::SetRoot(fs::path(VANTLE_CONTENT_DIR) / "Resources");
}

void ScreensTest::LoadLevel(int level, int enemies, bool boss) {
    // The index counts from zero and the file names from one, so index 0 is written to the
    // location ending in "1".
    const int index = Scripts::Game::Managers::LocationIndexForLevel(
        level, GameDataManager::LocationsAfterEndGame(), GameDataManager::TotalLocationsCount);
    const std::string path = GameAssets::LocationPathPrefix + std::to_string(index + 1);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // Unload then drops a location loaded earlier under the same path, and LevelSet comes last so
    // that the level starts from the new file.
    std::ofstream(Engine::Resources::Root() / (path + ".json")) << LocationJson(enemies, boss);
    Engine::Resources::Unload(path);
    GameDataManager::LevelSet(level);
}

void ScreensTest::Press(const std::string& path) {
    auto* button = At(path).GetComponent<Engine::Button>();
    // A failed assertion leaves Press but not the test that called it, so the lines after the call
    // still run.
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsInteractable()) << path << " is not shown";
    // Inside a frame, as a finger's tap arrives: a scene load it asks for waits for the frame's end.
    Engine::Ref<Engine::Button> target = button;
    // The hook lives for exactly one frame, which gives one click per call. The reference is
    // checked again inside it in case the button is gone by the time the input phase runs.
    const int hook = loop.AddHook(Engine::FramePhase::Input, "press", [target] {
        if (target) target->Click();
    });
    loop.Frame();
    loop.RemoveHook(hook);
}

void ScreensTest::Kill(int enemies, int bosses) {
    // Kills are reported straight to the session, ordinary ones first. The counts should match
    // those given to LoadLevel: a level with 4 enemies including a boss is finished by Kill(3, 1).
    for (int i = 0; i < enemies; ++i) GameManager::EnemyDieAction(false);
    for (int i = 0; i < bosses; ++i) GameManager::EnemyDieAction(true);
}

void ScreensTest::RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number loses none:
    // 0.1 s gives 6 frames and 1.0 / 60 gives one. Less than half a frame runs nothing.
    loop.RunFrames(static_cast<long long>(seconds * 60 + 0.5));
}

Engine::GameObject& ScreensTest::At(const std::string& path) const {
    // A wrong path throws instead of reading as hidden, so a mistyped name cannot satisfy an
    // EXPECT_FALSE on Shown.
    Engine::Transform* t = Ui().transform().Find(path);
    if (!t) throw std::runtime_error("no object at " + path + " below the interface root");
    return t->gameObject();
}

Scripts::UI::UIGameManager& ScreensTest::Ui() const {
    // The interface is looked up anew on each call because a scene load replaces it. References
    // taken from At or Get before LoadLevel should not be used after it.
    for (const auto& root : Engine::SceneManager::GetActiveScene().Roots())
        if (auto* ui = root->GetComponent<Scripts::UI::UIGameManager>()) return *ui;
    throw std::runtime_error("the game scene has no interface");
}

}  // namespace Vantle::Testing

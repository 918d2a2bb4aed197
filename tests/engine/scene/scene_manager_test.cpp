/*
 * Checks that loading a scene swaps out the objects of the running one, that an object marked to
 * survive stays, and that a load asked for inside a frame waits until that frame ends. The fixture
 * registers one scene whose builder counts its runs and adds a recorder. The tests then read the
 * build count, the shared hook journal and lookups by name to see what a load did.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene/recorder.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddRecorder;
using Vantle::Testing::Journal;

namespace {

class SceneManagerTest : public Vantle::Testing::EngineTest {
protected:
    SceneManagerTest() {
        // The journal is a function-level static that outlives a test, so it must start empty for
        // the check made in the builder.
        Journal().clear();
        SceneManager::SetBuildList({{"Game", [this](Scene&) {
                                         ++builds;
                                         auto* root = GameObject::Create("level root");
                                         AddRecorder(root, "level");
                                         GameObject::Create("child", &root->transform());
                                         // Telling for the first load alone: by a second build the
                                         // journal may hold hooks from frames run in between.
                                         awakeDuringBuild = !Journal().empty();
                                     }}});
    }
    int builds = 0;
    bool awakeDuringBuild = false;
};

TEST_F(SceneManagerTest, ReloadReplacesSceneObjectsButKeepsSurvivors) {
    SceneManager::LoadScene(0);
    EXPECT_FALSE(awakeDuringBuild) << "scene objects are awakened after the whole scene is built";
    auto* keeper = GameObject::Create("keeper");
    AddRecorder(keeper, "keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> oldRoot = GameObject::Find("level root");
    ASSERT_TRUE(oldRoot);

    Journal().clear();
    loop.Frame();
    SceneManager::LoadScene(0);  // outside a frame: at once
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(oldRoot);
    EXPECT_NE(GameObject::Find("level root"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    auto& j = Journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "level.OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "keeper.OnDestroy"), j.end());
}

TEST_F(SceneManagerTest, LoadAskedDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene(0);
    auto* trigger = GameObject::Create("trigger");
    auto* r = AddRecorder(trigger, "t");
    // The load would destroy the very object whose Update is running, so it has to wait until the
    // hooks are done.
    r->onUpdate = [](Vantle::Testing::Recorder&) { SceneManager::LoadScene(0); };
    loop.Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(GameObject::Find("trigger"), nullptr);
    // The build list has one entry, so 0 is its sole valid index.
    EXPECT_THROW(SceneManager::LoadScene(5), std::out_of_range);
}

}  // namespace

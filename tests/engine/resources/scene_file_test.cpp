/*
 * Loads scenes from content files through SceneManager and checks the objects that come out,
 * including references that cross from one root to another. A build list is set first, a scene is
 * loaded by its index in that list, and the active scene is then inspected. The second test covers
 * paths that give no scene definition and end in ContentError.
 */
#include <gtest/gtest.h>

#include "engine/reflection/content_error.h"
#include "engine/resources/scene_file.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/resources/resources_fixture.h"

using namespace Vantle::Engine;
using namespace Vantle::Testing;

namespace {

TEST_F(ResourcesTest, SceneFileBuildsTheSceneWithReferencesAcrossRoots) {
    // Both entries lead to the same scene, so index 1 covers the spelling with the extension and
    // index 0, loaded later, the one without.
    SceneManager::SetBuildList(SceneFile::BuildList({"Scenes/Game", "Scenes/Game.json"}));
    ASSERT_EQ(SceneManager::SceneCountInBuildSettings(), 2);
    SceneManager::LoadScene(1);

    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.Name(), "Game");
    EXPECT_EQ(scene.BuildIndex(), 1);
    ASSERT_EQ(scene.Roots().size(), 2u);
    GameObject& player = *scene.Roots()[0];
    GameObject& bone = scene.Roots()[1]->transform().Find("Bone")->gameObject();
    GameObject& hand = player.transform().Find("Hand")->gameObject();
    auto* rope = player.GetComponent<TestRope>();
    ASSERT_NE(rope, nullptr);
    // The rope sits on the first root and the bone under the second, so this reference has to be
    // resolved against the whole scene, not the rope's own tree.
    EXPECT_EQ(rope->start.Get(), &bone);
    EXPECT_EQ(rope->end.Get(), hand.GetComponent<TestEnd>());
    EXPECT_EQ(hand.GetComponent<TestEnd>()->rope.Get(), rope);
    EXPECT_EQ(hand.transform().Position(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(hand.GetComponent<TestEnd>()->awakened) << "scene objects are awakened when the build ends";
    EXPECT_EQ(rope->settings->value, 7);

    // Loading it again builds fresh objects from the same file.
    SceneManager::LoadScene(0);
    ASSERT_EQ(SceneManager::GetActiveScene().Roots().size(), 2u);
    EXPECT_NE(SceneManager::GetActiveScene().Roots()[0]->GetComponent<TestRope>()->start.Get(), nullptr);
}

TEST_F(ResourcesTest, MissingSceneFileFailsWhenTheBuildListIsMade) {
    EXPECT_THROW(SceneFile::Definition("Scenes/Nowhere"), ContentError);
    EXPECT_THROW(SceneFile::Definition("Settings/Other"), ContentError) << "not a scene file";
}

}  // namespace

/*
 * Checks that a World takes its tweens and objects with it when it ends and uncovers the one below
 * unchanged, and that the reset registry keeps one reset per name. In the first test a component
 * records, as it is destroyed, how many tweens are left, and the record is read after the world
 * has gone.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reset_registry.h"
#include "engine/core/application.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {
namespace {

// Kept outside any World, so that what OnDestroy writes while a world is ending can still be read
// afterwards.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Kills its tweens when it goes, as components that animate themselves do.
class Animated : public Component {
    VANTLE_COMPONENT(Animated)

public:
    void OnDestroy() override {
        Events().push_back("destroyed, " + std::to_string(TweenManager::ActiveCount()) + " tweens left");
    }
};

TEST(WorldTest, EndingAWorldDestroysItsObjectsAndHandsBackTheWorldBelow) {
    Events().clear();
    Application::SetQualityLevel(3);  // in the world below
    {
        World world;
        EXPECT_EQ(&World::Current(), &world);
        EXPECT_EQ(Application::QualityLevel(), 0) << "a new world starts from the defaults";
        GameObject* object = GameObject::Create("Animated");
        object->AddComponent<Animated>();
        // No frame is run, so this call is still waiting when the world ends. Without it, a count
        // of 0 would say nothing about the order of clean-up.
        TweenManager::DelayedCall(5, [] {});
        {
            World inner;
            EXPECT_EQ(SceneManager::GetActiveScene().Roots().size(), 0u) << "worlds share no objects";
        }
        EXPECT_EQ(&World::Current(), &world);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"destroyed, 0 tweens left"}))
        << "the tweens go before the objects, and OnDestroy still runs";
    EXPECT_EQ(Application::QualityLevel(), 3) << "the world below is untouched";
    // The level set at the top belongs to the world below, which outlives this test.
    Application::SetQualityLevel(0);
}

// At namespace scope because the joined lambda stays in the registry after the test and must not
// refer to a dead local.
int resets = 0;

TEST(ResetRegistryTest, EveryJoinedResetRunsOnceAndAJoinUnderTheSameNameReplaces) {
    // Joined here rather than at start-up, so that a repeated run starts from its own join.
    Base::ResetRegistry::Join("WorldTest counter", [] { ++resets; });
    // Taken after the first join, so the comparison holds however many other resets have joined.
    const int count = Base::ResetRegistry::Count();
    resets = 0;
    Base::ResetRegistry::ResetAll();
    EXPECT_EQ(resets, 1);
    Base::ResetRegistry::Join("WorldTest counter", [] { resets += 10; });
    EXPECT_EQ(Base::ResetRegistry::Count(), count);
    // 1 + 10 = 11; had the first lambda stayed beside the second, the result would be 12.
    Base::ResetRegistry::ResetAll();
    EXPECT_EQ(resets, 11);
}

}  // namespace
}  // namespace Vantle::Engine

// The transition service: one transition at a time, the canvas kept up after covering and taken
// down after uncovering, for each of the three styles.
#include "framework/ui/fade/fade_game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using namespace Tolvar::Scripts::Systems::FadeGameSystem;

// Plays screen transitions through the fade manager and checks the canvas, the transition object
// and the completion event. A test starts a fade with a style loaded from resources, runs frames
// and compares the recorded completions. Covering leaves the canvas up, and uncovering hides it
// and deletes the object, so the two are played as a pair. The manager is started before the
// handler is added to its event.
class FadeGameManagerTest : public FrameworkTest {
protected:
    FadeGameManagerTest() {
        FadeGameManager::Initialize();
        FadeGameManager::OnFadeComplete += [this](FadeType type) { done.push_back(type); };
    }
    static const Engine::GameObject& Style(const std::string& name) {
        return *Engine::Resources::Load<Engine::GameObject>("Game Fade System/" + name);
    }
    // Rounds to whole frames at 60 a second: 0.25 s is 15 frames.
    void RunSeconds(double seconds) { loop.RunFrames(static_cast<long long>(seconds * 60 + 0.5)); }

    std::vector<FadeType> done;
};

TEST_F(FadeGameManagerTest, EachStyleCoversThenUncoversAndASecondRequestMeanwhileIsDropped) {
    for (const char* style : {"Alpha Fade", "Circle Fade", "Diagonal Fade"}) {
        SCOPED_TRACE(style);
        // The fixture lives through all three styles, so the list is emptied for each one.
        done.clear();
        FadeGameManagerBehaviour& behaviour = *FadeGameManager::Behaviour();
        ASSERT_FALSE(behaviour.IsCanvasShown()) << "hidden while no transition plays";
        FadeGameManager::StartGameFade(FadeType::FadeIn, Style(style));
        Engine::GameObject* first = behaviour.FadeObject();
        ASSERT_NE(first, nullptr);
        // Asks for the opposite direction, so that a replaced or queued request would show up as
        // an extra FadeOut in `done`.
        FadeGameManager::StartGameFade(FadeType::FadeOut, Style(style));
        EXPECT_EQ(behaviour.FadeObject(), first) << "dropped while the first one runs";
        Engine::Time::SetTimeScale(0);  // transitions play on unscaled time
        RunSeconds(2);
        // Set back before the second half, so uncovering is also seen at normal speed.
        Engine::Time::SetTimeScale(1);
        EXPECT_EQ(done, std::vector<FadeType>{FadeType::FadeIn});
        EXPECT_TRUE(FadeGameManager::LastCompletion().IsResolved());
        EXPECT_TRUE(behaviour.IsCanvasShown()) << "the screen stays covered";

        FadeGameManager::StartGameFade(FadeType::FadeOut, Style(style));
        RunSeconds(2);
        EXPECT_EQ(done, (std::vector<FadeType>{FadeType::FadeIn, FadeType::FadeOut}));
        EXPECT_FALSE(behaviour.IsCanvasShown());
        EXPECT_EQ(behaviour.FadeObject(), nullptr) << "the transition object is deleted";
        // The next style in the loop depends on this: a manager still busy would drop its first
        // request.
        EXPECT_TRUE(FadeGameManager::CanStartFade());
    }
}

TEST_F(FadeGameManagerTest, AnAlphaFadeGoesFromClearToOpaque) {
    FadeGameManager::StartGameFade(FadeType::FadeIn, Style("Alpha Fade"));
    auto* image = FadeGameManager::Behaviour()->FadeObject()->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    // Read before any frame has run, so the fade has to start out clear and not jump on its first
    // update.
    EXPECT_EQ(image->Color().a, 0);
    RunSeconds(0.25);
    // A wide band around the middle, so the test checks that the fade is under way without fixing
    // its exact curve.
    EXPECT_GT(image->Color().a, 0.3f);
    EXPECT_LT(image->Color().a, 0.7f);
    // 0.75 s in all, past the end of the fade. The image can still be read because covering keeps
    // its object.
    RunSeconds(0.5);
    EXPECT_EQ(image->Color().a, 1);
}

}  // namespace
}  // namespace Vantle::Testing

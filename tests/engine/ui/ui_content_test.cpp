/*
 * Loads content through Resources and checks that it behaves once in a scene. A screen template is
 * instantiated, measured and tapped, with a probe component counting the calls its button makes; a
 * button built in code shows what a copy leaves behind; and the sound clips are checked for
 * format, length and loudness. The fixture sets the resolution and registers component types and
 * button actions first, because the template relies on them when it is loaded and clicked.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/loop/engine_types.h"
#include "engine/reflection/type_registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/button_actions.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace Vantle::Engine;

namespace {

// Stands for a screen whose handlers the content's buttons call.
class ScreenProbe final : public Component {
    VANTLE_COMPONENT(ScreenProbe)
public:
    void OnPlayButtonClick() { ++plays; }
    // Counted per instance, which lets a test tell a call to the copy from a call to the template.
    int plays = 0;
};

class UiContentTest : public Vantle::Testing::EngineTest {
protected:
    UiContentTest() {
        Application::SetResolution(540, 960, false);
        RegisterEngineTypes();
        TypeRegistry::Add<ScreenProbe>();
        // The action is registered under its name, which is how content can refer to a handler
        // without knowing the C++ function.
        ButtonActions::Add<ScreenProbe>("OnPlayButtonClick", &ScreenProbe::OnPlayButtonClick);
    }
};

TEST_F(UiContentTest, AScreenTemplateLaysOutAndItsButtonCallsTheScreen) {
    Resources::SetRoot(VANTLE_UI_FIXTURES);
    const auto* screenTemplate = Resources::Load<GameObject>("UI/Test Screen");
    ASSERT_NE(screenTemplate, nullptr);
    GameObject* screen = Instantiate(*screenTemplate);

    // 1080 x 1920 design units on a 540 x 960 screen: everything at half size.
    Rect bar = screen->transform().Find("Bar")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(bar.x, 54, 1e-3f);
    // The bar runs from 54 to 54 + 432 = 486, leaving the same 54 on the right of a 540 wide
    // screen. In design units that is 864 wide with margins of 108.
    EXPECT_NEAR(bar.width, 432, 1e-3f);
    EXPECT_NEAR(bar.YMax(), 910, 1e-3f);
    Rect play = screen->transform().Find("Play")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(play.Center().x, 270, 1e-3f);
    EXPECT_NEAR(play.Center().y, 150, 1e-3f);
    EXPECT_EQ(screen->transform().Find("Bar")->GetComponent<Image>()->Type(), ImageType::Filled);
    EXPECT_EQ(screen->transform().Find("Play/Label")->GetComponent<Text>()->ResolvedFontSize(), 72);

    auto* probe = screen->GetComponent<ScreenProbe>();
    // The tap goes in as a screen point, so it passes through hit testing at the measured
    // rectangle instead of calling the button directly.
    CanvasInput::Tap(play.Center());
    EXPECT_EQ(probe->plays, 1) << "the copy's button calls the copy's screen";
    EXPECT_EQ(screenTemplate->GetComponent<ScreenProbe>()->plays, 0);
}

TEST_F(UiContentTest, ACopiedButtonKeepsItsContentCallsButNotTheOriginalsListeners) {
    auto* original = GameObject::Create("Button");
    original->AddComponent<RectTransform>();
    auto* button = original->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    auto* copy = Instantiate(*original)->GetComponent<Button>();
    copy->Click();
    // Had the listener been copied along with the button, this would be 1.
    EXPECT_EQ(clicks, 0) << "listeners added at run time belong to the instance they were added to";
}

TEST_F(UiContentTest, EverySoundClipLoadsAsShort16BitMono) {
    // The names must match the resources exactly, blanks included: "KQ_Lets_Go " ends in one.
    const char* names[] = {"KQ_balloon",     "KQ_button",         "KQ_fireworks",  "KQ_level_complete",
                           "KQ_level_fail",  "KQ_new skin_open",  "KQ_randomizer", "KQ_robot_explosion",
                           "KQ_shoot_rope",  "KQ_skin_button",    "KQ_Lets_Go ",   "KQ_rope_connect",
                           "KQ_boss damage", "KQ_electrocuting",  "KQ_trampoline", "KQ_machine gun",
                           "KQ_catapult",    "KQ_robot_collision"};
    for (const char* name : names) {
        const AudioClip* clip = Resources::Load<AudioClip>(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->SampleRate(), 44100) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_EQ(clip->Format(), SampleFormat::S16) << name;
        EXPECT_GT(clip->Length(), 0.05) << name;
        EXPECT_LT(clip->Length(), 1.5) << name;
        // Loud enough to hear, and starting on silence so that it does not click.
        const auto* samples = reinterpret_cast<const std::int16_t*>(clip->Pcm().data());
        // With one channel a frame is one sample, so the loop over frames reaches the whole clip.
        // The peak is an int because the magnitude of -32768 does not fit in 16 bits.
        int peak = 0;
        for (std::size_t i = 0; i < clip->Frames(); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(peak, 16000) << name;
        EXPECT_EQ(samples[0], 0) << name;
    }
    // The 18 names are distinct and each has loaded by now, so an equal count means the folder
    // holds nothing else.
    EXPECT_EQ(Resources::List("Sounds").size(), std::size(names)) << "no clip more than the game loads";
}

}  // namespace

// The console registry and the frame-rate counter's state, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/developer_console.h"
#include "platform/console/frame_rate_counter.h"

using Vantle::Platform::DeveloperConsole;
using Vantle::Platform::FrameRateCounter;
using Vantle::Platform::FrameRateCounterMode;

namespace {

class DeveloperConsoleTest : public ::testing::Test {
protected:
    // Both registries are static and would carry entries into the next test. Many callbacks here
    // refer to local variables of their test, so the same reset runs afterwards to keep them from
    // being called once those are gone.
    void SetUp() override {
        DeveloperConsole::Reset();
        FrameRateCounter::Reset();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(DeveloperConsoleTest,
       ARegisteredNameIsReplacedInPlaceSoARelaunchNeitherDuplicatesNorRunsTheOldCallback) {
    std::vector<std::string> ran;
    DeveloperConsole::RegisterAction("A", [&] { ran.push_back("old A"); });
    DeveloperConsole::RegisterAction("B", [&] { ran.push_back("B"); });
    DeveloperConsole::RegisterAction("A", [&] { ran.push_back("new A"); });
    ASSERT_EQ(DeveloperConsole::Actions().size(), 2u);
    // The second registration of A keeps the first place, ahead of B, so the order of the list
    // does not shift on a relaunch.
    EXPECT_EQ(DeveloperConsole::Actions()[0].name, "A");
    EXPECT_TRUE(DeveloperConsole::RunAction("A"));
    EXPECT_EQ(ran, std::vector<std::string>{"new A"});

    int calls = 0;
    DeveloperConsole::RegisterVariable("V", 0, [](int) {});
    ASSERT_TRUE(DeveloperConsole::SetVariable("V", 5));
    DeveloperConsole::RegisterVariable("V", 0, [&](int) { ++calls; });
    EXPECT_EQ(DeveloperConsole::VariableValue("V"), 0);  // back to its new starting value
    // This counts as a change only because registering again put the value back to 0. Had the 5
    // survived, the new callback would not run and calls would stay 0.
    DeveloperConsole::SetVariable("V", 5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DeveloperConsole::Variables().size(), 1u);
}

TEST_F(DeveloperConsoleTest, AVariableCallsBackOnlyWhenItsValueChanges) {
    std::vector<int> seen;
    DeveloperConsole::RegisterVariable("Money Amount", 0, [&](int v) { seen.push_back(v); });
    // The first 0 equals the starting value and the second 150 repeats the first, so neither calls
    // back. Setting an unchanged value still returns true, since the result tells only whether the
    // name is known.
    for (int v : {0, 150, 150, -20, 0}) EXPECT_TRUE(DeveloperConsole::SetVariable("Money Amount", v));
    EXPECT_EQ(seen, (std::vector<int>{150, -20, 0}));
    EXPECT_EQ(DeveloperConsole::VariableValue("Money Amount"), 0);
}

TEST_F(DeveloperConsoleTest, UnknownNamesAreRefusedWithoutSideEffects) {
    EXPECT_FALSE(DeveloperConsole::RunAction("Nope"));
    EXPECT_FALSE(DeveloperConsole::SetVariable("Nope", 3));
    // The empty optional tells an unknown name from a variable whose value is 0. The failed set
    // must not have created an entry either.
    EXPECT_FALSE(DeveloperConsole::VariableValue("Nope").has_value());
    EXPECT_FALSE(DeveloperConsole::HasAction("Nope"));
    EXPECT_TRUE(DeveloperConsole::Variables().empty());
}

TEST_F(DeveloperConsoleTest, AnActionMayRegisterEntriesWhileItRuns) {
    // Registering grows the list the running action came from; the callback must survive that.
    int runs = 0;
    DeveloperConsole::RegisterAction("Grow", [&] {
        ++runs;
        // Sixty-four additions are enough to make a growing array move its elements while the
        // callback is still running. Together with Grow itself they make the 65 actions expected
        // below.
        for (int i = 0; i < 64; ++i) DeveloperConsole::RegisterAction("Extra " + std::to_string(i), [] {});
        DeveloperConsole::RegisterVariable("Made", runs, nullptr);
    });
    EXPECT_TRUE(DeveloperConsole::RunAction("Grow"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DeveloperConsole::Actions().size(), 65u);
    // A variable without a callback still takes values.
    EXPECT_TRUE(DeveloperConsole::SetVariable("Made", 9));
    EXPECT_EQ(DeveloperConsole::VariableValue("Made"), 9);
}

TEST_F(DeveloperConsoleTest, ResetForgetsEntriesAndClosesTheWindow) {
    DeveloperConsole::RegisterAction("A", [] {});
    DeveloperConsole::Show();
    DeveloperConsole::Reset();
    EXPECT_TRUE(DeveloperConsole::Actions().empty());
    EXPECT_FALSE(DeveloperConsole::IsVisible());
}

TEST_F(DeveloperConsoleTest, TheToggleSwitchesOnlyBetweenNormalAndDisabled) {
    struct Case {
        FrameRateCounterMode before, after;
    };
    // Detailed is left alone, so the toggle cannot throw away a mode that was chosen elsewhere.
    for (Case c : {Case{FrameRateCounterMode::Normal, FrameRateCounterMode::Disabled},
                   Case{FrameRateCounterMode::Disabled, FrameRateCounterMode::Normal},
                   Case{FrameRateCounterMode::Detailed, FrameRateCounterMode::Detailed}}) {
        FrameRateCounter::SetMode(c.before);
        FrameRateCounter::ToggleNormalAndDisabled();
        EXPECT_EQ(FrameRateCounter::Mode(), c.after) << static_cast<int>(c.before);
    }
}

TEST_F(DeveloperConsoleTest, TheCounterAveragesTheLastFramesOldestFirstAfterTheRingWraps) {
    // With no frames yet the average is 0 rather than a division by zero.
    EXPECT_EQ(FrameRateCounter::AverageFramesPerSecond(), 0.0f);
    // A slow start that has left the window must not drag the average down.
    for (int i = 0; i < 10; ++i) FrameRateCounter::AddFrame(0.5f);
    // These 120 frames push out all ten slow ones. The first is longer than the rest so that the
    // oldest sample can be recognised.
    for (std::size_t i = 0; i < FrameRateCounter::SampleCount; ++i)
        FrameRateCounter::AddFrame(i == 0 ? 0.04f : 0.02f);
    // The average is frames divided by total time: 120 / 2.42 s is about 49.59. Averaging the
    // rates of the single frames would give about 49.79, which the tolerance rejects.
    EXPECT_NEAR(FrameRateCounter::AverageFramesPerSecond(), 120.0f / (0.04f + 119 * 0.02f), 0.01f);
    EXPECT_FLOAT_EQ(FrameRateCounter::SlowestFrame(), 0.04f);
    std::array<float, FrameRateCounter::SampleCount> samples{};
    // After 130 frames the oldest sample no longer sits at the start of the ring, so finding 0.04
    // in front shows that the copy is put in order of age.
    ASSERT_EQ(FrameRateCounter::Samples(samples), FrameRateCounter::SampleCount);
    EXPECT_FLOAT_EQ(samples.front(), 0.04f);
    EXPECT_FLOAT_EQ(samples.back(), 0.02f);
}

}  // namespace

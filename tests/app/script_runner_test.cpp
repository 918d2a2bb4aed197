/*
 * Checks how script text turns into a list of actions, without starting an app. Good scripts are
 * compared field by field: time, the state it counts from, verb, arguments and line number. Bad
 * ones must throw a runtime_error that gives the script's name, the line and the reason.
 */
#include <gtest/gtest.h>

#include "app/script_runner.h"

using Vantle::App::ScriptRunner;

namespace {

TEST(ScriptRunnerTest, ReadsTimedActionsAndSkipsComments) {
    auto actions = ScriptRunner::Parse(
        "# a trip to the background\n"
        "0.5 tap 270 480\n"
        "\n"
        "1 background   # the phone locks\n"
        "61 foreground\n"
        "62 press Play Button\n",
        "trip.script");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0].verb, "tap");
    EXPECT_EQ(actions[0].arguments, (std::vector<std::string>{"270", "480"}));
    // Index 2 is the third action, not the third line: comment and blank lines yield no action.
    EXPECT_EQ(actions[2].time, 61);
    EXPECT_EQ(actions[3].arguments, (std::vector<std::string>{"Play", "Button"}));
    EXPECT_EQ(actions[3].line, 6);
}

TEST(ScriptRunnerTest, LinesMayCountFromAStateAndComeInFileOrder) {
    auto actions = ScriptRunner::Parse(
        "2 press OnShopButtonClick\n"
        "LevelComplete+1.5 press OnGetX2ButtonClick\n"
        "1 press OnStarButtonClick 5\n"  // after a state line an earlier plain time only waits its turn
        "LevelFailed press OnRestartButtonClick\n",
        "states.script");
    ASSERT_EQ(actions.size(), 4u);
    // A plain time has no state to count from. The second action has one, and its time is then the
    // 1.5 after the plus sign.
    EXPECT_FALSE(actions[0].since.has_value());
    EXPECT_EQ(actions[1].since, ScriptRunner::GameState::LevelComplete);
    EXPECT_DOUBLE_EQ(actions[1].time, 1.5);
    EXPECT_EQ(actions[2].arguments, (std::vector<std::string>{"OnStarButtonClick", "5"}));
    EXPECT_EQ(actions[3].since, ScriptRunner::GameState::LevelFailed);
    // A state with no offset means the moment it is entered, so the time is 0.
    EXPECT_DOUBLE_EQ(actions[3].time, 0);
}

TEST(ScriptRunnerTest, BadLinesNameTheFileTheLineAndTheField) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text has one fault. In the two-line case both lines are valid alone, and only the step
    // back from 2 to 1 is wrong. 1e999 is too large even for a double. 1e308 fits a double but not
    // a float, while twenty nines fit a float whose neighbours there lie trillions apart.
    const Case cases[] = {
        {"soon tap 1 2", "time"},
        {"1 tap 1", "tap"},
        {"1 tap x 2", "tap x"},
        {"1 jump", "action"},
        {"2 background\n1 foreground", "time order"},
        {"1 press", "press"},
        {"Victory+1 press Next", "not a game state"},
        {"LevelComplete+soon press Next", "time"},
        {"nan tap 1 2", "time"},
        {"-1 tap 1 2", "before the start"},
        {"Game+-2 background", "before the start"},
        {"1 tap inf 2", "tap x"},
        {"1 tap 1 1e999", "tap y"},
        // Beyond a float, and within one but rounded: both the same reason, neither played.
        {"1e308 tap 1 2", "past the latest time"},
        {"99999999999999999999 tap 1 2", "past the latest time"},
        {"Game+1e308 background", "past the latest time"},
    };
    for (const Case& c : cases) {
        try {
            ScriptRunner::Parse(c.text, "bad.script");
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.script, line"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
}

}  // namespace

// Scripts in real headless runs: lines timed from a state, presses by handler name, and a press that
// finds no button ending the run with an error that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/time/time.h"
#include "framework/core/game_state_manager.h"

namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

// Each test gets its own folder and a set of default options: headless, seed 5, 1200 frames, with
// saved data in that folder. A test changes the options it cares about and only then builds the
// app, since the app takes them in its constructor.
class ScriptRunTest : public ::testing::Test {
protected:
    ScriptRunTest() {
        std::random_device rd;
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("vantle-script-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        options.headless = true;
        options.seed = 5;
        options.frames = 60 * 20;
        options.dataDir = dir.string();
    }
    ~ScriptRunTest() override {
        // The error_code overload reports a failed delete instead of throwing. An exception
        // leaving a destructor would terminate the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Script(const std::string& text) {
        const auto file = dir / "run.script";
        // The stream is a temporary, so it closes at the end of this statement and the text is on
        // disk before a run reads it.
        std::ofstream(file) << text;
        options.scriptFile = file.string();
    }

    std::filesystem::path dir;
    Vantle::App::CommandLine options;
};

TEST_F(ScriptRunTest, APressTimedFromTheMenuStartsTheLevelThroughItsHandler) {
    Script("Menu+1.5 press OnPlayButtonClick\n");
    options.untilState = "Game";
    // -1 means "not seen yet". The hook runs again on later frames, and the test for a negative
    // value makes it keep the first time only.
    double menuSince = -1, gameAt = -1;
    Vantle::App::GameApp app(options);
    // The hook has to be in place before Run. It holds the locals by reference, which works
    // because they are declared before the app and so outlive it.
    app.Loop().AddHook(Vantle::Engine::FramePhase::Tweens, "watch", [&] {
        const double now = Vantle::Engine::Time::UnscaledTime();
        if (GameStateManager::CurrentState() == GameState::Menu && menuSince < 0) menuSince = now;
        if (GameStateManager::CurrentState() == GameState::Game && gameAt < 0) gameAt = now;
    });
    EXPECT_EQ(app.Run(), 0);
    ASSERT_GE(gameAt, 0) << "the press never started the level";
    // The hook sees a state change only when its phase comes round, so the gap may be off by up to
    // two sixtieths of a second, about 0.033.
    EXPECT_NEAR(gameAt - menuSince, 1.5, 2.0 / 60);
}

TEST_F(ScriptRunTest, APressThatFindsNoButtonEndsTheRunNamingIt) {
    Script("# nothing answers to this\n1 press OnNoSuchButtonClick 2\n");
    Vantle::App::GameApp app(options);
    try {
        app.Run();
        // Without this, a run that returned normally would skip the catch block and the test would
        // pass with nothing checked.
        ADD_FAILURE() << "the run went on";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("line 2"), std::string::npos) << what;
        EXPECT_NE(what.find("'OnNoSuchButtonClick' 2"), std::string::npos) << what;
    }
}

TEST_F(ScriptRunTest, ATapRunsTheNumbersTheCheckAccepted) {
    // 1e-40 passed the check and then failed to run: the run converted the text a second time.
    Script("0.5 tap 1e-40 480\n");
    options.frames = 60;
    Vantle::App::GameApp app(options);
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(ScriptRunTest, ARateUsPopupClosedAfterItsFirstSecondLeavesTheRewardToDoubleThroughAVideo) {
    // A fresh save shows the rate-us popup first; its close button takes taps after its first second.
    Script("LevelComplete+1.2 press OnClosePopupButtonClick\nLevelComplete+2 press OnGetX2ButtonClick\n");
    options.bot = true;
    options.level = 3;
    options.levels = 1;
    options.seed = 1;
    options.frames = 60 * 60;
    options.traceFile = (dir / "trace.jsonl").string();
    {
        // The inner block destroys the app before the trace is opened for reading.
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    std::ifstream trace(dir / "trace.jsonl");
    std::vector<double> gains;
    for (std::string line; std::getline(trace, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record["event"] == "money") gains.push_back(record["delta"]);
    }
    // This must be an ASSERT, because the lines below index both elements.
    ASSERT_EQ(gains.size(), 2u) << "the reward and the same again after the video";
    // Two gains of zero would also be equal, so the first one has to be positive.
    EXPECT_GT(gains[0], 0);
    EXPECT_EQ(gains[1], gains[0]);
}

TEST_F(ScriptRunTest, AnEndlessScriptIsRefusedAtOnce) {
    // /dev/zero grew the run's memory without end; a script is a few words a line.
    options.scriptFile = "/dev/zero";
    Vantle::App::GameApp app(options);
    try {
        app.Run();
        ADD_FAILURE() << "the run played";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("script /dev/zero: line 1 is longer than"), std::string::npos)
            << e.what();
    }
}

TEST_F(ScriptRunTest, ARefusedScriptIsRefusedBeforeTheDataFolderOrTheSaveIsOpened) {
    // The path is named but not created here. If it exists later, the run made it.
    const auto data = dir / "data";
    options.dataDir = data.string();
    struct Case {
        const char* name;
        std::string file;
        const char* says;
    };
    // A tap needs two coordinates and this one has a single number. The call must come before the
    // table, which copies the path it stores in the options.
    Script("1 tap 10\n");
    const std::vector<Case> cases{
        {"a malformed line", options.scriptFile, "line 1"},
        {"an endless file", "/dev/zero", "longer than"},
        {"a folder", dir.string(), "is a folder"},
        {"a file that is not there", (dir / "missing.script").string(), "missing.script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.scriptFile = c.file;
        Vantle::App::GameApp app(options);
        try {
            app.Run();
            ADD_FAILURE() << "the run played";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // The app is still alive here, so this shows that the folder was never made, not that it
        // was tidied away on exit.
        EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was opened for a run that cannot play";
    }
}

}  // namespace

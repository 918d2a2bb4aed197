// "Reset Game (Restart Required)" in a real headless run: the run ends after the frame that asked,
// and the save file it leaves behind is empty, so the next start is a first start, even when a
// button that saves is pressed in that frame after the reset.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/button_query.h"
#include "framework/core/game_state_manager.h"
#include "game/ui/deactivate_touch_manager.h"
#include "platform/console/developer_console.h"
#include "platform/save/save_file.h"

namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

int EntryCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM entries", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(ConsoleResetTest, ResetGameEndsTheRunAndLeavesAnEmptySaveFile) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("vantle-reset-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.seed = 11;
    options.frames = 60 * 60;
    options.dataDir = dir.string();
    // After ten seconds of play money, level and flags are saved. The reset comes in the first frame
    // after that in which the next level's Play button takes a tap, and Play is pressed in that very
    // frame, after the reset: the press must not save again.
    constexpr long long AfterFrame = 600;
    long long resetFrame = -1, lastFrame = 0;
    bool pressed = false;
    const auto file = dir / std::string(Vantle::Platform::SaveFile::FileName);
    {
        Vantle::App::GameApp app(options);
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "reset", [&] {
            lastFrame = Vantle::Engine::Time::FrameCount();
            if (resetFrame >= 0 || lastFrame < AfterFrame ||
                GameStateManager::CurrentState() != GameState::Menu ||
                Vantle::Scripts::UI::DeactivateTouchManager::IsTouchDeactivated())
                return;
            Vantle::Engine::Button* play = Vantle::Engine::ButtonQuery::Find("OnPlayButtonClick");
            if (!play) return;
            resetFrame = lastFrame;
            Vantle::Platform::DeveloperConsole::RunAction("Reset Game (Restart Required)");
            pressed = Vantle::Engine::ButtonQuery::Tap(*play) == play;
        });
        EXPECT_EQ(app.Run(), 0);
        ASSERT_GE(resetFrame, 0) << "the next level's menu never came";
        EXPECT_TRUE(pressed) << "Play took the tap after the reset";
        EXPECT_EQ(lastFrame, resetFrame) << "the run must end with the frame that asked to quit";
    }
    EXPECT_EQ(EntryCount(file), 0) << "nothing may be saved again between the reset and the end of the run";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

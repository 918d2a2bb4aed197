// Drawing never feeds back into the game: a window run in fixed steps writes the same trace as the
// headless run of the same seed, and --record writes the frames it drew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/game_app.h"

namespace {

std::filesystem::path FreshDir(const char* what) {
    std::random_device rd;
    auto dir =
        std::filesystem::temp_directory_path() / (std::string("vantle-") + what + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 3 with the bot for eight seconds: rope shots, hits, a kill and its camera shake.
std::string Trace(bool headless, const std::filesystem::path& recordDir = {}) {
    // Set before the app is made, so that a window run needs neither a screen nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto dir = FreshDir("fixed-step");
    Vantle::App::CommandLine options;
    options.headless = headless;
    options.fixedStep = !headless;
    options.bot = true;
    options.level = 3;
    options.seed = 11;
    options.frames = 60 * 8;
    options.paced = false;
    options.dataDir = dir.string();
    options.traceFile = (dir / "trace.jsonl").string();
    options.recordDir = recordDir.string();
    std::string trace;
    // An exception becomes text starting with "error: ", so the caller can tell a missing window
    // from a real failure, and the folder is removed either way. The trace is read while the app
    // still exists, so its records must be in the file by the time Run returns.
    try {
        Vantle::App::GameApp app(options);
        app.Run();
        trace = ReadAll(dir / "trace.jsonl");
    } catch (const std::exception& e) {
        trace = std::string("error: ") + e.what();
    }
    std::filesystem::remove_all(dir);
    return trace;
}

TEST(FixedStepTest, AWindowRunInFixedStepsWritesTheHeadlessTrace) {
    const std::string headless = Trace(true);
    // Two traces in which nothing happens would match as well, so the comparison counts only once
    // the headless run has a kill.
    ASSERT_NE(headless.find("\"kill\""), std::string::npos) << "the run must kill to say anything";
    const std::string window = Trace(false);
    // Just the failure to open a window skips the test; other error texts go on to the comparison
    // and fail there, since they differ from the headless trace.
    if (window.rfind("error: cannot open the game window", 0) == 0) GTEST_SKIP() << window;
    EXPECT_EQ(window, headless);
}

TEST(FixedStepTest, RecordWritesEveryFrameItDrew) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto frames = FreshDir("record");
    const auto data = FreshDir("record-data");
    Vantle::App::CommandLine options;
    options.bot = true;
    options.level = 1;
    options.seed = 2;
    options.frames = 5;
    options.paced = false;
    options.dataDir = data.string();
    // The "out" folder is not created here, so recording has to make it.
    options.recordDir = (frames / "out").string();
    options.fixedStep = true;
    try {
        Vantle::App::GameApp app(options);
        app.Run();
    } catch (const std::exception& e) {
        if (std::string(e.what()).find("game window") != std::string::npos) GTEST_SKIP() << e.what();
        FAIL() << e.what();
    }
    // Five frames numbered from 0 end at frame_00004, so frame_00005 must not exist. The size
    // limit rules out empty or cut-off files, and file_size throws if the file is missing.
    for (const char* name : {"frame_00000.png", "frame_00004.png"})
        EXPECT_GT(std::filesystem::file_size(frames / "out" / name), 1000u) << name;
    EXPECT_FALSE(std::filesystem::exists(frames / "out" / "frame_00005.png"));
    std::filesystem::remove_all(frames);
    std::filesystem::remove_all(data);
}

}  // namespace

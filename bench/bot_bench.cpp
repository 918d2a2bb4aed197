// The bot plays levels 1 to 9 headless from an empty data folder; prints how fast the game runs
// against the wall clock: simulated seconds per second and frames per second.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "engine/time/time.h"
#include "game/bot/autoplay_bot.h"

int main(int argc, char** argv) {
    int levels = argc > 1 ? std::atoi(argv[1]) : 9;
    std::random_device rd;
    // The random suffix gives each run its own folder, so no earlier save is picked up.
    auto dir = std::filesystem::temp_directory_path() / ("vantle-bot-bench-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.levels = levels;
    options.seed = 1;
    // Ends a run whose bot gets stuck: 108,000 frames, or 30 minutes at 60 frames a second.
    options.frames = 60LL * 60 * 30;
    options.dataDir = dir.string();
    long long frames = 0;
    double simulated = 0;
    int completed = 0, failed = 0;
    auto start = std::chrono::steady_clock::now();
    {
        Vantle::App::GameApp app(options);
        app.Run();
        // Read while the app still lives, because its shutdown resets static state.
        frames = Vantle::Engine::Time::FrameCount();
        simulated = Vantle::Engine::Time::UnscaledTime();
        completed = Vantle::Scripts::Game::Bot::AutoplayBot::LevelsCompleted();
        failed = Vantle::Scripts::Game::Bot::AutoplayBot::LevelsFailed();
    }
    // Taken after the app is destroyed, so loading and shutdown count as well as play, but
    // deleting the folder does not.
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(dir);
    std::printf("levels completed: %d (failed attempts: %d)\n", completed, failed);
    std::printf("frames: %lld, simulated seconds: %.1f, wall seconds: %.2f\n", frames, simulated, wall);
    // For example, 600 simulated seconds in 20 wall seconds print 30.0.
    std::printf("simulated seconds per wall second: %.1f\n", simulated / wall);
    std::printf("frames per wall second: %.0f\n", frames / wall);
    // Failed attempts alone do not fail the run; reaching the frame limit before the last level
    // does.
    return completed == levels ? 0 : 1;
}

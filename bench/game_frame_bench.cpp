// The game's frame time as a player meets it: a real level with live animated enemies, ropes and the
// interface, headless, played by the bot from its first frame to the level's end, five runs from an
// empty data folder each. Each frame is timed twice: its wall time and the main thread's CPU time
// (what the frame itself cost, without the time the machine gave to other processes). Prints the
// median and p99 over all frames of all runs, the true worst frame over all runs (`max: X ms`, of
// CPU, with its wall time beside it) and, beside it, the median over the runs of each run's worst
// frame (the first frame included), which one noisy moment of a shared machine cannot decide.
// With --window it plays the same level drawn in an offscreen window of 540 x 960 instead, unpaced,
// from the menu through two seconds of the level complete screen, and prints the worst frame of each
// screen the player passes (menu, level, complete screen), the median over the runs.
// Usage: game_frame_bench [--window] [LEVEL] [RUNS]   (defaults: level 5, five runs)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/ui/fonts.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/autoplay_bot.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

// The calling thread's CPU time.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Run {
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    // The worst frame while each game state was on ("Menu", "Game", "LevelComplete", ...).
    std::map<std::string, double> worstByState;
    // Glyph atlases baked after the first frame (each a hitch in the frame that needed it).
    int atlasesBakedInPlay = 0;
    bool won = false;
};

// Frames of the level complete screen a window run goes on drawing: its show-up animations and
// money counter.
constexpr int CompleteScreenFrames = 120;

// One level from its first frame to its end. Each frame is timed from the start of its input phase
// to the start of the next frame's (the last one to the loop's return), which is the whole frame
// headless: there is no pacing and no swap.
Run PlayOnce(int level, int index, bool window) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vantle-game-frame-bench-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::filesystem::remove_all(dir);
    Vantle::App::CommandLine options;
    options.headless = !window;
    options.bot = true;
    options.level = level;
    // A window run stops itself on the complete screen; the bot's limit would end it on the first
    // frame of it.
    if (!window) options.levels = 1;
    options.paced = false;
    options.seed = static_cast<std::uint64_t>(index + 1);
    options.frames = 60LL * 60 * 5;  // five minutes of play at most
    options.dataDir = dir.string();
    Run run;
    {
        Vantle::App::GameApp app(options);
        Clock::time_point frameStart{};
        double cpuStart = 0;
        bool started = false;
        std::string state;  // the game state of the frame being timed
        int completeFrames = 0, atlasesAtFirstFrame = -1;
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "game frame bench", [&] {
            const auto now = Clock::now();
            const double cpuNow = ThreadCpuMs();
            if (started) {
                const double ms = std::chrono::duration<double, std::milli>(now - frameStart).count();
                run.frameMs.push_back(ms);
                run.frameCpuMs.push_back(cpuNow - cpuStart);
                double& worst = run.worstByState[state];
                worst = std::max(worst, ms);
            }
            if (started && atlasesAtFirstFrame < 0)
                atlasesAtFirstFrame = Vantle::Engine::Fonts::AtlasesBaked();
            started = true;
            frameStart = now;
            cpuStart = cpuNow;
            using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
            state = std::string(ToString(GameStateManager::CurrentState()));
            // The run ends after the complete screen's frames, or when the bot leaves it sooner.
            if (window &&
                (state == "LevelComplete" ? ++completeFrames > CompleteScreenFrames : completeFrames > 0))
                Vantle::App::GameApp::RequestStop();
        });
        app.Run();
        if (started) {
            run.frameMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
            run.frameCpuMs.push_back(ThreadCpuMs() - cpuStart);
        }
        run.won = Vantle::Scripts::Game::Bot::AutoplayBot::LevelsCompleted() >= 1;
        run.atlasesBakedInPlay = Vantle::Engine::Fonts::AtlasesBaked() - std::max(atlasesAtFirstFrame, 0);
    }
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::string(argv[1]) == "--window";
    if (window) {
        --argc;
        ++argv;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    const int level = argc > 1 ? std::atoi(argv[1]) : 5;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> all, allCpu, worst, worstCpu;
    std::map<std::string, std::vector<double>> worstByState;
    int won = 0;
    // The worst frame over all runs, by CPU time, and its wall time.
    double maxCpu = 0, maxCpuWall = 0, maxWall = 0;
    for (int i = 0; i < runs; ++i) {
        Run run = PlayOnce(level, i, window);
        if (run.frameMs.empty()) continue;
        won += run.won ? 1 : 0;
        worst.push_back(*std::max_element(run.frameMs.begin(), run.frameMs.end()));
        worstCpu.push_back(*std::max_element(run.frameCpuMs.begin(), run.frameCpuMs.end()));
        for (std::size_t f = 0; f < run.frameCpuMs.size(); ++f) {
            if (run.frameCpuMs[f] > maxCpu) {
                maxCpu = run.frameCpuMs[f];
                maxCpuWall = run.frameMs[f];
            }
            maxWall = std::max(maxWall, run.frameMs[f]);
        }
        all.insert(all.end(), run.frameMs.begin(), run.frameMs.end());
        allCpu.insert(allCpu.end(), run.frameCpuMs.begin(), run.frameCpuMs.end());
        for (const auto& [state, ms] : run.worstByState) worstByState[state].push_back(ms);
        std::printf(
            "run %d: %zu frames, worst %.2f ms wall, %.2f ms CPU, level %s, glyph atlases baked after the "
            "first frame: %d\n",
            i + 1, run.frameMs.size(), worst.back(), worstCpu.back(), run.won ? "won" : "not won",
            run.atlasesBakedInPlay);
    }
    std::printf("level %d, %d runs (%d won), %zu frames%s\n", level, runs, won, all.size(),
                window ? ", drawn offscreen at 540 x 960" : "");
    for (const auto& [state, ms] : worstByState)
        std::printf("worst frame in %s: %.3f ms wall\n", state.c_str(), Percentile(ms, 0.5));
    std::printf("median: %.3f ms CPU, %.3f ms wall\n", Percentile(allCpu, 0.5), Percentile(all, 0.5));
    std::printf("p99: %.3f ms CPU, %.3f ms wall (goal 1 ms)\n", Percentile(allCpu, 0.99),
                Percentile(all, 0.99));
    std::printf("max: %.3f ms CPU (goal 1.5 ms; the worst frame over all runs, %.3f ms wall)\n", maxCpu,
                maxCpuWall);
    std::printf("max wall: %.3f ms (the worst wall time over all runs)\n", maxWall);
    std::printf("median of each run's worst frame: %.3f ms CPU, %.3f ms wall\n", Percentile(worstCpu, 0.5),
                Percentile(worst, 0.5));
    return won == runs ? 0 : 1;
}

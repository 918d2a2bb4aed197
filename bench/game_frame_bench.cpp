// The game's frame time as a player meets it: a real level with live animated enemies, ropes and the
// interface, headless, played by the bot from its first frame to the level's end, five runs from an
// empty data folder each. Prints every frame's cost as p99 over all frames of all runs, and the
// worst frame as the median over the runs of each run's worst frame (the first frame included), so
// that one noisy moment of a shared machine does not decide it.
// Usage: game_frame_bench [LEVEL] [RUNS]   (defaults: level 5, five runs)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "game/bot/autoplay_bot.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

struct Run {
    std::vector<double> frameMs;
    bool won = false;
};

// One level from its first frame to its end. Each frame is timed from the start of its input phase
// to the start of the next frame's (the last one to the loop's return), which is the whole frame
// headless: there is no pacing and no swap.
Run PlayOnce(int level, int index) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("vantle-game-frame-bench-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::filesystem::remove_all(dir);
    Vantle::App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.level = level;
    options.levels = 1;
    options.seed = static_cast<std::uint64_t>(index + 1);
    options.frames = 60LL * 60 * 5;  // five minutes of play at most
    options.dataDir = dir.string();
    Run run;
    {
        Vantle::App::GameApp app(options);
        Clock::time_point frameStart{};
        bool started = false;
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "game frame bench", [&] {
            const auto now = Clock::now();
            if (started)
                run.frameMs.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
            started = true;
            frameStart = now;
        });
        app.Run();
        if (started)
            run.frameMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        run.won = Vantle::Scripts::Game::Bot::AutoplayBot::LevelsCompleted() >= 1;
    }
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 5;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> all, worst;
    int won = 0;
    for (int i = 0; i < runs; ++i) {
        Run run = PlayOnce(level, i);
        if (run.frameMs.empty()) continue;
        won += run.won ? 1 : 0;
        worst.push_back(*std::max_element(run.frameMs.begin(), run.frameMs.end()));
        all.insert(all.end(), run.frameMs.begin(), run.frameMs.end());
        std::printf("run %d: %zu frames, worst %.2f ms, level %s\n", i + 1, run.frameMs.size(), worst.back(),
                    run.won ? "won" : "not won");
    }
    std::printf("level %d, %d runs (%d won), %zu frames\n", level, runs, won, all.size());
    std::printf("median: %.3f ms\n", Percentile(all, 0.5));
    std::printf("p99: %.3f ms (goal 1 ms)\n", Percentile(all, 0.99));
    std::printf("max: %.3f ms (goal 4 ms; median over the runs of each run's worst frame)\n",
                Percentile(worst, 0.5));
    return won == runs ? 0 : 1;
}

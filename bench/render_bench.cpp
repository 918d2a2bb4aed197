// Levels drawn offscreen at 540 x 960 while the bot plays them: level 3 and the heaviest level (the
// location with the most placed enemies and hazards), with shadows on. For each it prints the whole
// frame's median and 99th-percentile time (game, physics, drawing, and the software GL driver here),
// the CPU time of our renderer itself per frame (gathering, sorting, geometry; GL calls left out, since
// the driver's time is the machine's, not ours) as median and p99, the draw calls per frame, and the
// frame pacing as the interval between swaps of the window.
// Run with SDL_VIDEODRIVER=offscreen where there is no screen. `render_bench [LEVEL...]` picks levels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/content_locator.h"
#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/window/display.h"

namespace {

struct Figures {
    std::vector<double> frameMs, cpuMs, swapMs;
    std::vector<int> drawCalls;
};

double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(percent) / 100)];
}

// The level whose location places the most templates (enemies, hazards, walls).
int HeaviestLevel() {
    const auto folder =
        Vantle::App::LocateContent(Vantle::App::DefaultContentSearch("")) / "Resources" / "Locations";
    int best = 3, most = -1;
    for (int level = 1; std::filesystem::exists(folder / ("Location " + std::to_string(level) + ".json"));
         ++level) {
        std::ifstream in(folder / ("Location " + std::to_string(level) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        int count = 0;
        for (std::size_t at = s.find("\"template\""); at != std::string::npos;
             at = s.find("\"template\"", at + 1))
            ++count;
        if (count > most) most = count, best = level;
    }
    return best;
}

bool Measure(int level, Figures& figures) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-render-bench-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.bot = true;
    options.level = level;
    options.seed = 1;
    options.frames = 600;
    options.paced = false;
    options.dataDir = dir.string();
    auto last = std::chrono::steady_clock::now();
    bool first = true;
    try {
        Vantle::App::GameApp app(options);
        // At the start of each frame: the time since the previous frame began, and what it drew.
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "render bench", [&] {
            auto now = std::chrono::steady_clock::now();
            if (!first)
                if (auto* display = app.GetDisplay()) {
                    const auto& stats = display->Renderer().Stats();
                    figures.frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                    figures.cpuMs.push_back(stats.cpuSeconds * 1000);
                    figures.drawCalls.push_back(stats.drawCalls);
                    figures.swapMs.push_back(display->SwapInterval() * 1000);
                }
            first = false;
            last = now;
        });
        app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render bench: level %d: %s\n", level, e.what());
        return false;
    }
    std::filesystem::remove_all(dir);
    // The first frames load and compile shaders; they are not what a player sees for long.
    const std::size_t skip = std::min<std::size_t>(10, figures.frameMs.size());
    figures.frameMs.erase(figures.frameMs.begin(), figures.frameMs.begin() + skip);
    figures.cpuMs.erase(figures.cpuMs.begin(), figures.cpuMs.begin() + skip);
    figures.drawCalls.erase(figures.drawCalls.begin(), figures.drawCalls.begin() + skip);
    figures.swapMs.erase(figures.swapMs.begin(), figures.swapMs.begin() + skip);
    if (figures.frameMs.size() < 10) {
        std::fprintf(stderr, "render bench: level %d: too few frames\n", level);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) levels = {3, HeaviestLevel()};
    for (int level : levels) {
        Figures f;
        if (!Measure(level, f)) return 1;
        double calls = 0;
        for (int c : f.drawCalls) calls += c;
        std::printf("level %d (shadows on, 540 x 960): frames measured: %zu\n", level, f.frameMs.size());
        std::printf("  frame time median: %.2f ms, p99: %.2f ms\n", Percentile(f.frameMs, 50),
                    Percentile(f.frameMs, 99));
        std::printf("  swap interval median: %.2f ms, p99: %.2f ms (unpaced: as fast as the frames go)\n",
                    Percentile(f.swapMs, 50), Percentile(f.swapMs, 99));
        std::printf("  renderer cpu median: %.3f ms, renderer cpu p99: %.3f ms\n", Percentile(f.cpuMs, 50),
                    Percentile(f.cpuMs, 99));
        std::printf("  draw calls per frame: %.1f (most: %d)\n",
                    calls / static_cast<double>(f.drawCalls.size()),
                    *std::max_element(f.drawCalls.begin(), f.drawCalls.end()));
    }
    return 0;
}

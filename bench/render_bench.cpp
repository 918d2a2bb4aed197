// Levels drawn offscreen at 540 x 960 while the bot plays them: level 3 and the heaviest level (the
// location with the most placed enemies and hazards), with shadows on. For each it prints the whole
// frame's median and 99th-percentile time (game, physics, drawing, and the software GL driver here),
// the CPU time of our renderer itself per frame (gathering, sorting, geometry; GL calls left out, since
// the driver's time is the machine's, not ours) as median and p99, the draw calls per frame, and the
// frame pacing as the interval between swaps of the window.
// Then the start as a player meets it, in fresh processes of this program: a run from the menu, with
// Mesa's shader cache cleared (MESA_SHADER_CACHE_DISABLE=true) and an empty data folder (cold), then
// again with both warm. For each it prints how long the loading cover shows (`cover cold: X ms`,
// `cover warm: X ms`, from the first frame to the one it is gone in), the first frame and each of the
// first ten on their own lines (wall and main-thread CPU), and the worst main-thread CPU of the
// first 60 frames after the cover lifts (`first frames worst: X ms`).
// Run with SDL_VIDEODRIVER=offscreen where there is no screen. `render_bench [LEVEL...]` picks levels;
// `render_bench --start-only` prints only the start figures.
#include <time.h>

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
#include "child_output.h"
#include "engine/loop/game_loop.h"
#include "engine/window/display.h"
#include "game/ui/loading_screen_manager.h"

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

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A child: one start in a window from the menu in `dataDir`; prints "frame N wall cpu" for the
// first ten frames, "cover MS" and "after WORST" (the worst CPU of 60 frames after the cover).
int StartChild(const std::string& dataDir) {
    using Clock = std::chrono::steady_clock;
    using Vantle::Scripts::UI::LoadingScreenManager;
    Vantle::App::CommandLine options;
    options.seed = 1;
    options.frames = 2000;
    options.paced = false;
    options.dataDir = dataDir;
    Vantle::App::GameApp app(options);
    Clock::time_point frameStart{}, firstFrame{};
    double cpuStart = 0, coverMs = -1, worstAfter = 0;
    int frame = 0, framesAfter = 0;
    bool coverSeen = false;
    app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "render bench start", [&] {
        const auto now = Clock::now();
        const double cpu = ThreadCpuMs();
        if (frame > 0) {
            const double wall = std::chrono::duration<double, std::milli>(now - frameStart).count();
            if (frame <= 10) std::printf("frame %d %.3f %.3f\n", frame, wall, cpu - cpuStart);
            if (coverMs >= 0 && framesAfter++ < 60) worstAfter = std::max(worstAfter, cpu - cpuStart);
        } else {
            firstFrame = now;
        }
        coverSeen |= LoadingScreenManager::IsShowing();
        if (coverMs < 0 && frame > 0 && !LoadingScreenManager::IsShowing())
            coverMs = coverSeen ? std::chrono::duration<double, std::milli>(now - firstFrame).count() : 0;
        if (framesAfter >= 60) Vantle::App::GameApp::RequestStop();
        ++frame;
        frameStart = now;
        cpuStart = cpu;
    });
    app.Run();
    std::printf("cover %.3f\nafter %.3f\n", coverMs, worstAfter);
    return framesAfter >= 60 ? 0 : 1;
}

// Runs `self --start-child DIR` with Mesa's shader cache on or off and prints its figures as `label`.
bool Start(const char* self, const std::string& dir, bool cold, const char* label) {
    if (cold)
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    else
        unsetenv("MESA_SHADER_CACHE_DISABLE");
    const Vantle::Bench::ChildOutput child = Vantle::Bench::RunChild({self, "--start-child", dir});
    std::istringstream lines(child.text);
    std::string line;
    while (std::getline(lines, line)) {
        int n = 0;
        double a = 0, b = 0;
        if (std::sscanf(line.c_str(), "frame %d %lf %lf", &n, &a, &b) == 3) {
            if (n == 1)
                std::printf("  first frame (%s): %.2f ms wall, %.2f ms cpu\n", label, a, b);
            else
                std::printf("  frame %d (%s): %.2f ms wall, %.2f ms cpu\n", n, label, a, b);
        } else if (std::sscanf(line.c_str(), "cover %lf", &a) == 1) {
            std::printf("cover %s: %.1f ms\n", label, a);
        } else if (std::sscanf(line.c_str(), "after %lf", &a) == 1) {
            std::printf(
                "first frames worst: %.2f ms (%s; main-thread cpu of the 60 frames after the cover, "
                "goal 8 ms)\n",
                a, label);
        }
    }
    return child.succeeded;
}

bool StartFigures() {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::random_device rd;
    const auto dir =
        std::filesystem::temp_directory_path() / ("vantle-render-bench-start-" + std::to_string(rd()));
    // Cold: nothing compiled anywhere. Warm: the same data folder, and Mesa's cache filled by a run.
    bool ok = Start(self.c_str(), dir.string(), true, "cold");
    ok = Start(self.c_str(), (dir / "fill").string(), false, "filling the cache") && ok;
    ok = Start(self.c_str(), dir.string(), false, "warm") && ok;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--start-child") {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return StartChild(argv[2]);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool startOnly = argc > 1 && std::string(argv[1]) == "--start-only";
    std::vector<int> levels;
    for (int i = 1; i < argc && !startOnly; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty() && !startOnly) levels = {3, HeaviestLevel()};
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
    std::printf("start in a window from the menu (540 x 960):\n");
    return StartFigures() ? 0 : 1;
}

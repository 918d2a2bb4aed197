// Level 3 drawn offscreen at 540 x 960 while the bot plays it; prints the median and 99th-percentile
// frame times (the whole frame: game, physics, drawing) and the draw calls per frame.
// Run with SDL_VIDEODRIVER=offscreen where there is no screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/window/display.h"

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-render-bench-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.bot = true;
    options.level = 3;
    options.seed = 1;
    options.frames = 900;
    options.paced = false;
    options.dataDir = dir.string();

    std::vector<double> frameMs;
    std::vector<int> drawCalls;
    Vantle::App::GameApp* running = nullptr;
    auto last = std::chrono::steady_clock::now();
    bool first = true;
    {
        Vantle::App::GameApp app(options);
        running = &app;
        // At the start of each frame: the time since the previous frame began, and what it drew.
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "render bench", [&] {
            auto now = std::chrono::steady_clock::now();
            if (!first) {
                frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                if (auto* display = running->GetDisplay())
                    drawCalls.push_back(display->Renderer().Stats().drawCalls);
            }
            first = false;
            last = now;
        });
        try {
            app.Run();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "render bench: %s\n", e.what());
            return 1;
        }
    }
    std::filesystem::remove_all(dir);
    if (frameMs.size() < 10) {
        std::fprintf(stderr, "render bench: too few frames\n");
        return 1;
    }
    // The first frames load and compile shaders; they are not what a player sees for long.
    frameMs.erase(frameMs.begin(), frameMs.begin() + 10);
    drawCalls.erase(drawCalls.begin(), drawCalls.begin() + std::min<std::size_t>(10, drawCalls.size()));
    std::sort(frameMs.begin(), frameMs.end());
    double median = frameMs[frameMs.size() / 2];
    double p99 = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    double calls = 0;
    for (int c : drawCalls) calls += c;
    std::printf("frames measured: %zu\n", frameMs.size());
    std::printf("frame time median: %.2f ms, p99: %.2f ms\n", median, p99);
    std::printf("draw calls per frame: %.1f\n", drawCalls.empty() ? 0.0 : calls / drawCalls.size());
    return 0;
}

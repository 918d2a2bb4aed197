// Start-up as a player meets it: the time from the process's start to the end of the first frame,
// and the peak memory of the process by then, headless and in a window (SDL's offscreen driver
// where no display is set). Each start runs in a fresh process of this program, five of each kind;
// the figures printed are the medians.
// Usage: startup_bench            (the parent: runs the children and prints the figures)
//        startup_bench --one MODE (a child: MODE is headless or window; prints "ms MB")
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"

namespace {

using Clock = std::chrono::steady_clock;

// The process's start, as near as a program can take it: before main, when the statics start.
const Clock::time_point processStart = Clock::now();

// Peak resident memory so far in MB (the kernel's high-water mark of this process).
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int Child(bool headless) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vantle-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Vantle::App::CommandLine options;
    options.headless = headless;
    options.seed = 1;
    options.frames = 1;
    options.dataDir = dir.string();
    double ms = 0, mb = 0;
    {
        Vantle::App::GameApp app(options);
        // The end of the first frame: after rendering (and in a window the swap), before the
        // frame's deferred work that the next frame would see anyway.
        app.Loop().AddHook(Vantle::Engine::FramePhase::Render, "startup bench", [&] {
            if (ms > 0) return;
            ms = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
            mb = PeakMb();
        });
        app.Run();
    }
    std::filesystem::remove_all(dir);
    std::printf("%.3f %.3f\n", ms, mb);
    return ms > 0 ? 0 : 1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `self --one mode` and reads its two figures.
bool RunChild(const char* self, const char* mode, double& ms, double& mb) {
    const std::string command = std::string("'") + self + "' --one " + mode;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    // The figures are the child's last line; the game may print its own lines before them.
    char line[512];
    std::string last;
    while (std::fgets(line, sizeof line, pipe)) last = line;
    const int read = std::sscanf(last.c_str(), "%lf %lf", &ms, &mb);
    const int status = pclose(pipe);
    return read == 2 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--one") == 0) return Child(std::strcmp(argv[2], "headless") == 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    int failures = 0;
    struct Mode {
        const char* name;
        const char* label;
        double startGoal, memoryGoal;
    };
    for (const Mode& mode : {Mode{"headless", "headless", 30, 30}, Mode{"window", "windowed", 150, 120}}) {
        std::vector<double> starts, peaks;
        for (int i = 0; i < 5; ++i) {
            double ms = 0, mb = 0;
            if (!RunChild(argv[0], mode.name, ms, mb)) {
                ++failures;
                continue;
            }
            starts.push_back(ms);
            peaks.push_back(mb);
        }
        if (starts.empty()) {
            std::printf("%s: no start succeeded\n", mode.label);
            continue;
        }
        std::printf("%s start to first frame: %.1f ms (goal %.0f ms)\n", mode.label, Median(starts),
                    mode.startGoal);
        std::printf("%s peak memory: %.1f MB (goal %.0f MB)\n", mode.label, Median(peaks), mode.memoryGoal);
    }
    return failures == 0 ? 0 : 1;
}

// Start-up as a player meets it, headless and in a window (SDL's offscreen driver where no display
// is set), each in a fresh process of this program, five of each kind; the figures printed are the
// medians. The parent takes the clock just before it starts the child, so the times are of the whole
// process: from exec to the end of the first frame, and to the process's exit after its one frame.
// The child marks the moments between (the loop's return, the game torn down) on the same monotonic
// clock, so the time after the first frame is split into where it goes. Also the peak memory by the
// first frame, the peak just before that frame's draw, and how much of it is the GL driver's own code: with
// Mesa's software rasteriser that is LLVM's compiler, mapped in to build the shaders, which a phone's GPU
// driver does not carry. Usage: startup_bench            (the parent: runs the children and prints the
// figures)
//        startup_bench --one MODE (a child: MODE is headless or window; prints its marks)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "child_output.h"
#include "engine/loop/game_loop.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds on the machine's monotonic clock, which every process reads alike.
double NowMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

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

// Resident pages of the GL driver's code in MB: the DRI driver and the LLVM library that
// Mesa's software rasteriser compiles shaders with. Zero headless, where no driver is loaded.
double DriverCodeMb() {
    std::ifstream maps("/proc/self/smaps");
    double kb = 0;
    bool driver = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.empty()) continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            driver = line.find("/dri/") != std::string::npos || line.find("libLLVM") != std::string::npos;
        } else if (driver && line.rfind("Rss:", 0) == 0) {
            kb += std::strtod(line.c_str() + 4, nullptr);
        }
    }
    return kb / 1024;
}

// Prints "firstFrame loopReturned tornDown MB driverMB": three moments on the monotonic clock and the peak
// memory at the first frame. The process's exit follows at once.
int Child(bool headless) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("vantle-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Vantle::App::CommandLine options;
    options.headless = headless;
    options.seed = 1;
    options.frames = 1;
    options.dataDir = dir.string();
    double firstFrame = 0, loopReturned = 0, mb = 0, driverMb = 0, beforeDrawMb = 0;
    {
        Vantle::App::GameApp app(options);
        // The end of the first frame: after rendering (and in a window the swap), before the
        // frame's deferred work that the next frame would see anyway. The renderer's hook is added
        // when the run starts, so this one is added from the first frame's input phase to come after.
        // Added before the run starts, this hook comes before the renderer's: the peak by then is
        // the start-up's without the first draw (the driver's shader compiles and frame buffers).
        app.Loop().AddHook(Vantle::Engine::FramePhase::Render, "startup bench before the draw", [&] {
            if (beforeDrawMb == 0) beforeDrawMb = PeakMb();
        });
        bool added = false;
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "startup bench", [&] {
            if (std::exchange(added, true)) return;
            app.Loop().AddHook(Vantle::Engine::FramePhase::Render, "startup bench", [&] {
                if (firstFrame > 0) return;
                firstFrame = NowMs();
                mb = PeakMb();
                driverMb = DriverCodeMb();
            });
        });
        app.Run();
        loopReturned = NowMs();
    }
    const double tornDown = NowMs();
    std::filesystem::remove_all(dir);
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", firstFrame, loopReturned, tornDown, mb, driverMb,
                beforeDrawMb);
    std::fflush(stdout);
    return firstFrame > 0 ? 0 : 1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Start {
    double firstFrame = 0;    // exec to the end of the first frame
    double loopReturned = 0;  // ... to the loop's return
    double tornDown = 0;      // ... to the game torn down
    double exited = 0;        // ... to the process gone
    double mb = 0;
    double driverMb = 0;      // of `mb`, the GL driver's code
    double beforeDrawMb = 0;  // the peak just before the first frame's draw
};

// Runs `self --one mode` and reads its marks; the clock starts just before the exec.
bool TimeChild(const char* self, const char* mode, Start& start) {
    const double launched = NowMs();
    const Vantle::Bench::ChildOutput child = Vantle::Bench::RunChild({self, "--one", mode});
    const double exited = NowMs();
    // The figures are the child's last line; the game may print its own lines before them.
    std::string text = child.text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::string last = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    double firstFrame = 0, loopReturned = 0, tornDown = 0;
    if (std::sscanf(last.c_str(), "%lf %lf %lf %lf %lf %lf", &firstFrame, &loopReturned, &tornDown, &start.mb,
                    &start.driverMb, &start.beforeDrawMb) != 6)
        return false;
    start.firstFrame = firstFrame - launched;
    start.loopReturned = loopReturned - launched;
    start.tornDown = tornDown - launched;
    start.exited = exited - launched;
    return child.succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--one") == 0) return Child(std::strcmp(argv[2], "headless") == 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    int failures = 0;
    struct Mode {
        const char* name;
        const char* label;
        double startGoal, memoryGoal;
    };
    for (const Mode& mode : {Mode{"headless", "headless", 30, 30}, Mode{"window", "windowed", 150, 120}}) {
        std::vector<double> firstFrames, returns, teardowns, exits, peaks, drivers, withoutDrivers,
            beforeDraws;
        for (int i = 0; i < 5; ++i) {
            Start start;
            if (!TimeChild(self.c_str(), mode.name, start)) {
                ++failures;
                continue;
            }
            firstFrames.push_back(start.firstFrame);
            returns.push_back(start.loopReturned - start.firstFrame);
            teardowns.push_back(start.tornDown - start.loopReturned);
            exits.push_back(start.exited - start.tornDown);
            peaks.push_back(start.mb);
            drivers.push_back(start.driverMb);
            withoutDrivers.push_back(start.mb - start.driverMb);
            beforeDraws.push_back(start.beforeDrawMb);
        }
        if (firstFrames.empty()) {
            std::printf("%s: no start succeeded\n", mode.label);
            continue;
        }
        std::vector<double> wholes;
        for (std::size_t i = 0; i < firstFrames.size(); ++i)
            wholes.push_back(firstFrames[i] + returns[i] + teardowns[i] + exits[i]);
        std::printf("%s exec to first frame: %.1f ms (goal %.0f ms)\n", mode.label, Median(firstFrames),
                    mode.startGoal);
        std::printf("%s exec to exit after one frame: %.1f ms\n", mode.label, Median(wholes));
        std::printf(
            "%s after the first frame: %.1f ms to the loop's return, %.1f ms to tear the game down, "
            "%.1f ms from there to the process gone\n",
            mode.label, Median(returns), Median(teardowns), Median(exits));
        std::printf("%s peak memory: %.1f MB (goal %.0f MB)\n", mode.label, Median(peaks), mode.memoryGoal);
        std::printf("%s peak memory before the first draw: %.1f MB\n", mode.label, Median(beforeDraws));
        if (Median(drivers) > 0)
            std::printf("%s peak memory of the GL driver's code: %.1f MB; without it: %.1f MB\n", mode.label,
                        Median(drivers), Median(withoutDrivers));
    }
    return failures == 0 ? 0 : 1;
}

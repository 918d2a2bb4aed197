#pragma once
#include <chrono>

namespace Vantle::Engine {

/// What the renderer drew in its last frame (for the frame-rate overlay and the benchmark).
struct RenderStats {
    /// `glDraw*` calls, every pass included.
    int drawCalls = 0;
    /// Of those, the draws into the shadow map.
    int shadowDrawCalls = 0;
    /// Primitive instances drawn (mesh renderers and skinned mesh parts).
    int instances = 0;
    /// Skinned meshes drawn (people), one draw each in the lit pass.
    int skinnedDraws = 0;
    int triangles = 0;
    /// Seconds our own code spent building the frame on the CPU (gathering, sorting, geometry,
    /// fitting), GL calls left out: the driver's time depends on the GPU, ours does not.
    double cpuSeconds = 0;
};

/// Adds the time from its making to `Stop` (or its end) to a frame's `cpuSeconds`. Wrap CPU work only,
/// never GL calls.
class CpuTimer {
public:
    explicit CpuTimer(RenderStats& stats) : stats(stats), start(std::chrono::steady_clock::now()) {}
    CpuTimer(const CpuTimer&) = delete;
    CpuTimer& operator=(const CpuTimer&) = delete;
    ~CpuTimer() { Stop(); }
    void Stop() {
        if (stopped) return;
        stopped = true;
        stats.cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    RenderStats& stats;
    std::chrono::steady_clock::time_point start;
    bool stopped = false;
};

}  // namespace Vantle::Engine

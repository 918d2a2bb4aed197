#pragma once
// The frame-rate counter's state: its display mode and the recent frame times it averages. The
// developer overlay draws it; the corner gesture switches it.
#include <array>
#include <cstddef>

#include "base/reset_registry.h"

namespace Vantle::Platform {

/// How the frame-rate counter shows itself.
enum class FrameRateCounterMode {
    /// Frames per second and milliseconds per frame.
    Normal,
    /// Also the slowest recent frame and a graph of the recent frames.
    Detailed,
    /// Not drawn (frames are still counted, so the figures are ready when it comes back).
    Disabled,
};

/// The frame-rate counter. Main thread only.
class FrameRateCounter {
public:
    /// Frames kept for the averages and the graph.
    static constexpr std::size_t SampleCount = 120;

    /// The current display mode (normal at start).
    static FrameRateCounterMode Mode() { return mode; }
    /// Chooses the display mode (the console or a developer's own code).
    static void SetMode(FrameRateCounterMode m) { mode = m; }
    /// Normal becomes disabled and disabled becomes normal; any other mode is left as it is, so that
    /// a developer who chose the detailed view does not lose it to a stray gesture.
    static void ToggleNormalAndDisabled();

    /// Records one frame of `seconds` (unscaled); called once per drawn frame.
    static void AddFrame(float seconds);
    /// Frames per second over the recorded frames; 0 before any frame.
    static float AverageFramesPerSecond();
    /// The longest recorded frame, in seconds.
    static float SlowestFrame();
    /// The recorded frame times in seconds, oldest first, and how many there are.
    static std::size_t Samples(std::array<float, SampleCount>& out);

    /// Back to normal mode with no frames (shutdown and tests).
    static void Reset();

private:
    static inline FrameRateCounterMode mode = FrameRateCounterMode::Normal;
    static inline std::array<float, SampleCount> frames{};
    static inline std::size_t next = 0;
    static inline std::size_t count = 0;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("FrameRateCounter", &FrameRateCounter::Reset);
};

}  // namespace Vantle::Platform

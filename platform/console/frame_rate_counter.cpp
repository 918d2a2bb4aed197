#include "platform/console/frame_rate_counter.h"

#include <algorithm>

namespace Vantle::Platform {

void FrameRateCounter::ToggleNormalAndDisabled() {
    if (mode == FrameRateCounterMode::Normal)
        mode = FrameRateCounterMode::Disabled;
    else if (mode == FrameRateCounterMode::Disabled)
        mode = FrameRateCounterMode::Normal;
}

void FrameRateCounter::AddFrame(float seconds) {
    frames[next] = seconds;
    next = (next + 1) % SampleCount;
    count = std::min(count + 1, SampleCount);
}

float FrameRateCounter::AverageFramesPerSecond() {
    float total = 0;
    for (std::size_t i = 0; i < count; ++i) total += frames[i];
    // Frames of zero length (a paused clock) say nothing about the rate.
    return total > 0 ? static_cast<float>(count) / total : 0.0f;
}

float FrameRateCounter::SlowestFrame() {
    return count == 0
               ? 0.0f
               : *std::max_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(count));
}

std::size_t FrameRateCounter::Samples(std::array<float, SampleCount>& out) {
    // Until the ring is full the oldest frame is at 0; afterwards it is where the next one goes.
    const std::size_t start = count < SampleCount ? 0 : next;
    for (std::size_t i = 0; i < count; ++i) out[i] = frames[(start + i) % SampleCount];
    return count;
}

void FrameRateCounter::Reset() {
    mode = FrameRateCounterMode::Normal;
    frames.fill(0);
    next = 0;
    count = 0;
}

}  // namespace Vantle::Platform

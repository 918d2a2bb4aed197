#pragma once

namespace Vantle::Platform {

/// Draws `FrameRateCounter` at the screen's left edge in its current mode, clear of the corner
/// buttons. Call between `ImGui::NewFrame` and `ImGui::Render`.
class FrameRateCounterView {
public:
    /// The counter's top, as a fraction of the screen's height from the top.
    static constexpr float CounterTop = 0.28f;
    /// Draws nothing in the disabled mode.
    static void Draw();
};

}  // namespace Vantle::Platform

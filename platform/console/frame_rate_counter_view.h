#pragma once

namespace Vantle::Platform {

/// Draws `FrameRateCounter` in the top-left corner in its current mode. Call between
/// `ImGui::NewFrame` and `ImGui::Render`.
class FrameRateCounterView {
public:
    /// Draws nothing in the disabled mode.
    static void Draw();
};

}  // namespace Vantle::Platform

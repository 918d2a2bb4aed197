#include "platform/console/frame_rate_counter_view.h"

#include <array>

#include <imgui.h>

#include "platform/console/frame_rate_counter.h"

namespace Vantle::Platform {

void FrameRateCounterView::Draw() {
    const FrameRateCounterMode mode = FrameRateCounter::Mode();
    if (mode == FrameRateCounterMode::Disabled) return;
    constexpr ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    // At the left edge a little above the upper third: the corners hold the interface's own buttons
    // (the menu's cog, the shop's return button, the money counter), and below this the shop's tabs.
    ImGui::SetNextWindowPos(ImVec2(8, ImGui::GetIO().DisplaySize.y * CounterTop));
    ImGui::SetNextWindowBgAlpha(0.45f);
    if (ImGui::Begin("Frame Rate", nullptr, flags)) {
        const float fps = FrameRateCounter::AverageFramesPerSecond();
        ImGui::Text("%.0f FPS  %.1f ms", fps, fps > 0 ? 1000.0f / fps : 0.0f);
        if (mode == FrameRateCounterMode::Detailed) {
            ImGui::Text("slowest %.1f ms", FrameRateCounter::SlowestFrame() * 1000.0f);
            std::array<float, FrameRateCounter::SampleCount> samples{};
            const auto n = FrameRateCounter::Samples(samples);
            ImGui::PlotLines("##frames", samples.data(), static_cast<int>(n), 0, nullptr, 0.0f, 0.05f,
                             ImVec2(200, 40));
        }
    }
    ImGui::End();
}

}  // namespace Vantle::Platform

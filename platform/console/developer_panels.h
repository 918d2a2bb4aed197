#pragma once
// The developer tools as drawn with Dear ImGui over a window run: the frame-rate counter in its
// corner and the console window. Whoever owns the window's overlay calls these once a frame.

namespace Vantle::Platform {

/// Counts a frame of `unscaledDeltaTime` seconds and draws the counter and the console. Call
/// between `ImGui::NewFrame` and `ImGui::Render`.
void DrawDeveloperPanels(float unscaledDeltaTime);
/// Whether the panels as last drawn cover the window point (from the top left).
bool DeveloperPanelsCover(float x, float y);

}  // namespace Vantle::Platform

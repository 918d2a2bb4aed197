#pragma once

namespace Vantle::Platform {

/// Draws `DeveloperConsole` as a Dear ImGui window: a button per action, an integer field per
/// variable. Call between `ImGui::NewFrame` and `ImGui::Render`.
class ConsoleWindow {
public:
    /// Draws the window while the console is visible; closing it hides the console.
    static void Draw();
    /// Whether the window as last drawn covers the point (window points from the top left); false
    /// while the console is hidden.
    static bool Contains(float x, float y);

private:
    // Not in the reset registry: the window's last drawn bounds, read only while it is shown.
    static inline float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace Vantle::Platform

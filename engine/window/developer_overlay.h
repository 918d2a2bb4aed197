#pragma once
// Developer tools drawn over the game in a window run, through Dear ImGui on the window's own SDL
// window and GL context. The overlay owns Dear ImGui's frame; what it shows (the console, the
// frame-rate counter) is drawn by the content its owner hands it, so that the tools themselves need
// no window and work headless.
#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace Vantle::Engine {

class Window;

/// Dear ImGui joined to one `Window`: it reads the window's raw events and draws after the game's
/// interface, before the swap. It stops by itself when the window closes first.
class DeveloperOverlay {
public:
    /// What the overlay shows.
    struct Content {
        /// Draws the tools with Dear ImGui, once a frame between its NewFrame and Render.
        std::function<void()> draw;
        /// Whether the tools as last drawn cover a window point (from the top left); a press there
        /// belongs to the tools, not to the game. May be empty.
        std::function<bool(float x, float y)> covers;
    };

    /// Starts Dear ImGui on `window` showing `content`. Null, with the reason in `error`, when its GL
    /// objects cannot be made; only one overlay can exist at a time (Dear ImGui's backends are
    /// single-instance).
    static std::unique_ptr<DeveloperOverlay> Attach(Window& window, Content content, std::string& error);
    DeveloperOverlay(const DeveloperOverlay&) = delete;
    DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;
    /// Stops Dear ImGui and leaves the window as it was.
    ~DeveloperOverlay();

    /// Draws one frame of the overlay (the window calls it before each swap).
    void Draw();
    /// Whether it is still joined to its window.
    bool Attached() const { return window != nullptr; }

private:
    DeveloperOverlay() = default;
    void OnRawEvent(const SDL_Event& event);
    void Detach();

    Window* window = nullptr;
    Content content;
    static inline bool exists = false;
};

}  // namespace Vantle::Engine

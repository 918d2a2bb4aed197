#pragma once
// The developer tools drawn over the game in a window run: the console (its actions and variables)
// and the frame-rate counter, through Dear ImGui on the window's own SDL window and GL context.
#include <memory>
#include <string>

union SDL_Event;

namespace Vantle::Engine {
class Window;
}

namespace Vantle::Platform {

/// Dear ImGui joined to one `Engine::Window`: it reads the window's raw events and draws after the
/// game's interface, before the swap. It stops by itself when the window closes first.
class DeveloperOverlay {
public:
    /// Starts Dear ImGui on `window`. Null, with the reason in `error`, when its GL objects cannot be
    /// made; only one overlay can exist at a time (Dear ImGui's backends are single-instance).
    static std::unique_ptr<DeveloperOverlay> Attach(Engine::Window& window, std::string& error);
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

    Engine::Window* window = nullptr;
    static inline bool exists = false;
};

}  // namespace Vantle::Platform

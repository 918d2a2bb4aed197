#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/render/gl/forward_renderer.h"
#include "engine/window/window.h"

namespace Vantle::Engine {

class GameLoop;
class Scene;

/// The game seen in a window: the window, its renderer, and the frame hooks that join them to the game
/// loop (events in the input phase; drawing, presenting and swapping in the render phase). Presses of the
/// primary pointer (the mouse's left button, or the first finger down) go to `Pointer` for the frame
/// whose input phase read them.
class Display {
public:
    /// Opens the window and starts the renderer. Returns null and says why in `error` when there is no
    /// GL context to be had.
    static std::unique_ptr<Display> Create(const WindowSettings& window,
                                           const ForwardRendererSettings& renderer, std::string& error);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    /// Removes its hooks.
    ~Display();

    /// Adds the input and render hooks to `loop`, which must outlive the display or see it
    /// uninstalled first (once; again does nothing). From then on the glyph atlases of the interface
    /// are baked as each scene loads (and now for the scenes already loaded).
    void Install(GameLoop& loop);
    /// Removes them.
    void Uninstall();
    /// Draws the scene from the main camera with the interface's draw list, and shows it.
    void RenderFrame();
    /// Writes the last rendered frame as a PNG. False, with the reason in `error`, when nothing has been
    /// rendered yet or the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

    /// Seconds between the last two swaps of the window (0 before the second): the frame pacing a
    /// player sees, whatever the game's own clock says.
    double SwapInterval() const { return swapInterval; }

    Engine::Window& Window() { return *window; }
    ForwardRenderer& Renderer() { return *renderer; }

private:
    using SceneLoadedDelegate = Delegate<void(Scene&)>;

    Display() = default;
    void OnPointer(const PointerEvent& event);
    void OnSceneLoaded(Scene& scene);
    void UploadTextures();
    SceneLoadedDelegate::HandlerType SceneLoadedHandler();

    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<ForwardRenderer> renderer;
    GameLoop* loop = nullptr;
    int inputHook = -1;
    int renderHook = -1;
    bool primaryDown = false;
    std::chrono::steady_clock::time_point lastSwap{};
    double swapInterval = 0;
    long long primaryId = 0;  // the mouse (-1) or the finger that is the primary pointer while down
};

}  // namespace Vantle::Engine

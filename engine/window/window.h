#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/render/gl/gl_shader.h"
#include "engine/render/texture.h"
#include "engine/window/pointer_event.h"

struct SDL_Window;
union SDL_Event;

namespace Vantle::Engine {

/// How the window is made.
struct WindowSettings {
    std::string title = "Vantle";
    /// Portrait 9:16 by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    /// Asks for an OpenGL ES 3.0 context first, then falls back to desktop GL 3.3 core.
    bool preferGles = true;
};

/// The game's window and its GL context (SDL2; under `SDL_VIDEODRIVER=offscreen` it needs no display).
/// It turns the window's events into the engine's: quit, focus and pause to `Application`, size changes
/// to `Application` and the main camera, mouse and touch to `onPointer`.
class Window {
public:
    /// Opens the window with a current GL context. Returns null and says why in `error` when SDL's video
    /// or a GL context cannot be had (no display, no GL driver).
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Handles every waiting event; called once a frame, in the input phase.
    void PumpEvents();
    /// Shows the frame drawn into the window's framebuffer, waiting for vertical sync as
    /// `Application::VSyncCount` asks.
    void SwapBuffers();

    /// With `keep` on, every swap first copies the window's whole picture, overlays included, so that
    /// `LastPicture` shows what the player saw (screenshots). Off by default: it costs a read-back.
    void SetKeepPicture(bool keep) { keepPicture = keep; }
    /// The picture of the last swap while `SetKeepPicture` is on (top row first); else empty.
    const Texture& LastPicture() const { return lastPicture; }

    /// True once the window was closed (or the application asked to quit).
    bool QuitRequested() const { return quitRequested; }
    /// The size of the framebuffer in pixels (larger than the window's size on high-density screens).
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    /// The GLSL dialect of the context.
    GlslDialect Dialect() const { return dialect; }
    /// Whether the context is desktop GL rather than GL ES.
    bool IsDesktopGl() const { return dialect == GlslDialect::Core330; }

    /// Raised for every mouse button and motion and every touch, in screen pixels from the bottom left.
    /// Mouse events SDL makes up from touches are left out, so a finger is never counted twice.
    Delegate<void(const PointerEvent&)> onPointer;
    /// Raised with every SDL event before the window handles it (developer overlays read input here).
    Delegate<void(const SDL_Event&)> onRawEvent;
    /// Raised after the frame and its interface are drawn, just before the swap: overlays draw here.
    Delegate<void()> onDrawOverlay;
    /// Raised once at the start of the destructor, while the GL context still exists.
    Delegate<void()> onClosing;
    /// Set by an overlay that takes presses over its own windows: a mouse or touch press for which it
    /// answers true does not reach `onPointer` (releases always do, so no press is left open).
    std::function<bool(const SDL_Event&)> pointerCaptured;

    /// The SDL window and its GL context (overlays that drive SDL and GL themselves).
    SDL_Window* NativeWindow() const { return window; }
    void* GlContext() const { return context; }
    /// The most recently opened window that still exists, or null (headless runs).
    static Window* Current() { return current; }

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void RefreshSize();
    void ApplyVSync();

    SDL_Window* window = nullptr;
    bool keepPicture = false;
    Texture lastPicture;
    void* context = nullptr;
    GlslDialect dialect = GlslDialect::Es300;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int appliedVSync = -1;
    bool quitRequested = false;
    bool paused = false;
    static inline Window* current = nullptr;
};

}  // namespace Vantle::Engine

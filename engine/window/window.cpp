#include "engine/window/window.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/gl/gl_api.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"

namespace Vantle::Engine {
namespace {

// Asks SDL for the attributes of one kind of context; the next window made gets them.
void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn (with its depth) into the renderer's own target; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

#if defined(__SANITIZE_ADDRESS__)
// The GL driver unloads itself when the last window closes, before the leak check at exit; what it
// allocated once for the process then reads as a leak in a library no longer known. Under the
// sanitizers every library loaded so far stays loaded to the end, so its memory stays reachable.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepLoadedLibraries() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video device (set SDL_VIDEODRIVER=offscreen to run without a display): ") +
                SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to a driver that shows nothing; a window nobody can see is only
    // wanted when asked for by name (SDL_VIDEODRIVER=offscreen, as tests and screenshots do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "no display to open a window on (run with --headless, or set SDL_VIDEODRIVER=offscreen to "
            "render without a screen)";
        return nullptr;
    }
    std::unique_ptr<Window> self(new Window());
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    std::string why;
    // GL ES is what phones have, so it is tried first; desktop GL 3.3 core speaks the same subset.
    // A named list: the array behind a braced list in the ternary would end with that expression.
    const std::vector<bool> attempts =
        settings.preferGles ? std::vector<bool>{true, false} : std::vector<bool>{false};
    for (bool gles : attempts) {
        RequestContext(gles);
        SDL_Window* w = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
        if (!w) {
            why += std::string(gles ? " GL ES 3.0 window: " : " GL 3.3 window: ") + SDL_GetError() + ";";
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(w);
        if (!context) {
            why +=
                std::string(gles ? " GL ES 3.0 context: " : " GL 3.3 core context: ") + SDL_GetError() + ";";
            SDL_DestroyWindow(w);
            continue;
        }
        self->window = w;
        self->context = context;
        KeepLoadedLibraries();
#ifdef __EMSCRIPTEN__
        self->dialect = GlslDialect::Es300;  // WebGL2
#else
        self->dialect = epoxy_is_desktop_gl() ? GlslDialect::Core330 : GlslDialect::Es300;
#endif
        break;
    }
    if (!self->window) {
        error = "no GL context could be made:" + why +
                " (is a Mesa GL driver such as libgl1-mesa-dri installed?)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    self->RefreshSize();
    self->ApplyVSync();
    current = self.get();
    return self;
}

Window::~Window() {
    onClosing();
    if (current == this) current = nullptr;
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        onRawEvent(event);
        Handle(event);
    }
}

void Window::SwapBuffers() {
    ApplyVSync();
    onDrawOverlay();
    if (keepPicture && pixelWidth > 0 && pixelHeight > 0) {
        const std::size_t row = static_cast<std::size_t>(pixelWidth) * 4;
        std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(pixelHeight));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        // GL reads from the bottom row up; pictures are stored from the top.
        std::vector<std::uint8_t> topDown(bottomUp.size());
        for (int y = 0; y < pixelHeight; ++y)
            std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                        &bottomUp[static_cast<std::size_t>(pixelHeight - 1 - y) * row], row);
        lastPicture = Texture(pixelWidth, pixelHeight, std::move(topDown));
    }
    SDL_GL_SwapWindow(window);
}

void Window::ApplyVSync() {
#ifndef __EMSCRIPTEN__
    const int wanted = Application::VSyncCount() > 0 ? Application::VSyncCount() : 0;
    if (wanted == appliedVSync) return;
    appliedVSync = wanted;
    // Not every driver can wait for every n-th refresh; every refresh is the nearest it can do.
    if (SDL_GL_SetSwapInterval(wanted) != 0 && wanted > 1) SDL_GL_SetSwapInterval(1);
#endif
    // In a browser the frames run on the page's animation frame, one a display refresh, which the
    // browser shows each frame on anyway. A swap interval would only change that: none makes SDL run
    // the frames on a timer as fast as it can, queueing drawing work the browser never shows (on a
    // slow GPU the page then stops answering).
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    Application::SetResolution(pixelWidth, pixelHeight, Application::FullScreen());
    if (Camera* camera = Camera::Main()) {
        camera->SetPixelWidth(pixelWidth);
        camera->SetPixelHeight(pixelHeight);
    }
}

void Window::Handle(const SDL_Event& event) {
    auto mousePoint = [this](int x, int y) {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        // Window coordinates run down from the top in points; the pointer runs up from the bottom in pixels.
        float sx = static_cast<float>(pixelWidth) / static_cast<float>(w > 0 ? w : 1);
        float sy = static_cast<float>(pixelHeight) / static_cast<float>(h > 0 ? h : 1);
        return Vector2{(static_cast<float>(x) + 0.5f) * sx,
                       static_cast<float>(pixelHeight) - (static_cast<float>(y) + 0.5f) * sy};
    };
    auto fingerPoint = [this](float x, float y) {
        return Vector2{x * static_cast<float>(pixelWidth), (1 - y) * static_cast<float>(pixelHeight)};
    };
    const bool captured = pointerCaptured && pointerCaptured(event);
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (!paused) Application::NotifyPause(paused = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused) Application::NotifyPause(paused = false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down && captured) break;
            onPointer(PointerEvent{down ? PointerPhase::Down : PointerPhase::Up,
                                   mousePoint(event.button.x, event.button.y), -1, down});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            onPointer(PointerEvent{PointerPhase::Move, mousePoint(event.motion.x, event.motion.y), -1,
                                   (event.motion.state & SDL_BUTTON_LMASK) != 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            if (phase == PointerPhase::Down && captured) break;
            onPointer(PointerEvent{phase, fingerPoint(event.tfinger.x, event.tfinger.y),
                                   static_cast<long long>(event.tfinger.fingerId),
                                   phase != PointerPhase::Up});
            break;
        }
        default:
            break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
        // A minimised window is the desktop's "sent to the background".
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused) Application::NotifyPause(paused = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (paused) Application::NotifyPause(paused = false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RefreshSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested = true;
            break;
        default:
            break;
    }
}

}  // namespace Vantle::Engine

#include "engine/window/developer_overlay.h"

#include <SDL2/SDL.h>

#include <utility>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/window/window.h"

namespace Vantle::Engine {
namespace {

// Whether a press lands on the overlay. Dear ImGui's own answer needs the mouse state SDL keeps for a
// focused window, which a touch and a window without focus lack, so the press's own point is also
// tested against the tools as they were last drawn.
bool OverOverlay(SDL_Window* window, const DeveloperOverlay::Content& content, const SDL_Event& event) {
    if (ImGui::GetIO().WantCaptureMouse) return true;
    float x = 0, y = 0;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        x = static_cast<float>(event.button.x);
        y = static_cast<float>(event.button.y);
    } else if (event.type == SDL_FINGERDOWN) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        x = event.tfinger.x * static_cast<float>(w);
        y = event.tfinger.y * static_cast<float>(h);
    } else {
        return false;
    }
    return content.covers && content.covers(x, y);
}

}  // namespace

std::unique_ptr<DeveloperOverlay> DeveloperOverlay::Attach(Window& window, Content content,
                                                           std::string& error) {
    if (exists) {
        error = "a developer overlay is already attached; destroy it before attaching another";
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // No imgui.ini next to the game: the tools open where the code puts them every time.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    const char* glsl = window.IsDesktopGl() ? "#version 330 core" : "#version 300 es";
    if (!ImGui_ImplSDL2_InitForOpenGL(window.NativeWindow(), window.GlContext()) ||
        !ImGui_ImplOpenGL3_Init(glsl)) {
        error = "Dear ImGui could not start on the window's GL context";
        ImGui::DestroyContext();
        return nullptr;
    }
    std::unique_ptr<DeveloperOverlay> self(new DeveloperOverlay());
    self->window = &window;
    self->content = std::move(content);
    exists = true;
    using Events = Delegate<void(const SDL_Event&)>;
    using Plain = Delegate<void()>;
    window.onRawEvent += Events::HandlerType::Method(self.get(), &DeveloperOverlay::OnRawEvent);
    window.onDrawOverlay += Plain::HandlerType::Method(self.get(), &DeveloperOverlay::Draw);
    window.onClosing += Plain::HandlerType::Method(self.get(), &DeveloperOverlay::Detach);
    // A click on a console button must not also shoot a rope into the level behind it.
    window.pointerCaptured = [w = window.NativeWindow(), o = self.get()](const SDL_Event& event) {
        return OverOverlay(w, o->content, event);
    };
    return self;
}

DeveloperOverlay::~DeveloperOverlay() {
    Detach();
}

void DeveloperOverlay::Detach() {
    if (!window) return;
    using Events = Delegate<void(const SDL_Event&)>;
    using Plain = Delegate<void()>;
    window->onRawEvent -= Events::HandlerType::Method(this, &DeveloperOverlay::OnRawEvent);
    window->onDrawOverlay -= Plain::HandlerType::Method(this, &DeveloperOverlay::Draw);
    window->onClosing -= Plain::HandlerType::Method(this, &DeveloperOverlay::Detach);
    window->pointerCaptured = nullptr;
    // The GL objects go while the window's context still exists (Detach runs from its destructor).
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    window = nullptr;
    exists = false;
}

void DeveloperOverlay::OnRawEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void DeveloperOverlay::Draw() {
    if (!window) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (content.draw) content.draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Vantle::Engine

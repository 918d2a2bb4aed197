#include "engine/window/display.h"
#include "engine/ui/canvas_input.h"

#include <exception>

#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "engine/ui/text_atlases.h"

namespace Vantle::Engine {

std::unique_ptr<Display> Display::Create(const WindowSettings& windowSettings,
                                         const ForwardRendererSettings& rendererSettings,
                                         std::string& error) {
    std::unique_ptr<Display> self(new Display());
    self->window = Window::Create(windowSettings, error);
    if (!self->window) return nullptr;
    try {
        self->renderer = std::make_unique<ForwardRenderer>(self->window->Dialect(), rendererSettings);
    } catch (const std::exception& e) {
        error = std::string("the renderer cannot start: ") + e.what();
        return nullptr;
    }
    self->window->onPointer +=
        Delegate<void(const PointerEvent&)>::HandlerType::Method(self.get(), &Display::OnPointer);
    return self;
}

Display::~Display() {
    Uninstall();
    // The renderer's GL objects go while their context still exists.
    renderer.reset();
}

void Display::Install(GameLoop& gameLoop) {
    if (loop) return;
    loop = &gameLoop;
    inputHook = loop->AddHook(FramePhase::Input, "window events", [this] { window->PumpEvents(); });
    renderHook = loop->AddHook(FramePhase::Render, "render", [this] { RenderFrame(); });
    UiDrawList::Main().SetDrawn(true);
    // The glyphs of a scene's texts are baked while it loads, not in the frame that first shows them.
    SceneManager::SceneLoaded() += SceneLoadedHandler();
    TextAtlases::BakeFor(SceneManager::DontDestroyOnLoadScene());
    TextAtlases::BakeFor(SceneManager::GetActiveScene());
    UploadTextures();
}

Display::SceneLoadedDelegate::HandlerType Display::SceneLoadedHandler() {
    return SceneLoadedDelegate::HandlerType::Method(this, &Display::OnSceneLoaded);
}

void Display::OnSceneLoaded(Scene& scene) {
    TextAtlases::BakeFor(scene);
    // Overlays made since the last load (the ad card, the fade) live on beside the scenes.
    TextAtlases::BakeFor(SceneManager::DontDestroyOnLoadScene());
    UploadTextures();
}

void Display::UploadTextures() {
    // The textures of everything in the scenes go to the GL while the scene loads, not in the frame
    // that first draws them.
    for (Component* c : SceneGraph::LiveComponents())
        if (auto* drawn = dynamic_cast<Engine::Renderer*>(c))
            for (const auto& material : drawn->SharedMaterials())
                if (material && material->MainTexture()) renderer->Textures().Get(material->MainTexture());
}

void Display::Uninstall() {
    if (!loop) return;
    loop->RemoveHook(inputHook);
    loop->RemoveHook(renderHook);
    inputHook = renderHook = -1;
    loop = nullptr;
    UiDrawList::Main().SetDrawn(false);
    SceneManager::SceneLoaded() -= SceneLoadedHandler();
}

void Display::RenderFrame() {
    const int w = window->PixelWidth(), h = window->PixelHeight();
    Camera* camera = Camera::Main();
    // A camera made after the last resize still has the default size; the picture must not stretch.
    if (camera && (camera->PixelWidth() != w || camera->PixelHeight() != h)) {
        camera->SetPixelWidth(w);
        camera->SetPixelHeight(h);
    }
    renderer->Render(camera, w, h, UiDrawList::Main());
    renderer->Present(w, h);
    window->SwapBuffers();
    const auto now = std::chrono::steady_clock::now();
    if (lastSwap != std::chrono::steady_clock::time_point{})
        swapInterval = std::chrono::duration<double>(now - lastSwap).count();
    lastSwap = now;
}

void Display::OnPointer(const PointerEvent& event) {
    // A second finger while the first is down is not a new press of the primary pointer.
    if (event.phase == PointerPhase::Down && !primaryDown) {
        primaryDown = true;
        primaryId = event.id;
        // The interface takes the touch first; only a touch that reaches past it acts on the game world.
        // Events are pumped in the input phase, so this frame's Update is the one that sees the press.
        if (!CanvasInput::PointerDown(event.position)) Pointer::Press(event.position, Time::FrameCount());
    } else if (event.phase == PointerPhase::Up && primaryDown && event.id == primaryId) {
        primaryDown = false;
        CanvasInput::PointerUp(event.position);
        Pointer::Release(event.position);
    }
}

bool Display::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    // The window's own picture holds the developer overlays too, when it is kept.
    if (!window->LastPicture().Pixels().empty()) return WritePng(window->LastPicture(), file, error);
    return WritePng(renderer->ReadLastFrame(), file, error);
}

}  // namespace Vantle::Engine

// Draws the shop's picture of every hand skin from its model, with the game's own renderer in a window
// under SDL's offscreen driver, and writes them as PNGs into the content ("Textures/Hands/<skin>.png",
// the skins' `skinIcon`). The hand stands upright, turned a little to show its thumb, on a clear
// ground: each picture is drawn twice, over a black and over a white sky, and a pixel's opacity is what
// tells the two apart (difference matting), so edges blend into any tile. Drawn at twice the size and
// halved. Runs without a display; drawing again writes the same files.
// Usage: skin_icons [--resources DIR]   (default: the source tree's content/Resources)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/window/display.h"
#include "game/bootstrap/register_types.h"
#include "game/session/hands_data.h"

namespace {

using Vantle::Engine::Color;
using Vantle::Engine::Texture;

constexpr int kSize = 128;  // the picture's side in pixels
constexpr int kDrawn = kSize * 2;

/// The sky in one flat colour, so that what is not the hand is that colour.
void FlatSky(Color color) {
    auto sky = std::make_shared<Vantle::Engine::Material>("Sky");
    sky->SetColor(Vantle::Engine::RenderSettings::SkyTopColorProperty, color);
    sky->SetColor(Vantle::Engine::RenderSettings::SkyBottomColorProperty, color);
    Vantle::Engine::RenderSettings::SetSkyMaterial(sky);
}

/// The hand of `skin` as the shop's preview makes it, upright in front of the camera.
Vantle::Engine::GameObject* Model(const Vantle::Scripts::Game::Data::HandsData& skin) {
    using namespace Vantle::Engine;
    GameObject* model = GameObject::Create("Hands " + skin.Name());
    auto* renderer = model->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(skin.handsMesh.ToMesh());
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& m : skin.materials) materials.push_back(std::make_shared<Material>(m.ToMaterial()));
    renderer->SetSharedMaterials(std::move(materials));
    // Fingers up, the back of the hand to the camera, turned to show the thumb.
    model->transform().SetPosition({0, 0.02f, 0});
    model->transform().SetRotation(Quaternion::Euler(-12, -35, 0) * Quaternion::Euler(-90, 0, 0));
    return model;
}

/// The picture from a frame over black and one over white: opacity from their difference, colour
/// from the black one, each 2 x 2 block of the frames made one pixel.
Texture Matte(const Texture& black, const Texture& white) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double colour[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::size_t i = (static_cast<std::size_t>(y * 2 + dy) * kDrawn + (x * 2 + dx)) * 4;
                    const auto* b = &black.Pixels()[i];
                    const auto* w = &white.Pixels()[i];
                    const double a = 1.0 - ((w[0] - b[0]) + (w[1] - b[1]) + (w[2] - b[2])) / (3.0 * 255.0);
                    alpha += std::clamp(a, 0.0, 1.0);
                    for (int c = 0; c < 3; ++c) colour[c] += b[c];  // premultiplied: over black
                }
            std::uint8_t* p = &out[(static_cast<std::size_t>(y) * kSize + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(
                    alpha > 0 ? std::clamp(std::lround(colour[c] / alpha), 0L, 255L) : 0);
            p[3] = static_cast<std::uint8_t>(std::lround(alpha / 4 * 255));
        }
    return Texture(kSize, kSize, std::move(out));
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources = VANTLE_SOURCE_CONTENT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::fprintf(stderr, "usage: skin_icons [--resources DIR]\n");
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    using namespace Vantle::Engine;
    World world;
    Resources::SetDefaultRoot(resources);
    Vantle::Scripts::Game::RegisterTypes();
    WindowSettings window;
    window.width = kDrawn;
    window.height = kDrawn;
    ForwardRendererSettings settings;
    settings.shadows.enabled = false;
    // The sky's light would tint the hand differently over black and over white: ambient light only.
    settings.skyAmbient = 0;
    settings.groundAmbient = 0;
    settings.rimStrength = 0;
    std::string error;
    auto display = Display::Create(window, settings, error);
    if (!display) {
        std::fprintf(stderr, "skin_icons: no GL context: %s\n", error.c_str());
        return 1;
    }
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::MainCameraTag);
    eye->transform().SetPosition({0, 0, -1.05f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(30);
    camera->SetReferenceSize({kDrawn, kDrawn});
    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientColor({0.38f, 0.38f, 0.42f, 1});
    RenderSettings::SetLightDirection(Vector3{0.55f, -0.55f, 0.65f}.Normalized());
    int written = 0;
    for (auto* skin : Resources::LoadAll<Vantle::Scripts::Game::Data::HandsData>("Hands")) {
        GameObject* model = Model(*skin);
        FlatSky(Color::Black());
        display->RenderFrame();
        const Texture black = display->Renderer().ReadLastFrame();
        FlatSky(Color::White());
        display->RenderFrame();
        const Texture white = display->Renderer().ReadLastFrame();
        DestroyImmediate(model);
        const auto file = resources / "Textures" / "Hands" / (skin->Name() + ".png");
        if (!WritePng(Matte(black, white), file, error)) {
            std::fprintf(stderr, "skin_icons: %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "skin_icons: no hand skins under %s/Hands\n", resources.c_str());
        return 1;
    }
    return 0;
}

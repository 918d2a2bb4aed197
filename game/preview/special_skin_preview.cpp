#include "game/preview/special_skin_preview.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Preview {

using Managers::GameDataManager;

namespace {

/// The wheel this item turns on: the object above the hub, whose frame "the front" is measured in.
const Engine::Transform* WheelFrame(const Engine::Transform& item) {
    const Engine::Transform* hub = item.Parent();
    return hub ? hub->Parent() : nullptr;
}

}  // namespace

void SpecialSkinPreview::Describe(Engine::TypeBuilder<SpecialSkinPreview>& t) {
    t.Field("meshRenderer", &SpecialSkinPreview::meshRenderer)
        .Field("hiddenTexture", &SpecialSkinPreview::hiddenTexture)
        .Field("hiddenColor", &SpecialSkinPreview::hiddenColor);
}

void SpecialSkinPreview::SetSkinIndex(int index, SpecialSkinType type, float factor, float widthFactor) {
    skinIndex = index;
    specialSkinType = type;
    scaleFactor = factor;
    scaleX = widthFactor;
    Engine::MeshRenderer* quad = meshRenderer.Get();
    if (!quad) return;
    quad->material().SetMainTexture(hiddenTexture.Get());
    quad->transform().SetLocalScale(quad->transform().LocalScale() * scaleFactor);
    const float shade = index == 0 ? 1.0f : 0.5f;
    quad->material().SetColor({hiddenColor.r * shade, hiddenColor.g * shade, hiddenColor.b * shade, 1});
}

void SpecialSkinPreview::ShowSkin() {
    Engine::MeshRenderer* quad = meshRenderer.Get();
    if (!quad || skinIndex < 0) return;
    const Engine::Texture* picture = nullptr;
    Engine::Color color = Engine::Color::White();
    if (specialSkinType == SpecialSkinType::EnemySkin) {
        const auto& skins = GameDataManager::SpecialEnemySkins();
        if (static_cast<std::size_t>(skinIndex) >= skins.size()) return;
        picture = skins[static_cast<std::size_t>(skinIndex)]->specialSkinPreview.Get();
        color = skins[static_cast<std::size_t>(skinIndex)]->previewColor;
    } else {
        const auto& skins = GameDataManager::SpecialRopeSkins();
        if (static_cast<std::size_t>(skinIndex) >= skins.size()) return;
        picture = skins[static_cast<std::size_t>(skinIndex)]->specialSkinPreview.Get();
        color = skins[static_cast<std::size_t>(skinIndex)]->previewColor;
        quad->transform().SetLocalScale(Engine::Vector3{scaleX, 1, 1} * scaleFactor);
    }
    quad->material().SetMainTexture(picture);
    // A picture is shown as it is (tinted white); a skin without one shows its colour.
    quad->material().SetColor(picture ? Engine::Color::White() : color);
}

void SpecialSkinPreview::Update() {
    Engine::MeshRenderer* quad = meshRenderer.Get();
    if (!quad) return;
    const Engine::Transform* wheel = WheelFrame(transform());
    // The quad keeps facing the viewer, and its sideways place is read in the wheel's own frame, so
    // the wheel can sit anywhere in the scene (in front of the camera).
    quad->transform().SetRotation(wheel ? wheel->Rotation() : Engine::Quaternion::Identity());
    const Engine::Vector3 position = quad->transform().Position();
    const float x = wheel ? wheel->InverseTransformPoint(position).x : position.x;
    if (hasOldPosition && oldPosition <= 0 && x > 0.0001f) RotateArrowAction();
    oldPosition = x;
    hasOldPosition = true;
}

}  // namespace Vantle::Scripts::Game::Preview

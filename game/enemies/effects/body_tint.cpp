#include "game/enemies/effects/body_tint.h"

#include <string_view>

#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {
namespace {

// Named colours on the renderer's own material; the renderer draws the main colour only.
constexpr std::string_view BaseProperty = "_StatusBaseColor";
constexpr std::string_view TintProperty = "_StatusTint";

Engine::Color Multiply(Engine::Color a, Engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Engine::Color BodyTint::Get(const Engine::Transform* body) {
    if (!body) return White;
    for (Engine::Renderer* renderer : body->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        const Engine::Material& material = renderer->material();
        return material.HasColor(TintProperty) ? material.GetColor(TintProperty) : White;
    }
    return White;
}

void BodyTint::Set(Engine::Transform* body, Engine::Color tint) {
    if (!body) return;
    for (Engine::Renderer* renderer : body->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        Engine::Material& material = renderer->material();
        if (!material.HasColor(BaseProperty)) material.SetColor(BaseProperty, material.Color());
        material.SetColor(TintProperty, tint);
        material.SetColor(Multiply(material.GetColor(BaseProperty), tint));
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
            skinned->SetOwnColorTint(tint);
    }
}

Engine::TweenHandle BodyTint::To(Engine::Transform* body, Engine::Color tint, float seconds,
                                 Engine::ObjectId owner) {
    const Engine::Ref<Engine::Transform> target(body);
    return Engine::TweenManager::To<Engine::Color>(
        [target] { return Get(target.Get()); }, [target](Engine::Color value) { Set(target.Get(), value); },
        tint, seconds, owner);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

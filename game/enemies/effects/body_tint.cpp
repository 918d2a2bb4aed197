/*
 * Computes, reads, writes and tweens a colour multiplied over the renderers of a body. The state
 * lives on each renderer's material under two named colours, the original and the current tint, so
 * the class itself holds nothing and callers share one view of the body. `Set` derives the drawn
 * colour from those two, `Get` reads the tint back, and `To` joins both into a tween.
 */
#include "game/enemies/effects/body_tint.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// The mean colour of a picture's pixels; none for a picture without pixels.
std::optional<Engine::Color> MeanColor(const Engine::Texture* texture) {
    if (!texture || texture->PixelFormat() != Engine::Texture::Format::Rgba || texture->Pixels().empty())
        return std::nullopt;
    const std::vector<std::uint8_t>& p = texture->Pixels();
    double sum[3] = {0, 0, 0};
    // Reads four bytes per pixel, skips alpha and ignores an incomplete pixel at the end.
    for (std::size_t i = 0; i + 3 < p.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c) sum[c] += p[i + c];
    // Dividing by 255 as well as by the pixel count brings the means into the range 0 to 1.
    const double n = 255.0 * static_cast<double>(p.size() / 4);
    return Engine::Color{static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                         static_cast<float>(sum[2] / n), 1};
}

// Rec. 709 luminance weights; they add up to 1, so white gives 1.
float Brightness(Engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

Engine::Color BodyTint::DeadTint(const Engine::Texture* living, const Engine::Texture* dead) {
    const std::optional<Engine::Color> deadMean = MeanColor(dead);
    if (!deadMean) return White;
    const std::optional<Engine::Color> livingMean = MeanColor(living);
    // The floor of 0.05 keeps a black living texture from causing a division by zero. With a
    // living brightness of 0.5, a dead mean of (0.3, 0.2, 0.6) gives (0.6, 0.4, 1), the last
    // channel cut from 1.2.
    const float brightness = livingMean ? std::max(Brightness(*livingMean), 0.05f) : 1.0f;
    auto channel = [brightness](float c) { return std::min(c / brightness, 1.0f); };
    return {channel(deadMean->r), channel(deadMean->g), channel(deadMean->b), 1};
}

Engine::Color BodyTint::Get(const Engine::Transform* body) {
    if (!body) return White;
    for (Engine::Renderer* renderer : body->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        // The first renderer answers for the whole body, because `Set` writes the same tint to
        // each.
        const Engine::Material& material = renderer->material();
        return material.HasColor(TintProperty) ? material.GetColor(TintProperty) : White;
    }
    return White;
}

void BodyTint::Set(Engine::Transform* body, Engine::Color tint) {
    if (!body) return;
    for (Engine::Renderer* renderer : body->gameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        Engine::Material& material = renderer->material();
        // Saved only once, as later the drawn colour already contains a tint. A base of 0.8 tinted
        // by 0.5 shows 0.4, and a white tint brings back 0.8; saving again would leave it at 0.4.
        if (!material.HasColor(BaseProperty)) material.SetColor(BaseProperty, material.Color());
        material.SetColor(TintProperty, tint);
        material.SetColor(Multiply(material.GetColor(BaseProperty), tint));
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
            skinned->SetOwnColorTint(tint);
    }
}

Engine::TweenHandle BodyTint::To(Engine::Transform* body, Engine::Color tint, float seconds,
                                 Engine::ObjectId owner) {
    // If the body goes away during the tween, `Get` returns white and `Set` does nothing.
    const Engine::Ref<Engine::Transform> target(body);
    return Engine::TweenManager::To<Engine::Color>(
        [target] { return Get(target.Get()); }, [target](Engine::Color value) { Set(target.Get(), value); },
        tint, seconds, owner);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

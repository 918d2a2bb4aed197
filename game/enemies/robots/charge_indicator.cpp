/*
 * Holds the drawing side of a robot's charge display. A robot turns its elapsed time into a
 * stepped fill with QuarterFill and hands the result to FillImages, while WorldIndicator
 * separately keeps the element over its anchor.
 */
#include "game/enemies/robots/charge_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/math/color.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

// For 2.5 of 4 seconds the scaled value 2.5 is floored to 2 and gives 0.5. A total of zero or less
// gives 0 instead of dividing by it.
float QuarterFill(float elapsed, float total) {
    if (total <= 0) return 0;
    return std::clamp(std::floor(elapsed / total * 4.0f) / 4.0f, 0.0f, 1.0f);
}

void ShowImages(const std::vector<Engine::Ref<Engine::Image>>& images, bool visible) {
    for (const auto& image : images)
        if (image) image->gameObject().SetActive(visible);
}

void FillImages(const std::vector<Engine::Ref<Engine::Image>>& images, float fill) {
    constexpr Engine::Color kQuarterColours[] = {
        {1.0f, 0.76f, 0.03f, 1}, {1.0f, 0.76f, 0.03f, 1}, {1.0f, 0.48f, 0.12f, 1}, {1.0f, 0.09f, 0.27f, 1}};
    // The 0.01 keeps a fill a hair under a quarter from dropping to the colour before; a full 1
    // would index 4 and is clamped to 3.
    const Engine::Color colour = kQuarterColours[std::clamp(static_cast<int>(fill * 4.0f + 0.01f), 0, 3)];
    for (const auto& image : images)
        if (image) {
            image->SetFillAmount(fill);
            image->SetColor(colour);
        }
}

void WorldIndicator::Describe(Engine::TypeBuilder<WorldIndicator>& t) {
    t.Field("anchor", &WorldIndicator::anchor).Field("offset", &WorldIndicator::offset);
}

void WorldIndicator::LateUpdate() {
    Engine::Camera* camera = Engine::Camera::Main();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!camera || !rect || !anchor) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(anchor->Position() + offset);
    rect->SetScreenPosition({screen.x, screen.y});
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

#pragma once
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class Image;
class Transform;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The fill a charge indicator shows after `elapsed` of `total` seconds: whole quarters only
/// (0, 0.25, 0.5, 0.75), so the charge reads as four clear steps.
float QuarterFill(float elapsed, float total);

/// Shows or hides every image of `images` (their objects).
void ShowImages(const std::vector<Engine::Ref<Engine::Image>>& images, bool visible);
/// Sets the fill of every image of `images`, and its colour: yellow at the first quarter, orange at
/// the second, red at the third (the last before the blow), so the charge reads at a glance.
void FillImages(const std::vector<Engine::Ref<Engine::Image>>& images, float fill);

/// Keeps an interface element over a point of the world: each frame it moves its rectangle to
/// where the main camera sees `anchor` (plus `offset`), so a robot's charge indicator hangs above
/// the robot. Sits on the element's object, below a canvas of the robot's own.
class WorldIndicator final : public Engine::Component {
    VANTLE_COMPONENT(WorldIndicator)
public:
    static void Describe(Engine::TypeBuilder<WorldIndicator>& t);

    /// Settings: the node followed and the world offset above it.
    Engine::Ref<Engine::Transform> anchor;
    Engine::Vector3 offset{};

protected:
    void LateUpdate() override;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// Brings its element in each time it is shown: after `delay` it grows from `fromScale` of its
/// authored scale back to it with a slight overshoot, in `duration`. Runs on real time, so a result
/// screen animates while the game's clock stands still. Hidden mid-way, the element is put back at
/// rest at once.
class ShowUpAnimation final : public Engine::Component {
    VANTLE_COMPONENT(ShowUpAnimation)
public:
    /// The element's scale when it was created, which every show-up ends at.
    Engine::Vector3 RestScale() const { return restScale; }

    static void Describe(Engine::TypeBuilder<ShowUpAnimation>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float delay = 0;
    float duration = 0.35f;
    float fromScale = 0.3f;
    Engine::Vector3 restScale = Engine::Vector3::One();
    Engine::TweenHandle running;
};

}  // namespace Vantle::Scripts::UI

#pragma once
#include "engine/math/vector3.h"
#include "engine/reflection/enum_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Button;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// How a button swells when clicked.
enum class ButtonAnimationType { AllSide = 0, UpSide = 1 };
/// Names of `ButtonAnimationType` in content.
inline void Describe(Engine::EnumBuilder<ButtonAnimationType>& e) {
    e.Value("AllSide", ButtonAnimationType::AllSide).Value("UpSide", ButtonAnimationType::UpSide);
}

/// The click feedback of the game's buttons: the button swells for 0.1 s and settles back in 0.1 s,
/// beside its own click handler (it never delays the action).
class ButtonAnimation final : public Engine::Component {
    VANTLE_COMPONENT(ButtonAnimation)
public:
    /// Scale of an `AllSide` swell.
    static constexpr float AllSideScale = 1.1f;
    /// Height of an `UpSide` swell.
    static constexpr float UpSideScale = 1.3f;
    /// Seconds of each half of the swell.
    static constexpr float Duration = 0.1f;

    /// Plays the swell; a click listener of the button on the same object.
    void Click();
    /// The button's local scale at creation, which every swell returns to.
    Engine::Vector3 DefaultScale() const { return defaultScale; }

    static void Describe(Engine::TypeBuilder<ButtonAnimation>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ButtonAnimationType buttonAnimationType = ButtonAnimationType::AllSide;
    Engine::Vector3 defaultScale = Engine::Vector3::One();
    Engine::Ref<Engine::Button> button;
};

}  // namespace Vantle::Scripts::UI

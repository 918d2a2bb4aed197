#pragma once
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/reflection/enum_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Button;
class Graphic;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// How a button swells when clicked.
enum class ButtonAnimationType { AllSide = 0, UpSide = 1 };
/// Names of `ButtonAnimationType` in content.
inline void Describe(Engine::EnumBuilder<ButtonAnimationType>& e) {
    e.Value("AllSide", ButtonAnimationType::AllSide).Value("UpSide", ButtonAnimationType::UpSide);
}

/// The feedback of the game's buttons: while a finger holds the button its picture darkens to
/// `PressedTint`, and a click swells it for 0.1 s and settles it back in 0.1 s, beside its own click
/// handler (it never delays the action). Both run on real time, so they play on a paused game too.
class ButtonAnimation final : public Engine::Component {
    VANTLE_COMPONENT(ButtonAnimation)
public:
    /// Scale of an `AllSide` swell.
    static constexpr float AllSideScale = 1.1f;
    /// Height of an `UpSide` swell.
    static constexpr float UpSideScale = 1.3f;
    /// Seconds of each half of the swell.
    static constexpr float Duration = 0.1f;
    /// What the picture's colour is multiplied by while the button is held.
    static constexpr float PressedTint = 0.78f;

    /// Plays the swell; a click listener of the button on the same object.
    void Click();
    /// The button's local scale at creation, which every swell returns to.
    Engine::Vector3 DefaultScale() const { return defaultScale; }

    static void Describe(Engine::TypeBuilder<ButtonAnimation>& t);

protected:
    void Awake() override;
    /// Lets a button hidden while held come back in its own colour.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Press();
    void Release();

    ButtonAnimationType buttonAnimationType = ButtonAnimationType::AllSide;
    Engine::Vector3 defaultScale = Engine::Vector3::One();
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Graphic> picture;
    Engine::Color restColor{};
    bool darkened = false;
};

}  // namespace Vantle::Scripts::UI

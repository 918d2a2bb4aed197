#include "engine/ui/button.h"

#include "base/log.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/ui/button_actions.h"

namespace Vantle::Engine {

void ButtonCall::Describe(TypeBuilder<ButtonCall>& t) {
    t.Field("target", &ButtonCall::target)
        .Field("method", &ButtonCall::method)
        .Field("argument", &ButtonCall::argument);
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable).Field("onClickCalls", &Button::calls);
}

// The delegates start empty: their handlers point at the original's listeners.
Button::Button(const Button& other)
    : Component(other), calls(other.calls), interactable(other.interactable) {}

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) PointerUp();
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A handler may deactivate or destroy the button; the calls run over a copy.
    std::vector<ButtonCall> run = calls;
    Ref<Button> self(this);
    const std::string name = Name();
    for (const ButtonCall& call : run) {
        if (Component* target = call.target.Get())
            ButtonActions::Invoke(*target, call.method, call.argument);
        else
            Base::Log::Warning("Button '" + name + "' calls " + call.method + " on a target that is gone.");
        if (!self) return;  // a call took the button away (a scene load): nothing of it may be touched
    }
    auto listeners = onClick;  // the listeners as they were, in case one of them destroys the button
    listeners();
}

void Button::PointerDown() {
    if (!IsInteractable() || pressed) return;
    pressed = true;
    onPointerDown();
}

void Button::PointerUp() {
    if (!pressed) return;
    pressed = false;
    onPointerUp();
}

void Button::OnDisable() {
    PointerUp();
}

}  // namespace Vantle::Engine

#pragma once
#include <string>

namespace Vantle::Engine {

/// The kinds of animator parameters.
enum class AnimatorParameterType {
    /// A real number ("Speed").
    Float,
    /// A switch that stays as set ("Run").
    Bool,
    /// A switch that a transition turns off when it uses it ("Shoot"); `ResetTrigger` turns it off too.
    Trigger,
};

/// A parameter of an animator controller; each animator has its own value of it.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The starting value: the real for a Float, non-zero for a set Bool or Trigger.
    float defaultValue = 0;
    /// `Animator::StringToHash(name)`.
    int id = 0;
};

}  // namespace Vantle::Engine

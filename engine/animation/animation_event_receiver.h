#pragma once
#include <string_view>

namespace Vantle::Engine {

class AnimationClip;

/// An interface for components that take clip events. When an animator's clip passes an event, the
/// animator calls `OnAnimationEvent` on every component of its own object that implements this
/// interface, after the animator's update (so a handler may set parameters, switch the animator off or
/// destroy objects safely). A receiver handles the function names it knows and returns true for them:
///
///     class EnemyAttack : public Component, public AnimationEventReceiver {
///         bool OnAnimationEvent(std::string_view function, const AnimationClip&) override {
///             if (function != "LevelFailed") return false;
///             LevelFailed();
///             return true;
///         }
///     };
///
/// An interface rather than handlers registered on the animator, because templates copy components by
/// value: a registered closure would still point at the template's component, a virtual call cannot.
/// An event that no receiver takes is logged once per animator and function name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    /// Called when `clip` passes an event naming `function`; returns whether this component handled it.
    virtual bool OnAnimationEvent(std::string_view function, const AnimationClip& clip) = 0;
};

}  // namespace Vantle::Engine

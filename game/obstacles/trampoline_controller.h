#pragma once
#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// Plays the bounce of a trampoline when an enemy lands on it. The bounce itself is the enemy's (its
/// body part sees the tag "Trampoline" on this object); this only animates the bed, and only from
/// rest, so that a pile of body parts landing at once plays one bounce.
class TrampolineController final : public Engine::Component {
    VANTLE_COMPONENT(TrampolineController)
public:
    /// Animator id of the trigger "Trampoline".
    static constexpr int Trampoline = Engine::Animator::StringToHash("Trampoline");
    /// The clip of the trampoline at rest; a bounce starts only from it.
    static constexpr const char* DefaultClip = "Trampoline Default Animation Clip";

    /// The animator of the bed.
    Engine::Animator* GetAnimator() const { return animator.Get(); }
    void SetAnimator(Engine::Animator* value) { animator = value; }

    static void Describe(Engine::TypeBuilder<TrampolineController>& t);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles

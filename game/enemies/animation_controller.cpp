/*
 * Turns the authored trigger names into hashes once, in Awake, so that Move and Attack only pick
 * an entry and fire it on the animator. Until Awake has run both lists are empty, and either call
 * just logs an error. The starting speed read there is the base for every later ChangeSpeed.
 */
#include "game/enemies/animation_controller.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void AnimationController::Describe(Engine::TypeBuilder<AnimationController>& t) {
    t.Field("animator", &AnimationController::animator)
        .Field("walkAnimations", &AnimationController::walkAnimations)
        .Field("attackAnimations", &AnimationController::attackAnimations);
}

void AnimationController::Awake() {
    // Emptied first, so that a repeated Awake does not list each trigger twice.
    walks.clear();
    attacks.clear();
    for (const auto& name : walkAnimations) walks.push_back(Engine::Animator::StringToHash(name));
    for (const auto& name : attackAnimations) attacks.push_back(Engine::Animator::StringToHash(name));
    // Without an animator the hashes are still built, and both speeds keep their present values (1
    // by default).
    if (!animator) return;
    animator->SetFloat(IdleAndWalkOffset, Engine::Random::Range(0.0f, 1.0f));
    defaultAnimationMoveSpeed = animator->GetFloat(Speed);
    currentAnimationMoveSpeed = defaultAnimationMoveSpeed;
}

void AnimationController::Move() {
    SetRandomTrigger(walks);
}

void AnimationController::Attack() {
    SetRandomTrigger(attacks);
}

void AnimationController::SetIdle() {
    if (animator) animator->SetTrigger(Idle);
}

void AnimationController::ChangeSpeed(float multiplier) {
    // Always from the starting value: two half-speed changes stay at half.
    currentAnimationMoveSpeed = defaultAnimationMoveSpeed * multiplier;
    if (animator) animator->SetFloat(Speed, currentAnimationMoveSpeed);
}

void AnimationController::SetRandomTrigger(const std::vector<int>& triggers) {
    if (triggers.empty()) {
        // An authoring fault: say which enemy lacks its triggers instead of indexing past the end.
        Base::Log::Error("AnimationController on '" + Name() + "' has no walk or attack triggers");
        return;
    }
    // The index relies on the integer Range leaving out its upper bound: three triggers give 0, 1
    // or 2.
    if (animator)
        animator->SetTrigger(
            triggers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(triggers.size())))]);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

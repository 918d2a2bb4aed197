#pragma once
// The pieces an animator controller is built from: states, transitions and their conditions.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantle::Engine {

class AnimationClip;

/// What a condition tests.
enum class AnimatorConditionMode {
    /// A trigger is set.
    Trigger,
    /// A bool equals `threshold != 0`.
    Equals,
    /// A real is greater than `threshold`.
    Greater,
    /// A real is less than `threshold`.
    Less,
};

/// One test of a parameter; a transition fires when all its conditions hold.
struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;

    /// The trigger `name` is set.
    static AnimatorCondition TriggerSet(std::string name) {
        return {std::move(name), AnimatorConditionMode::Trigger, 0};
    }
    /// The bool `name` equals `value`.
    static AnimatorCondition BoolEquals(std::string name, bool value) {
        return {std::move(name), AnimatorConditionMode::Equals, value ? 1.0f : 0.0f};
    }
    /// The real `name` is greater than `value`.
    static AnimatorCondition Greater(std::string name, float value) {
        return {std::move(name), AnimatorConditionMode::Greater, value};
    }
    /// The real `name` is less than `value`.
    static AnimatorCondition Less(std::string name, float value) {
        return {std::move(name), AnimatorConditionMode::Less, value};
    }
};

/// A change of state. Transitions are immediate (no cross-fade): the destination starts on the update
/// that takes the transition.
struct AnimatorTransition {
    /// The name of the destination state.
    std::string destination{};
    /// All must hold. The triggers among them are reset when the transition is taken.
    std::vector<AnimatorCondition> conditions{};
    /// When set, the transition also waits until the source state's normalized time (passes of its
    /// clip, 1 = the end of the first pass) has reached this value.
    std::optional<float> exitTime{};
    /// For "any state" transitions: whether the transition may restart the state it leads to while
    /// that state is the current one.
    bool canTransitionToSelf = false;
};

/// A state: a clip played at a speed.
struct AnimatorState {
    std::string name{};
    /// The clip, or null for a state that holds the pose (its normalized time counts passes of 1 s).
    std::shared_ptr<const AnimationClip> clip{};
    /// How the state looks: a clip of a model file, of the same name and length as `clip`, that poses
    /// a skinned mesh for drawing only. The bones (and so the physics bodies on them) take `clip`'s
    /// pose; the drawn body may hang its arms and step where the bones hardly move. Null: the
    /// mesh follows the bones.
    std::shared_ptr<const AnimationClip> lookClip{};
    /// Clip seconds per second.
    float speed = 1;
    /// When named, a Float parameter that multiplies `speed` ("Speed").
    std::string speedParameter{};
    /// When named, a Float parameter giving the normalized time at which the state starts ("Idle And
    /// Walk Offset"), so that animators sharing a controller do not move in step.
    std::string cycleOffsetParameter{};
};

}  // namespace Vantle::Engine

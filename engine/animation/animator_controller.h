#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/animation/animator_state.h"

namespace Vantle::Engine {

class AnimationClip;

/// The state machine an `Animator` runs: parameters, states with clips, transitions. Shared, read-only
/// data once built; each animator keeps its own parameter values and current state.
///
/// Build it in code in this order: parameters, states, then transitions (which name both); each call
/// checks its names and throws std::invalid_argument on an unknown or mistyped one. The first state
/// added is the default unless `SetDefaultState` names another.
///
/// The content format (one JSON object per controller):
///   { "parameters": [ { "name": "Speed", "type": "float", "default": 1 },
///                     { "name": "Run", "type": "bool" }, { "name": "Shoot", "type": "trigger" } ],
///     "defaultState": "Idle",
///     "states": [ { "name": "Idle", "clip": "Hands/Idle", "speed": 1, "speedParameter": "Speed",
///                   "cycleOffsetParameter": "Idle And Walk Offset",
///                   "transitions": [ { "to": "Shoot", "exitTime": 0.5,
///                                      "conditions": [ { "parameter": "Shoot", "mode": "trigger" } ] } ] }
///                                      ],
///     "anyStateTransitions": [ { "to": "Idle", "canTransitionToSelf": false, "conditions": [
///         { "parameter": "Run", "mode": "equals", "value": false },
///         { "parameter": "Speed", "mode": "greater", "value": 0.1 } ] } ] }
/// A state's "clip" is a clip path given to the resolver, or a clip object written in place.
class AnimatorController {
public:
    /// A condition with its parameter found.
    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
        float threshold = 0;
    };
    /// A transition with its names found.
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        bool canTransitionToSelf = false;
    };
    /// A state with its parameters found (-1: none) and its outgoing transitions in order.
    struct State {
        AnimatorState settings;
        int speedParameter = -1;
        int cycleOffsetParameter = -1;
        std::vector<Transition> transitions;
    };
    /// Finds the clip of a path for `FromJson`; null when there is none.
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    /// Adds a parameter; returns its index.
    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    /// Adds a state; returns its index.
    int AddState(AnimatorState state);
    /// Adds a transition out of state `from`, tested after those added before it.
    void AddTransition(std::string_view from, AnimatorTransition transition);
    /// Adds a transition from any state, tested before the current state's own.
    void AddAnyStateTransition(AnimatorTransition transition);
    void SetDefaultState(std::string_view name);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    /// The index of the parameter of id `id`, or -1.
    int FindParameter(int id) const;
    const std::vector<State>& States() const { return states; }
    /// The index of the state named `name`, or -1.
    int FindState(std::string_view name) const;
    const std::vector<Transition>& AnyStateTransitions() const { return anyStateTransitions; }
    /// The index of the state an animator starts in (-1 while there are no states).
    int DefaultState() const { return defaultState; }

    /// Reads a controller in the content format above. Throws std::runtime_error naming
    /// `fileForErrors` and the field when the data does not fit (an unknown state or parameter, a
    /// condition of the wrong kind for its parameter, a clip the resolver does not know).
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                        const std::string& fileForErrors,
                                                        const ClipResolver& resolveClip = {});

private:
    Transition Resolve(const AnimatorTransition& transition) const;
    int RequireParameter(const std::string& name, std::string_view role) const;

    std::vector<AnimatorParameter> parameters;
    std::unordered_map<int, int> parameterById;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    int defaultState = -1;
};

}  // namespace Vantle::Engine

/*
 * Builds the state machine that `Animator` runs, from code or from JSON, and replaces names by
 * indexes on the way. `FromJson` reads fields into plain structs and passes them to the same calls
 * that code would use, so both ways meet the same checks. Parameters must be added before the
 * states and conditions that name them, and states before transitions and the default state. Here
 * the two lists are only appended to, so an index stays valid once given. The builder calls report
 * bad input as std::invalid_argument, which `FromJson` turns into content errors.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_json.h"
#include "engine/animation/animator.h"

namespace Vantle::Engine {
namespace {

const char* TypeWord(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Gives the one kind of parameter a mode may test. `Resolve` enforces it, so `Animator::Holds` can
// compare the stored floats without looking at types.
AnimatorParameterType TypeForMode(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::Trigger:
            return AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Equals:
            return AnimatorParameterType::Bool;
        default:
            return AnimatorParameterType::Float;
    }
}

}  // namespace

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    int id = Animator::StringToHash(name);
    // The check is by id, so two different names with the same hash are refused as well; a lookup
    // by id could not tell them apart.
    if (parameterById.contains(id)) throw std::invalid_argument("parameter '" + name + "' is declared twice");
    // The size before `push_back` is the index the new parameter will have. `Animator` uses the
    // same index for its values.
    parameterById.emplace(id, static_cast<int>(parameters.size()));
    parameters.push_back({std::move(name), type, defaultValue, id});
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::FindParameter(int id) const {
    auto it = parameterById.find(id);
    return it == parameterById.end() ? -1 : it->second;
}

// `role` says who asked and opens the message, as in: state 'Walk' names no parameter 'Pace'.
int AnimatorController::RequireParameter(const std::string& name, std::string_view role) const {
    int index = FindParameter(Animator::StringToHash(name));
    if (index < 0) throw std::invalid_argument(std::string(role) + " names no parameter '" + name + "'");
    return index;
}

int AnimatorController::AddState(AnimatorState state) {
    if (state.name.empty()) throw std::invalid_argument("a state needs a name");
    if (FindState(state.name) >= 0)
        throw std::invalid_argument("state '" + state.name + "' is declared twice");
    State s;
    // Treats the two optional parameter names alike, each paired with the slot for its index. An
    // empty name leaves its slot untouched, and `Animator` reads a value only for a slot of 0 or
    // more.
    for (auto [name, slot] : {std::pair{&state.speedParameter, &s.speedParameter},
                              std::pair{&state.cycleOffsetParameter, &s.cycleOffsetParameter}}) {
        if (name->empty()) continue;
        *slot = RequireParameter(*name, "state '" + state.name + "'");
        // `Animator` multiplies the speed by the one value and adds the other to the start time,
        // so a bool or a trigger is refused.
        if (parameters[*slot].type != AnimatorParameterType::Float)
            throw std::invalid_argument("state '" + state.name + "': parameter '" + *name + "' is a " +
                                        TypeWord(parameters[*slot].type) + ", not a float");
    }
    // Moved only now, because the loop above reads the names inside `state` through pointers. A
    // failed check has thrown before this, with the list of states unchanged.
    s.settings = std::move(state);
    states.push_back(std::move(s));
    // The first state added becomes the default until `SetDefaultState` picks another.
    if (defaultState < 0) defaultState = 0;
    return static_cast<int>(states.size()) - 1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].settings.name == name) return static_cast<int>(i);
    return -1;
}

// Turns the names in a transition into indexes. It finishes, or throws, before the caller appends
// the result, so a bad name adds nothing to the controller.
AnimatorController::Transition AnimatorController::Resolve(const AnimatorTransition& t) const {
    Transition r;
    // The destination must already exist, which is why states are added before the transitions
    // that lead to them.
    r.destination = FindState(t.destination);
    if (r.destination < 0) throw std::invalid_argument("transition to unknown state '" + t.destination + "'");
    r.exitTime = t.exitTime;
    r.canTransitionToSelf = t.canTransitionToSelf;
    for (const AnimatorCondition& c : t.conditions) {
        int p = RequireParameter(c.parameter, "a condition of the transition to '" + t.destination + "'");
        AnimatorParameterType wanted = TypeForMode(c.mode);
        if (parameters[p].type != wanted)
            throw std::invalid_argument("condition on '" + c.parameter + "' needs a " + TypeWord(wanted) +
                                        " parameter, but it is a " + TypeWord(parameters[p].type));
        r.conditions.push_back({p, c.mode, c.threshold});
    }
    return r;
}

void AnimatorController::AddTransition(std::string_view from, AnimatorTransition transition) {
    int source = FindState(from);
    if (source < 0) throw std::invalid_argument("transition from unknown state '" + std::string(from) + "'");
    // The order of adding is the order of testing: `Animator::TakeTransition` takes the first
    // transition that holds.
    states[source].transitions.push_back(Resolve(transition));
}

void AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
    anyStateTransitions.push_back(Resolve(transition));
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) throw std::invalid_argument("default state '" + std::string(name) + "' does not exist");
    defaultState = index;
}

namespace {

AnimatorParameterType ReadType(const AnimationJson& j) {
    const std::string& word = j.String();
    if (word == "float") return AnimatorParameterType::Float;
    if (word == "bool") return AnimatorParameterType::Bool;
    if (word == "trigger") return AnimatorParameterType::Trigger;
    // `Fail` does not return, so no value is needed after it.
    j.Fail("unknown parameter type \"" + word + "\" (expected float, bool or trigger)");
}

AnimatorCondition ReadCondition(const AnimationJson& j) {
    AnimatorCondition c;
    // "value" is accepted for each mode but read only for equals, greater and less; a trigger
    // condition ignores it.
    j.OnlyKeys({"parameter", "mode", "value"});
    c.parameter = j.Member("parameter").Name();
    AnimationJson mode = j.Member("mode");
    const std::string& word = mode.String();
    if (word == "trigger") {
        c.mode = AnimatorConditionMode::Trigger;
    } else if (word == "equals") {
        c.mode = AnimatorConditionMode::Equals;
        // Kept as 1 or 0 to share the float threshold. With "value": false the condition holds
        // while the parameter is 0.
        c.threshold = j.Member("value").Boolean() ? 1.0f : 0.0f;
    } else if (word == "greater" || word == "less") {
        c.mode = word == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
        c.threshold = j.Member("value").Number();
    } else {
        // Fails at `mode` rather than at the whole condition, so the error's path ends at the
        // field with the unknown word.
        mode.Fail("unknown condition mode \"" + word + "\" (expected trigger, equals, greater or less)");
    }
    return c;
}

AnimatorTransition ReadTransition(const AnimationJson& j) {
    AnimatorTransition t;
    j.OnlyKeys({"to", "exitTime", "canTransitionToSelf", "conditions"});
    t.destination = j.Member("to").Name();
    // Left out, the exit time stays unset and the transition may be taken at any time its
    // conditions hold.
    if (j.Has("exitTime")) t.exitTime = j.Member("exitTime").Number();
    if (j.Has("canTransitionToSelf")) t.canTransitionToSelf = j.Member("canTransitionToSelf").Boolean();
    if (j.Has("conditions")) {
        AnimationJson list = j.Member("conditions");
        for (std::size_t i = 0; i < list.Size(); ++i) t.conditions.push_back(ReadCondition(list.Item(i)));
    }
    return t;
}

std::shared_ptr<const AnimationClip> ReadClip(const AnimationJson& j,
                                              const AnimatorController::ClipResolver& resolve) {
    // An object is a clip written inside the controller file; otherwise the value must be a path,
    // which `resolve` turns into a clip.
    if (j.Value().is_object()) return std::make_shared<AnimationClip>(AnimationClip::FromJson(j));
    const std::string& path = j.Name();
    // An empty resolver is allowed as long as the file names no clip by path and has no "look".
    if (!resolve) j.Fail("clip \"" + path + "\" is named by path, but no clip loader was given");
    auto clip = resolve(path);
    if (!clip) j.Fail("no clip at \"" + path + "\"");
    return clip;
}

// "look": "Models/Humanoid" names the model whose clip of the state clip's name draws the state.
std::shared_ptr<const AnimationClip> ReadLookClip(const AnimationJson& j, const AnimationClip* clip,
                                                  const AnimatorController::ClipResolver& resolve) {
    if (!clip) j.Fail("a state without a clip has no look to take from a model");
    // Builds the form the resolver splits at '#': the model "Models/Humanoid" and a clip named
    // "Walk" give "Models/Humanoid#Walk". The name is the clip's own, which may differ from the
    // state's.
    const std::string path = j.Name() + "#" + clip->Name();
    if (!resolve) j.Fail("look \"" + path + "\" is in a model file, but no clip loader was given");
    auto look = resolve(path);
    if (!look) j.Fail("no clip \"" + clip->Name() + "\" in the model \"" + j.Name() + "\"");
    return look;
}

// Runs one builder call, turning its std::invalid_argument into a content error at `where`.
template <typename F>
void AtField(const AnimationJson& where, F&& build) {
    // Catches only std::invalid_argument. Content errors thrown inside `build`, such as those of
    // `ReadTransition`, are std::runtime_error and pass through with their own, more exact path.
    try {
        build();
    } catch (const std::invalid_argument& e) {
        where.Fail(e.what());
    }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 const std::string& fileForErrors,
                                                                 const ClipResolver& resolveClip) {
    AnimationJson root(json, fileForErrors);
    auto controller = std::make_shared<AnimatorController>();
    root.OnlyKeys({"parameters", "states", "anyStateTransitions", "defaultState"});
    if (root.Has("parameters")) {
        AnimationJson list = root.Member("parameters");
        for (std::size_t i = 0; i < list.Size(); ++i) {
            AnimationJson p = list.Item(i);
            p.OnlyKeys({"name", "type", "default"});
            // Read before "default", because the type decides whether the default must be a number
            // or a boolean.
            AnimatorParameterType type = ReadType(p.Member("type"));
            float value = 0;
            if (p.Has("default")) {
                AnimationJson d = p.Member("default");
                // A trigger with a default of true starts out set, so it can fire a transition at
                // the first update.
                value = type == AnimatorParameterType::Float ? d.Number() : (d.Boolean() ? 1.0f : 0.0f);
            }
            AtField(p, [&] { controller->AddParameter(p.Member("name").Name(), type, value); });
        }
    }
    // All states first: transitions may lead to states declared after them.
    AnimationJson states = root.Member("states");
    // With at least one state, `AddState` has chosen a default, so `Animator::SetController` has a
    // state to enter even when "defaultState" is left out.
    if (states.Size() == 0) states.Fail("a controller needs at least one state");
    for (std::size_t i = 0; i < states.Size(); ++i) {
        AnimationJson s = states.Item(i);
        AnimatorState state;
        s.OnlyKeys(
            {"name", "clip", "look", "speed", "speedParameter", "cycleOffsetParameter", "transitions"});
        state.name = s.Member("name").Name();
        // The clip comes before the look, which is found by the clip's name.
        if (s.Has("clip")) state.clip = ReadClip(s.Member("clip"), resolveClip);
        if (s.Has("look")) state.lookClip = ReadLookClip(s.Member("look"), state.clip.get(), resolveClip);
        if (s.Has("speed")) state.speed = s.Member("speed").Number();
        if (s.Has("speedParameter")) state.speedParameter = s.Member("speedParameter").Name();
        if (s.Has("cycleOffsetParameter"))
            state.cycleOffsetParameter = s.Member("cycleOffsetParameter").Name();
        AtField(s, [&] { controller->AddState(std::move(state)); });
    }
    for (std::size_t i = 0; i < states.Size(); ++i) {
        AnimationJson s = states.Item(i);
        if (!s.Has("transitions")) continue;
        AnimationJson list = s.Member("transitions");
        // The first pass has checked this name and added its state, so `AddTransition` will find
        // the source.
        const std::string& from = s.Member("name").String();
        for (std::size_t k = 0; k < list.Size(); ++k) {
            AnimationJson t = list.Item(k);
            AtField(t, [&] { controller->AddTransition(from, ReadTransition(t)); });
        }
    }
    if (root.Has("anyStateTransitions")) {
        AnimationJson list = root.Member("anyStateTransitions");
        for (std::size_t k = 0; k < list.Size(); ++k) {
            AnimationJson t = list.Item(k);
            // `Animator` tests these before the current state's own transitions, again in file
            // order.
            AtField(t, [&] { controller->AddAnyStateTransition(ReadTransition(t)); });
        }
    }
    if (root.Has("defaultState")) {
        AnimationJson d = root.Member("defaultState");
        // Runs after the states are added, since the name must match one of them; it replaces the
        // first state as the default.
        AtField(d, [&] { controller->SetDefaultState(d.Name()); });
    }
    return controller;
}

}  // namespace Vantle::Engine

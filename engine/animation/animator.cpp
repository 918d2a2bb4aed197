/*
 * Runs a shared, read-only controller for one object and keeps what differs per object: the
 * parameter values, the current state with its time, and the bones bound for each state. The
 * setters write `values`, and the next update reads them to pick a transition. A state is entered
 * through `Enter`, whether by `SetController`, `Play` or a transition. `values` and `boundBones`
 * are indexed by the controller's parameters and states, so they must be reset whenever the
 * controller changes. Bad ids, names and bones are logged once and otherwise ignored.
 */
#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {
// Returned by reference when a query has no name to give, so that no reference to a temporary
// leaves the function.
const std::string kNone;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // Both lists are indexed by the old controller's parameters and states. With a null controller
    // the state stays -1, which `Update` and the queries take as no state.
    values.clear();
    boundBones.clear();
    currentState = -1;
    if (!controller) return;
    // Pushed in the controller's order, so `values[i]` belongs to `Parameters()[i]`. This must
    // come before `Enter`, which may read a cycle offset from `values`.
    for (const AnimatorParameter& p : controller->Parameters()) values.push_back(p.defaultValue);
    if (controller->DefaultState() >= 0) Enter(controller->DefaultState(), 0);
}

// Callers put the kind of problem into the key ("id ", "bone ", "event "), so equal names of
// different kinds do not silence one another. The list is mutable because const queries warn too,
// and it is kept when the controller changes.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.push_back(key);
    Base::Log::Warning("Animator on '" + gameObject().Name() + "': " + message);
}

// Turns a parameter id into an index into `values`, or into -1 after a warning. On -1 the setters
// drop the write and the getters answer false or 0.
int Animator::ParameterIndex(int id, AnimatorParameterType wanted, bool triggerServesAsBool) const {
    if (!controller) {
        WarnOnce("no controller", "it has no controller, so parameters are ignored");
        return -1;
    }
    int index = controller->FindParameter(id);
    if (index < 0) {
        WarnOnce("id " + std::to_string(id), "no parameter has the id " + std::to_string(id));
        return -1;
    }
    AnimatorParameterType type = controller->Parameters()[index].type;
    bool fits = type == wanted || (triggerServesAsBool && type == AnimatorParameterType::Trigger);
    if (!fits) {
        WarnOnce("type " + std::to_string(id),
                 "parameter '" + controller->Parameters()[index].name + "' is not of the kind used");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(int id) {
    if (int i = ParameterIndex(id, AnimatorParameterType::Trigger); i >= 0) values[i] = 1;
}
void Animator::ResetTrigger(int id) {
    if (int i = ParameterIndex(id, AnimatorParameterType::Trigger); i >= 0) values[i] = 0;
}
void Animator::SetBool(int id, bool value) {
    if (int i = ParameterIndex(id, AnimatorParameterType::Bool); i >= 0) values[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
    // The last argument lets a trigger be read as a bool. `SetBool` does not pass it, so a trigger
    // cannot be written that way.
    int i = ParameterIndex(id, AnimatorParameterType::Bool, true);
    return i >= 0 && values[i] != 0;
}
void Animator::SetFloat(int id, float value) {
    if (int i = ParameterIndex(id, AnimatorParameterType::Float); i >= 0) values[i] = value;
}
float Animator::GetFloat(int id) const {
    int i = ParameterIndex(id, AnimatorParameterType::Float);
    return i >= 0 ? values[i] : 0.0f;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (layer != 0 || currentState < 0) return kNone;
    return controller->States()[currentState].settings.name;
}

const std::string& Animator::GetCurrentClipName(int layer) const {
    if (layer != 0 || currentState < 0) return kNone;
    const auto& clip = controller->States()[currentState].settings.clip;
    return clip ? clip->Name() : kNone;
}

const AnimationClip* Animator::CurrentLookClip() const {
    return currentState < 0 ? nullptr : controller->States()[currentState].settings.lookClip.get();
}

float Animator::CurrentClipTime() const {
    if (currentState < 0) return 0;
    const auto& clip = controller->States()[currentState].settings.clip;
    return clip ? clip->ClipTime(stateTime) : 0;
}

bool Animator::IsInState(int layer, std::string_view stateName) const {
    return layer == 0 && currentState >= 0 && GetCurrentStateName(0) == stateName;
}

float Animator::GetCurrentStateNormalizedTime(int layer) const {
    if (layer != 0 || currentState < 0) return 0;
    // `stateTime` is not wrapped, so the result runs on past 1: 1.8 s in a clip of 1.2 s gives
    // 1.5.
    return stateTime / StateLength(currentState);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int state = controller ? controller->FindState(stateName) : -1;
    if (state < 0) {
        WarnOnce("state " + std::string(stateName), "no state is named '" + std::string(stateName) + "'");
        return;
    }
    Enter(state, normalizedTime);
}

float Animator::StateLength(int state) const {
    // States without a clip, or with an empty one, count passes of one second.
    const auto& clip = controller->States()[state].settings.clip;
    // The result is above 0, so callers may divide by it.
    return clip && clip->Length() > 0 ? clip->Length() : 1.0f;
}

void Animator::Enter(int state, float normalizedTime) {
    const AnimatorController::State& s = controller->States()[state];
    float offset = s.cycleOffsetParameter >= 0 ? values[s.cycleOffsetParameter] : 0.0f;
    currentState = state;
    // Start and offset both count passes: a `normalizedTime` of 0.5 and an offset of 0.25 in a
    // clip of 1.2 s start the state at 0.9 s.
    stateTime = (normalizedTime + offset) * StateLength(state);
    // `CollectEvents` leaves out the lower end of its span, so without this an event at exactly
    // the start time would be lost.
    entryEventsDue = true;
}

void Animator::CollectEvents(float from, float to, std::vector<FiredEvent>& out) const {
    const auto& clip = controller->States()[currentState].settings.clip;
    if (!clip || clip->Events().empty()) return;
    float length = clip->Length();
    // A looping clip of length 0 counts as not repeating; otherwise the code below would divide by
    // 0 and the inner loop might not end.
    const bool repeats = clip->Looping() && length > 0;
    // Occurrences of each event are at time + k * length (k = 0 only for a clip that does not loop);
    // those in (from, to] were passed, and also one at `from` itself right after entering the state.
    const auto& events = clip->Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        float t = events[i].time;
        // Skips the passes that ended long ago. With length 1.2, an event at 0.6 and a span from
        // 1.7 to 1.9, k starts at floor(1.1 / 1.2) = 0: 0.6 is too early, 1.8 is collected and 3.0
        // ends the loop.
        long long k = repeats ? std::max(0LL, static_cast<long long>(std::floor((from - t) / length))) : 0;
        for (;; ++k) {
            float at = t + static_cast<float>(k) * length;
            if (at > to) break;
            // The shared clip travels with the index, so the event can still be read if a handler
            // replaces the controller during delivery.
            if (at > from || (entryEventsDue && at == from)) out.push_back({clip, i});
            if (!repeats) break;
        }
    }
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    // The exit time counts passes: 0.9 in a clip of 1.2 s is reached at 1.08 s. A transition with
    // neither exit time nor conditions holds at once.
    if (t.exitTime && stateTime / StateLength(currentState) < *t.exitTime) return false;
    for (const AnimatorController::Condition& c : t.conditions) {
        float v = values[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::Trigger:
                ok = v != 0;
                break;
            case AnimatorConditionMode::Equals:
                ok = (v != 0) == (c.threshold != 0);
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorController::Transition* taken = nullptr;
    // Without the check of the destination, a transition whose conditions stay true would restart
    // its state at every update. The flag is not consulted for the state's own transitions below.
    for (const auto& t : controller->AnyStateTransitions())
        if ((t.destination != currentState || t.canTransitionToSelf) && Holds(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const auto& t : controller->States()[currentState].transitions)
            if (Holds(t)) {
                taken = &t;
                break;
            }
    if (!taken) return false;
    // Only the triggers of the transition taken are used up; a trigger that other transitions wait
    // for stays set.
    for (const AnimatorController::Condition& c : taken->conditions)
        if (c.mode == AnimatorConditionMode::Trigger) values[c.parameter] = 0;
    Enter(taken->destination, 0);
    return true;
}

void Animator::ApplyPose() {
    const auto& clip = controller->States()[currentState].settings.clip;
    // In a state without a clip the bones keep the pose they had.
    if (!clip) return;
    // One slot per state, filled at the state's first pose, so bone paths are not searched again
    // at each update.
    if (boundBones.size() < controller->States().size()) boundBones.resize(controller->States().size());
    auto& bones = boundBones[currentState];
    if (!bones) {
        bones.emplace();
        for (const BoneTrack& track : clip->Tracks()) {
            Transform* bone = track.bone.empty() ? &transform() : transform().Find(track.bone);
            // A missing bone still gets its entry below, because entry i must belong to track i.
            if (!bone)
                WarnOnce("bone " + track.bone, "clip '" + clip->Name() + "' animates '" + track.bone +
                                                   "', which is not below this object");
            bones->emplace_back(bone);
        }
    }
    float t = clip->ClipTime(stateTime);
    for (std::size_t i = 0; i < clip->Tracks().size(); ++i) {
        Transform* bone = (*bones)[i].Get();
        if (!bone) continue;
        const BoneTrack& track = clip->Tracks()[i];
        if (!track.keys.empty()) bone->SetLocalRotation(track.Sample(t));
        if (!track.positionKeys.empty()) bone->SetLocalPosition(track.SamplePosition(t));
    }
}

void Animator::Deliver(const std::vector<FiredEvent>& fired) {
    if (fired.empty()) return;
    std::vector<AnimationEventReceiver*> receivers;
    gameObject().GetComponents(receivers);
    for (const FiredEvent& e : fired) {
        const std::string& function = e.clip->Events()[e.index].functionName;
        bool handled = false;
        for (AnimationEventReceiver* r : receivers) {
            // A receiver destroyed by an earlier handler is still in memory until the frame ends.
            auto* component = dynamic_cast<Component*>(r);
            if (component && component->IsDestroying()) continue;
            // The call stands before the `||`, so a receiver is asked even when an earlier one has
            // handled the event.
            handled = r->OnAnimationEvent(function, *e.clip) || handled;
        }
        if (!handled)
            WarnOnce("event " + function, "clip '" + e.clip->Name() + "' calls '" + function +
                                              "', but no component of the object takes it");
    }
}

void Animator::Update(float deltaTime) {
    if (!Enabled() || !controller || currentState < 0) return;
    const AnimatorController::State& s = controller->States()[currentState];
    // A state speed of 1.5, an animator speed of 2 and a speed parameter of 0.5 give a rate of
    // 1.5, so 0.1 s advances the clip by 0.15 s.
    float rate = s.settings.speed * speed * (s.speedParameter >= 0 ? values[s.speedParameter] : 1.0f);
    float from = stateTime;
    // A negative `deltaTime` counts as 0, but the rate may be negative and run the time backwards;
    // hence the min and max below.
    stateTime += std::max(deltaTime, 0.0f) * rate;
    std::vector<FiredEvent> fired;
    CollectEvents(std::min(from, stateTime), std::max(from, stateTime), fired);
    // Cleared after the events are collected but before `TakeTransition`, whose `Enter` sets it
    // again for the new state's first advance.
    entryEventsDue = false;
    TakeTransition();
    ApplyPose();
    // Comes last because handlers may change the controller or the state, and nothing after it
    // reads them.
    Deliver(fired);
}

void Animator::Update() {
    if (updateMode == AnimatorUpdateMode::Manual) return;
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Animator::Describe(TypeBuilder<Animator>& t) {
    // "controller" fills `controllerAsset`, not the running controller; `Awake` carries it over.
    t.Field("controller", &Animator::controllerAsset).Field("speed", &Animator::speed);
}

void Animator::Awake() {
    if (!controller && controllerAsset) SetController(controllerAsset->controller);
}

}  // namespace Vantle::Engine

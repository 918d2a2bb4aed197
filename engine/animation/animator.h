#pragma once
// The animation state machine is our own: no packaged library offers parameters, transitions and
// clip events over plain keyframed bone rotations, and our bodies (capsules on bones) need no skinning,
// blending or retargeting that would pay for a larger animation runtime.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

class AnimationClip;
struct AnimationEvent;

/// Where an animator's time comes from.
enum class AnimatorUpdateMode {
    /// Each frame by the scaled frame time.
    Normal,
    /// Each frame by the unscaled frame time (plays on while the game is paused).
    UnscaledTime,
    /// Only by calls of `Update(dt)`.
    Manual,
};

/// Runs an `AnimatorController` on its object: keeps the parameter values and the current state, and
/// each update advances the state's clip, takes at most one transition, poses the bones (local
/// rotations of the objects the clip's tracks name, below this object) and then delivers the clip
/// events passed to the object's `AnimationEventReceiver` components.
///
/// One update, of `dt` seconds:
///  1. the current state's time advances by dt x the state's speed (x its speed parameter) x `Speed`;
///     events whose times were passed are collected (each event once per pass of a looping clip; on
///     entering a state, events at the entry time count as passed);
///  2. the "any state" transitions, then the current state's own, are tested in order; the first whose
///     conditions hold (and whose exit time is reached) is taken: its triggers are reset and the
///     destination starts at time 0 (plus its cycle offset);
///  3. the bones take the pose of the (new) current state at its time;
///  4. the collected events are delivered.
/// Parameters are addressed by `StringToHash(name)` or by name. There is one layer, layer 0; queries of
/// another layer answer as for no state.
class Animator final : public Component {
    VANTLE_COMPONENT(Animator)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Animator>& t);
    /// The stable id of a parameter name (32-bit FNV-1a): the same in every run and on every machine,
    /// so game code may keep ids in static constants.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    /// The state machine; setting it resets the parameters to their defaults and enters its default
    /// state.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    void SetController(std::shared_ptr<const AnimatorController> value);

    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }
    /// A multiplier of every state's speed.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Sets a trigger; it stays set until a transition uses it or `ResetTrigger`.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// A bool's value, or whether a trigger is set.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    /// The current state's name ("" with no controller or on another layer).
    const std::string& GetCurrentStateName(int layer) const;
    /// The current state's clip name ("" when the state has no clip).
    const std::string& GetCurrentClipName(int layer) const;
    bool IsInState(int layer, std::string_view stateName) const;
    /// The current state's look (`AnimatorState::lookClip`), or null.
    const AnimationClip* CurrentLookClip() const;
    /// The time inside the current state's clip, as the bones were last posed (0 without a clip).
    float CurrentClipTime() const;
    /// Passes of the current state's clip so far (0.5 = half way through the first pass).
    float GetCurrentStateNormalizedTime(int layer) const;
    /// Enters the state named `stateName` now, at `normalizedTime`; its pose comes with the next update.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Forgets which objects the clips' tracks were bound to (after the bones were moved or renamed).
    void Rebind() { boundBones.clear(); }

    /// Advances by `deltaTime` seconds (see the class comment); does nothing while the animator is
    /// disabled or has no controller. Also called each frame unless the update mode is `Manual`.
    void Update(float deltaTime);

    /// The controller named in content; it becomes the controller when the animator wakes, unless
    /// code has set one already.
    Ref<AnimatorControllerAsset> controllerAsset;

protected:
    void Awake() override;
    /// Each frame: advances by the frame time of the update mode.
    void Update() override;

private:
    struct FiredEvent {
        std::shared_ptr<const AnimationClip> clip;
        std::size_t index;
    };

    int ParameterIndex(int id, AnimatorParameterType wanted, bool triggerServesAsBool = false) const;
    void Enter(int state, float normalizedTime);
    float StateLength(int state) const;
    void CollectEvents(float from, float to, std::vector<FiredEvent>& out) const;
    bool Holds(const AnimatorController::Transition& t) const;
    bool TakeTransition();
    void ApplyPose();
    void Deliver(const std::vector<FiredEvent>& fired);
    void WarnOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    std::vector<float> values;  // one per controller parameter; bools and triggers as 0 or 1
    int currentState = -1;
    float stateTime = 0;          // clip seconds since the state was entered
    bool entryEventsDue = false;  // the next advance also fires events at the entry time
    // Per state, the objects its clip's tracks animate, bound on the state's first pose (null: absent).
    std::vector<std::optional<std::vector<Ref<Transform>>>> boundBones;
    mutable std::vector<std::string> warned;
};

}  // namespace Vantle::Engine

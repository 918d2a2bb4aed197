#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

class AnimationJson;

/// One key of a bone track: a local rotation at a time (seconds from the clip's start).
struct RotationKey {
    float time = 0;
    Quaternion rotation{};
};

/// One key of a bone's local position (a get-up lifts the hips from the ground).
struct PositionKey {
    float time = 0;
    Vector3 position{};
};

/// The keyed local rotations of one bone, and optionally its local positions. `bone` is a path of
/// object names below the animator's object ("Hips/Spine/Head"); the empty path is the animator's
/// object itself. A track without position keys leaves the bone's position alone.
struct BoneTrack {
    std::string bone{};
    /// Keys in time order.
    std::vector<RotationKey> keys{};
    /// Position keys in time order; usually empty (bones keep their lengths).
    std::vector<PositionKey> positionKeys{};

    /// The rotation at `time`: the slerp between the keys around it, the first or last key outside.
    Quaternion Sample(float time) const;
    /// The position at `time`, interpolated like `Sample`; only for a track with position keys.
    Vector3 SamplePosition(float time) const;
};

/// A moment of a clip at which the animator calls a function by name on its object's components
/// (see `AnimationEventReceiver`): the blow of an attack, the firing of a gun.
struct AnimationEvent {
    float time = 0;
    std::string functionName{};
};

/// A keyframed animation of bone rotations with events. Clips are shared, read-only data once built.
///
/// The content format (one JSON object per clip):
///   { "name": "Walk", "length": 1.2, "loop": true,
///     "tracks": [ { "bone": "Hips/Spine", "keys": [ { "time": 0, "rotation": [0, 10, 0] } ],
///                   "positionKeys": [ { "time": 0, "position": [0, 0.2, 0] } ] } ],
///     "events": [ { "time": 0.6, "function": "LevelFailed" } ] }
/// Rotations are Euler angles in degrees (the engine's order: z, then x, then y). "loop", "tracks"
/// and "events" may be left out, and so may a track's "positionKeys"
/// (or its "keys", when it has position keys). Key and event times lie in [0, length]; keys in time order.
class AnimationClip {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Seconds of one pass.
    float Length() const { return length; }
    void SetLength(float seconds) { length = seconds; }
    /// A looping clip starts over at its end; another holds its last pose.
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }

    const std::vector<BoneTrack>& Tracks() const { return tracks; }
    /// Adds a track; its keys must be in time order (throws std::invalid_argument otherwise).
    void AddTrack(BoneTrack track);
    /// Events in time order.
    const std::vector<AnimationEvent>& Events() const { return events; }
    /// Adds an event, keeping the list in time order (events of equal time in the order added).
    void AddEvent(float time, std::string functionName);

    /// The time inside the clip for `stateTime` seconds since the clip began: wrapped for a looping
    /// clip, held at the ends otherwise.
    float ClipTime(float stateTime) const;

    /// Reads a clip in the content format above. Throws std::runtime_error naming `fileForErrors`
    /// and the field ("tracks[1].keys[0].time") when the data does not fit the format.
    static AnimationClip FromJson(const nlohmann::json& json, const std::string& fileForErrors);
    /// Reads a clip written inside a larger file (a controller's state), errors naming its full path.
    static AnimationClip FromJson(const AnimationJson& at);

private:
    std::string name;
    float length = 0;
    bool looping = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Vantle::Engine

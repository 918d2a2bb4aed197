/*
 * Builds keyframed clips, from JSON or through AddTrack and AddEvent, and samples them. ClipTime
 * turns the time since a clip began into a time inside it, which Sample and SamplePosition turn
 * into a bone's pose. Sampling uses binary search, so both building paths refuse keys out of time
 * order. The JSON readers also check times against the clip's length, which is why the length is
 * read first.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_json.h"

namespace Vantle::Engine {

Quaternion BoneTrack::Sample(float time) const {
    if (keys.empty()) return Quaternion::Identity();
    if (time <= keys.front().time) return keys.front().rotation;
    // With both ends returned early, a time that gets past here lies strictly between the first
    // and last key, so the search finds a key that has another before it.
    if (time >= keys.back().time) return keys.back().rotation;
    // The first key after `time`; keys are few per track, but the search stays logarithmic.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const RotationKey& k) { return t < k.time; });
    const RotationKey& b = *next;
    const RotationKey& a = *(next - 1);
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give 0.1 / 0.4, a quarter of the way from a to b. Where
    // two keys share a time, the search passes both and the later one wins, so a pose can jump
    // there.
    return span > 0 ? Quaternion::Slerp(a.rotation, b.rotation, (time - a.time) / span) : b.rotation;
}

Vector3 BoneTrack::SamplePosition(float time) const {
    // Zero is also a valid position, so a caller has to check positionKeys before moving a bone by
    // this result.
    if (positionKeys.empty()) return Vector3::Zero();
    if (time <= positionKeys.front().time) return positionKeys.front().position;
    if (time >= positionKeys.back().time) return positionKeys.back().position;
    auto next = std::upper_bound(positionKeys.begin(), positionKeys.end(), time,
                                 [](float t, const PositionKey& k) { return t < k.time; });
    const PositionKey& b = *next;
    const PositionKey& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? Vector3::Lerp(a.position, b.position, (time - a.time) / span) : b.position;
}

void AnimationClip::AddTrack(BoneTrack track) {
    // Both checks run before the track is stored, so a throw leaves the clip unchanged. Equal
    // times pass, and times are not compared with the length here.
    for (std::size_t i = 1; i < track.keys.size(); ++i)
        if (track.keys[i].time < track.keys[i - 1].time)
            throw std::invalid_argument("keys of bone '" + track.bone + "' are not in time order");
    for (std::size_t i = 1; i < track.positionKeys.size(); ++i)
        if (track.positionKeys[i].time < track.positionKeys[i - 1].time)
            throw std::invalid_argument("position keys of bone '" + track.bone + "' are not in time order");
    tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    // Inserting can move the stored events, so references taken from Events() do not survive this
    // call.
    events.insert(at, AnimationEvent{time, std::move(functionName)});
}

float AnimationClip::ClipTime(float stateTime) const {
    // Also keeps fmod below from a zero divisor, which would give NaN.
    if (length <= 0) return 0;
    if (!looping) return std::clamp(stateTime, 0.0f, length);
    float t = std::fmod(stateTime, length);
    // fmod keeps the sign of its input: with length 2, a time of 5 gives 1, while -0.5 stays -0.5
    // and becomes 1.5 here. A time of exactly 4 wraps to 0, not 2.
    return t < 0 ? t + length : t;
}

namespace {

float ReadTime(const AnimationJson& field, float length) {
    float t = field.Number();
    // Both ends are allowed, so a clip of length 0 accepts only keys and events at 0.
    if (t < 0 || t > length)
        field.Fail("time " + std::to_string(t) + " lies outside the clip (0 to " + std::to_string(length) +
                   ")");
    return t;
}

void ReadRotationKeys(const AnimationJson& keys, float length, BoneTrack& track) {
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        AnimationJson key = keys.Item(i);
        RotationKey k;
        AnimationJson time = key.Member("time");
        k.time = ReadTime(time, length);
        // Compares with the last key already stored, so the error names the first key that steps
        // back in time.
        if (!track.keys.empty() && k.time < track.keys.back().time)
            time.Fail("keys must be in time order (the previous key is at " +
                      std::to_string(track.keys.back().time) + ")");
        AnimationJson rotation = key.Member("rotation");
        if (rotation.Size() != 3) rotation.Fail("expected 3 Euler angles in degrees [x, y, z]");
        k.rotation = Quaternion::Euler(rotation.Item(0).Number(), rotation.Item(1).Number(),
                                       rotation.Item(2).Number());
        track.keys.push_back(k);
    }
}

void ReadPositionKeys(const AnimationJson& keys, float length, BoneTrack& track) {
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        AnimationJson key = keys.Item(i);
        PositionKey k;
        AnimationJson time = key.Member("time");
        k.time = ReadTime(time, length);
        if (!track.positionKeys.empty() && k.time < track.positionKeys.back().time)
            time.Fail("keys must be in time order (the previous key is at " +
                      std::to_string(track.positionKeys.back().time) + ")");
        AnimationJson position = key.Member("position");
        if (position.Size() != 3) position.Fail("expected a local position [x, y, z]");
        k.position = {position.Item(0).Number(), position.Item(1).Number(), position.Item(2).Number()};
        track.positionKeys.push_back(k);
    }
}

BoneTrack ReadTrack(const AnimationJson& j, float length) {
    BoneTrack track;
    track.bone = j.Member("bone").String();
    // Position keys are read first because they decide whether the rotation keys may be absent or
    // empty.
    const bool positions = j.Has("positionKeys");
    if (positions) ReadPositionKeys(j.Member("positionKeys"), length, track);
    // A track of positions alone may leave out its rotations.
    if (positions && !j.Has("keys")) {
        if (track.positionKeys.empty()) j.Member("positionKeys").Fail("a track needs at least one key");
        return track;
    }
    AnimationJson keys = j.Member("keys");
    // An empty "keys" list passes when there are position keys; Sample then returns the identity
    // for this track.
    if (keys.Size() == 0 && track.positionKeys.empty()) keys.Fail("a track needs at least one key");
    ReadRotationKeys(keys, length, track);
    return track;
}

}  // namespace

AnimationClip AnimationClip::FromJson(const nlohmann::json& json, const std::string& fileForErrors) {
    return FromJson(AnimationJson(json, fileForErrors));
}

AnimationClip AnimationClip::FromJson(const AnimationJson& root) {
    AnimationClip clip;
    clip.name = root.Member("name").Name();
    AnimationJson length = root.Member("length");
    clip.length = length.Number();
    if (clip.length < 0) length.Fail("a clip cannot be shorter than 0 s");
    if (root.Has("loop")) clip.looping = root.Member("loop").Boolean();
    if (root.Has("tracks")) {
        AnimationJson tracks = root.Member("tracks");
        // Tracks are stored without AddTrack because ReadTrack has already checked the order and
        // can name the faulty field.
        for (std::size_t i = 0; i < tracks.Size(); ++i)
            clip.tracks.push_back(ReadTrack(tracks.Item(i), clip.length));
    }
    if (root.Has("events")) {
        AnimationJson events = root.Member("events");
        for (std::size_t i = 0; i < events.Size(); ++i) {
            AnimationJson e = events.Item(i);
            float time = ReadTime(e.Member("time"), clip.length);
            // Events, unlike keys, may stand in any order in the file, since AddEvent sorts each
            // one into place.
            clip.AddEvent(time, e.Member("function").Name());
        }
    }
    return clip;
}

}  // namespace Vantle::Engine

/*
 * Stores one shake and one flash in the world and works out their strength whenever a frame asks.
 * Nothing is updated per frame: Shake and Flash record a start on unscaled time, and the offset
 * and colour follow from the time passed in, which must be on the same clock.
 */
#include "engine/render/screen_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {

struct EffectsState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::ScreenEffects;
    double shakeStart = 0;
    float shakeSeconds = 0;
    float shakeAmplitude = 0;
    double flashStart = 0;
    float flashSeconds = 0;
    Color flash{};
};
EffectsState& EffectsS() {
    return World::Current().Get<EffectsState>();
}

// What is left of an effect started at `start` lasting `seconds`, from 1 down to 0.
float Left(double start, float seconds, double now) {
    // Also covers the initial state, whose zero length would otherwise be a division by zero.
    if (seconds <= 0) return 0;
    return std::clamp(1.0f - static_cast<float>(now - start) / seconds, 0.0f, 1.0f);
}

}  // namespace

void ScreenEffects::Shake(float amplitude, float seconds) {
    EffectsState& s = EffectsS();
    const double now = Time::UnscaledTime();
    const float left = Left(s.shakeStart, s.shakeSeconds, now);
    // Compares with the strength left now, eased by the square: a 0.4 shake halfway through has
    // 0.4 x 0.25 = 0.1 left, so a new 0.05 is ignored and a new 0.2 takes over.
    if (s.shakeAmplitude * left * left > amplitude) return;
    s.shakeStart = now;
    s.shakeSeconds = seconds;
    s.shakeAmplitude = amplitude;
}

void ScreenEffects::Flash(Color color, float seconds) {
    EffectsState& s = EffectsS();
    // Unlike a shake, a new flash replaces the running one whatever its strength.
    s.flashStart = Time::UnscaledTime();
    s.flashSeconds = seconds;
    s.flash = color;
}

Vector3 ScreenEffects::ShakeOffset(double now) {
    const EffectsState& s = EffectsS();
    const float left = Left(s.shakeStart, s.shakeSeconds, now);
    if (left <= 0) return {};
    // Out of step sines make an irregular wobble that is still the same for the same time.
    const auto t = static_cast<float>(now - s.shakeStart);
    const float a = s.shakeAmplitude * left * left;
    // The weights 0.8 and 0.2 add up to 1, so neither axis moves further than the eased amplitude.
    return {a * std::sin(t * 61.0f + 0.3f) * 0.8f + a * std::sin(t * 37.0f) * 0.2f,
            a * std::sin(t * 53.0f + 1.7f) * 0.8f + a * std::sin(t * 29.0f + 0.5f) * 0.2f, 0};
}

Color ScreenEffects::FlashColor(double now) {
    const EffectsState& s = EffectsS();
    const float left = Left(s.flashStart, s.flashSeconds, now);
    return {s.flash.r, s.flash.g, s.flash.b, s.flash.a * left * left};
}

}  // namespace Vantle::Engine

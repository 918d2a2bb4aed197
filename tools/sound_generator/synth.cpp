/*
 * Renders voices by adding them sample by sample into one buffer whose length is fixed at
 * construction. Tone, Noise and Pluck turn times into sample positions with Index, shape their
 * output with Envelope and stop at the buffer's end. Saturate reshapes whatever has been mixed so
 * far, so it belongs after the voices and before Finish, which returns a scaled and faded copy.
 */
#include "tools/sound_generator/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantle::Tools {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// The phase counts cycles, not radians, and only its fraction matters: 2.25 acts as 0.25, giving 1
// for sine and square, 0 for triangle and -0.5 for saw.
float Oscillator(Wave wave, float phase) {
    float p = phase - std::floor(phase);  // 0..1
    switch (wave) {
        case Wave::Sine:
            return std::sin(TwoPi * p);
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
    }
    return 0;
}

// The coefficient of a one-pole low-pass with the given cutoff.
float OnePole(float cutoffHz, int sampleRate) {
    // The share of the distance to its input that the filter covers per sample: about 0.13 for
    // 1000 Hz at a rate of 44100.
    return 1.0f - std::exp(-TwoPi * cutoffHz / static_cast<float>(sampleRate));
}

}  // namespace

// A zero seed becomes 1, because xorshift can never leave a state of zero.
Synth::Synth(float seconds, int rate, std::uint32_t seed)
    : sampleRate(rate),
      state(seed ? seed : 1),
      mix(static_cast<std::size_t>(seconds * static_cast<float>(rate))) {}

std::size_t Synth::Index(float seconds) const {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
}

// The duration and decay must be above zero, as both are divisors; an attack of zero means full
// level at once.
float Synth::Envelope(float t, float duration, float attack, float decay) const {
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    // The last 15% fades linearly to zero, so that a voice never ends on a click.
    float tail = std::clamp((duration - t) / (0.15f * duration), 0.0f, 1.0f);
    return a * std::exp(-t / decay) * tail;
}

float Synth::NextNoise() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// The sweep multiplies by a ratio, so both pitches must be positive.
void Synth::Tone(const ToneSettings& s) {
    std::size_t first = Index(s.start);
    std::size_t count = Index(s.duration);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float u = t / s.duration;
        float hz = s.fromHz * std::pow(s.toHz / s.fromHz, u);
        if (s.vibratoHz > 0) hz *= 1.0f + s.vibratoDepth * std::sin(TwoPi * s.vibratoHz * t);
        // Integrate the frequency so that sweeps stay continuous.
        phase += hz / static_cast<double>(sampleRate);
        mix[first + i] += s.gain * Envelope(t, s.duration, s.attack, s.decay) *
                          Oscillator(s.wave, static_cast<float>(phase));
    }
}

void Synth::Noise(const NoiseSettings& s) {
    std::size_t first = Index(s.start);
    std::size_t count = Index(s.duration);
    float low = 0, floor = 0;
    const float floorCoefficient = s.lowCutHz > 0 ? OnePole(s.lowCutHz, sampleRate) : 0.0f;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float u = t / s.duration;
        float cutoff = s.fromCutoffHz * std::pow(s.toCutoffHz / s.fromCutoffHz, u);
        // One draw per sample written, so a voice cut short by the buffer also advances the
        // generator less.
        float white = NextNoise();
        low += OnePole(cutoff, sampleRate) * (white - low);
        // Subtracting a lower low-pass leaves a band: hiss without rumble.
        floor += floorCoefficient * (low - floor);
        float band = s.lowCutHz > 0 ? low - floor : low;
        mix[first + i] += s.gain * Envelope(t, s.duration, s.attack, s.decay) * band;
    }
}

// The line is a loop one period long, 225 samples for 196 Hz at 44100, filled with noise and
// replayed. At least two entries are kept so that each has a neighbour to average with.
void Synth::Pluck(float start, float hz, float duration, float gain) {
    std::size_t period =
        std::max<std::size_t>(2, static_cast<std::size_t>(static_cast<float>(sampleRate) / hz));
    std::vector<float> line(period);
    for (float& v : line) v = NextNoise();
    std::size_t first = Index(start);
    std::size_t count = Index(duration);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        std::size_t k = i % period;
        float out = line[k];
        // Averaging neighbours is the string's damping: high partials die first.
        line[k] = 0.498f * (line[k] + line[(k + 1) % period]);
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        mix[first + i] += gain * out * Envelope(t, duration, 0, 10);
    }
}

void Synth::Saturate(float drive) {
    for (float& v : mix) v = std::tanh(drive * v);
}

std::vector<float> Synth::Finish(float peak) const {
    std::vector<float> out = mix;
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::abs(v));
    // A silent mix skips the scaling, which would divide by zero.
    if (loudest > 0)
        for (float& v : out) v *= peak / loudest;
    // Capping the fade at half the length keeps the two ramps from overlapping in very short
    // sounds.
    std::size_t fade = std::min(out.size() / 2, Index(0.002f));
    for (std::size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

}  // namespace Vantle::Tools

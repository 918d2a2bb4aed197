#pragma once
// A tiny additive synthesiser for the game's sound effects: tones with pitch sweeps, filtered noise
// and plucked strings mixed into one mono buffer. Its noise comes from its own generator (xorshift),
// so that the output is the same bytes on every machine and standard library.
#include <cstdint>
#include <vector>

namespace Vantle::Tools {

/// The shape of a tone's oscillator.
enum class Wave { Sine, Square, Triangle, Saw };

/// One tone: a pitch that sweeps exponentially from `fromHz` to `toHz`, a linear attack and an
/// exponential decay, faded to silence at the end of `duration`.
struct ToneSettings {
    float start = 0;
    float duration = 0.1f;
    float fromHz = 440;
    float toHz = 440;
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.004f;
    /// Time constant of the decay in seconds (large: held).
    float decay = 10;
    /// Pitch wobble: rate in Hz and depth as a fraction of the pitch.
    float vibratoHz = 0;
    float vibratoDepth = 0;
};

/// A burst of noise band-limited between `lowCutHz` and a low-pass that sweeps from `fromCutoffHz`
/// to `toCutoffHz`, with the same envelope as a tone.
struct NoiseSettings {
    float start = 0;
    float duration = 0.1f;
    float gain = 0.5f;
    float fromCutoffHz = 8000;
    float toCutoffHz = 8000;
    float lowCutHz = 0;
    float attack = 0.002f;
    float decay = 10;
};

/// Mixes voices into a buffer of fixed length, then normalises it.
class Synth {
public:
    /// A silent buffer of `seconds`; `seed` starts the noise generator.
    Synth(float seconds, int sampleRate, std::uint32_t seed);

    void Tone(const ToneSettings& tone);
    void Noise(const NoiseSettings& noise);
    /// A plucked string (Karplus-Strong) at `hz`, ringing for `duration`.
    void Pluck(float start, float hz, float duration, float gain);
    /// Soft-clips the mix through tanh with the given drive (1: mild).
    void Saturate(float drive);

    /// The mix scaled to `peak`, with 2 ms fades at both ends so that it starts and stops on silence.
    std::vector<float> Finish(float peak = 0.89f) const;
    int SampleRate() const { return sampleRate; }

private:
    float Envelope(float t, float duration, float attack, float decay) const;
    float NextNoise();
    std::size_t Index(float seconds) const;

    int sampleRate;
    std::uint32_t state;
    std::vector<float> mix;
};

}  // namespace Vantle::Tools

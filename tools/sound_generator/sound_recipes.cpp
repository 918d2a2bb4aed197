/*
 * Builds the game's effects from short recipes, each a function that fills its own Synth and
 * returns the finished samples; a table at the end pairs these functions with file names. A recipe
 * fixes the buffer length, lays tones, noise and plucks over one another at their start times, and
 * ends with Finish, which scales the sum to a peak. Gains therefore set the balance between
 * voices, not the final loudness, except that Saturate also reacts to their absolute size. Noise
 * and Pluck draw from one seeded generator, so changing the order or length of those calls changes
 * the samples of later ones.
 */
#include "tools/sound_generator/sound_recipes.h"

#include <tuple>

#include "tools/sound_generator/synth.h"

namespace Vantle::Tools {
namespace {

// Pitches of the notes the jingles use, in Hz.
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, A4 = 440.00f, C5 = 523.25f, D5 = 587.33f,
                E5 = 659.25f, G5 = 783.99f, A5 = 880.00f, C6 = 1046.50f, E6 = 1318.51f, G6 = 1567.98f;

// The hiss carries the pop while the low tone gives it body. With a decay of 0.03 s the noise is
// down to about 4% after 0.1 s, so most of its 0.2 s is a faint tail.
std::vector<float> Balloon(int rate) {
    Synth s(0.22f, rate, 11);
    s.Noise({.duration = 0.2f,
             .gain = 1.0f,
             .fromCutoffHz = 9000,
             .toCutoffHz = 1500,
             .lowCutHz = 300,
             .decay = 0.03f});
    s.Tone({.duration = 0.12f, .fromHz = 180, .toHz = 70, .gain = 0.6f, .decay = 0.04f});
    return s.Finish();
}

// The peak of 0.7, below Finish's default of 0.89, keeps this click quieter than the big effects.
std::vector<float> Button(int rate) {
    Synth s(0.08f, rate, 12);
    s.Tone(
        {.duration = 0.06f, .fromHz = 1800, .toHz = 1100, .gain = 0.7f, .attack = 0.001f, .decay = 0.015f});
    s.Noise({.duration = 0.01f, .gain = 0.3f, .fromCutoffHz = 6000, .toCutoffHz = 3000, .decay = 0.004f});
    return s.Finish(0.7f);
}

std::vector<float> SkinButton(int rate) {
    Synth s(0.1f, rate, 13);
    s.Tone({.duration = 0.08f,
            .fromHz = 1200,
            .toHz = 1500,
            .gain = 0.6f,
            .wave = Wave::Triangle,
            .attack = 0.002f,
            .decay = 0.025f});
    // Both ends of this sweep are double those of the first tone, but it enters 20 ms later, so it
    // is heard as a second, higher glint and not as a plain overtone.
    s.Tone({.start = 0.02f, .duration = 0.07f, .fromHz = 2400, .toHz = 3000, .gain = 0.2f, .decay = 0.02f});
    return s.Finish(0.7f);
}

// The whistle sets no decay, so the default of 10 s holds it nearly level until the envelope's
// closing fade, the last 15% of 0.35 s. The burst and its low boom both start at 0.35 s, just as
// the whistle reaches silence; move all three together.
std::vector<float> Fireworks(int rate) {
    Synth s(1.0f, rate, 14);
    // The rocket's whistle, then the burst and its crackle.
    s.Tone({.duration = 0.35f,
            .fromHz = 900,
            .toHz = 2600,
            .gain = 0.25f,
            .attack = 0.05f,
            .vibratoHz = 30,
            .vibratoDepth = 0.01f});
    s.Noise({.start = 0.35f,
             .duration = 0.6f,
             .gain = 1.0f,
             .fromCutoffHz = 5000,
             .toCutoffHz = 400,
             .decay = 0.12f});
    s.Tone({.start = 0.35f, .duration = 0.3f, .fromHz = 90, .toHz = 40, .gain = 0.7f, .decay = 0.1f});
    // Nine crackles 55 ms apart run from 0.45 s to 0.89 s, and the last ends at 0.92 s, inside the
    // 1 s buffer. Each call draws fresh noise, so no two are alike.
    for (int i = 0; i < 9; ++i)
        s.Noise({.start = 0.45f + 0.055f * static_cast<float>(i),
                 .duration = 0.03f,
                 .gain = 0.5f,
                 .fromCutoffHz = 9000,
                 .toCutoffHz = 6000,
                 .lowCutHz = 2000,
                 .decay = 0.006f});
    return s.Finish();
}

std::vector<float> LevelComplete(int rate) {
    Synth s(1.1f, rate, 15);
    // A rising fanfare ending on a held major chord.
    const float notes[] = {C5, E5, G5};
    // Notes start at 0, 0.12 and 0.24 s but last 0.16 s, so neighbours overlap by 40 ms and the
    // run sounds joined. The next step of 0.12 s lands on 0.36 s, where the chord and its shimmer
    // begin.
    for (int i = 0; i < 3; ++i)
        s.Tone({.start = 0.12f * static_cast<float>(i),
                .duration = 0.16f,
                .fromHz = notes[i],
                .toHz = notes[i],
                .gain = 0.35f,
                .wave = Wave::Square,
                .decay = 0.2f});
    // The chord ends at 1.06 s, which leaves a little silence before the buffer's end. A longer
    // hold needs a longer buffer, because Synth drops samples past the end.
    for (float hz : {C6, E5, G5})
        s.Tone({.start = 0.36f,
                .duration = 0.7f,
                .fromHz = hz,
                .toHz = hz,
                .gain = 0.25f,
                .wave = Wave::Triangle,
                .attack = 0.01f,
                .decay = 0.5f,
                .vibratoHz = 6,
                .vibratoDepth = 0.004f});
    s.Noise({.start = 0.36f,
             .duration = 0.3f,
             .gain = 0.15f,
             .fromCutoffHz = 9000,
             .toCutoffHz = 5000,
             .lowCutHz = 4000,
             .decay = 0.1f});
    return s.Finish();
}

std::vector<float> LevelFail(int rate) {
    Synth s(1.0f, rate, 16);
    // Three falling notes and a sagging last one: the "wah wah" of a loss.
    const float notes[] = {G4, E4 * 1.03f, C4 * 1.06f};
    // Each note also sags by 3% while it sounds, the first from 392 to about 380 Hz. Notes last
    // exactly one step of 0.2 s, so they follow one another without overlap.
    for (int i = 0; i < 3; ++i)
        s.Tone({.start = 0.2f * static_cast<float>(i),
                .duration = 0.2f,
                .fromHz = notes[i],
                .toHz = notes[i] * 0.97f,
                .gain = 0.4f,
                .wave = Wave::Saw,
                .attack = 0.01f,
                .decay = 0.3f});
    // Starts where the third note stops and drops by a fifth, from about 262 to 209 Hz. It ends
    // exactly at the buffer's 1 s, so there is no room to lengthen it alone.
    s.Tone({.start = 0.6f,
            .duration = 0.4f,
            .fromHz = C4,
            .toHz = C4 * 0.8f,
            .gain = 0.45f,
            .wave = Wave::Saw,
            .attack = 0.01f,
            .decay = 0.4f,
            .vibratoHz = 5,
            .vibratoDepth = 0.02f});
    return s.Finish(0.8f);
}

std::vector<float> NewSkinOpen(int rate) {
    Synth s(0.8f, rate, 17);
    // A quick sparkling arpeggio with bell-like partials.
    const float notes[] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i) {
        float t = 0.06f * static_cast<float>(i);
        s.Tone({.start = t,
                .duration = 0.45f,
                .fromHz = notes[i],
                .toHz = notes[i],
                .gain = 0.3f,
                .decay = 0.15f});
        // The factor 2.76 is not a whole number, so this partial falls outside the note's harmonic
        // series and sounds metallic: 523 Hz gets a partner at about 1444 Hz. Its smaller gain and
        // faster decay make it colour the strike and then leave the plain note ringing.
        s.Tone({.start = t,
                .duration = 0.3f,
                .fromHz = notes[i] * 2.76f,
                .toHz = notes[i] * 2.76f,
                .gain = 0.08f,
                .decay = 0.06f});
    }
    // The slow attack of 0.2 s lets this airy layer swell under the arpeggio in place of marking
    // its first note.
    s.Noise({.duration = 0.7f,
             .gain = 0.1f,
             .fromCutoffHz = 12000,
             .toCutoffHz = 8000,
             .lowCutHz = 6000,
             .attack = 0.2f,
             .decay = 0.3f});
    return s.Finish();
}

std::vector<float> Randomizer(int rate) {
    Synth s(0.7f, rate, 18);
    // Ticks that slow down, as a wheel of chances settling.
    float t = 0, gap = 0.035f;
    // The time, not the index, ends the loop. Gaps grow by 12% from 35 ms, which gives eleven
    // ticks, the last at about 0.614 s and over by 0.644 s, inside the 0.7 s buffer. The index
    // only alternates the two pitches, so the run starts and ends on E5. A growth factor below 1
    // could keep the sum of gaps under the limit and never end the loop.
    for (int i = 0; t < 0.62f; ++i) {
        float hz = i % 2 ? A5 : E5;
        s.Tone({.start = t,
                .duration = 0.03f,
                .fromHz = hz,
                .toHz = hz,
                .gain = 0.5f,
                .wave = Wave::Square,
                .attack = 0.001f,
                .decay = 0.01f});
        t += gap;
        gap *= 1.12f;
    }
    return s.Finish(0.7f);
}

std::vector<float> RobotExplosion(int rate) {
    Synth s(1.1f, rate, 19);
    s.Noise({.duration = 1.05f,
             .gain = 1.0f,
             .fromCutoffHz = 3000,
             .toCutoffHz = 150,
             .attack = 0.003f,
             .decay = 0.3f});
    s.Tone({.duration = 0.5f, .fromHz = 110, .toHz = 35, .gain = 0.9f, .decay = 0.18f});
    // Metal debris ringing out.
    s.Tone({.start = 0.05f,
            .duration = 0.4f,
            .fromHz = 620,
            .toHz = 560,
            .gain = 0.1f,
            .wave = Wave::Square,
            .decay = 0.08f});
    // Runs after all voices are mixed, so the blast, the boom and the debris are squeezed
    // together; a voice added below this line would stay unclipped.
    s.Saturate(1.6f);
    return s.Finish();
}

// The low cut of 400 Hz sits just under the starting cutoff of 600 Hz, so the sound begins as a
// thin, narrow band and widens as the cutoff climbs to 5000 Hz.
std::vector<float> ShootRope(int rate) {
    Synth s(0.32f, rate, 20);
    // A whoosh whose band rises as the rope leaves the hand.
    s.Noise({.duration = 0.3f,
             .gain = 1.0f,
             .fromCutoffHz = 600,
             .toCutoffHz = 5000,
             .lowCutHz = 400,
             .attack = 0.04f,
             .decay = 0.12f});
    s.Tone({.duration = 0.12f,
            .fromHz = 300,
            .toHz = 900,
            .gain = 0.15f,
            .wave = Wave::Triangle,
            .decay = 0.05f});
    return s.Finish(0.8f);
}

std::vector<float> LetsGo(int rate) {
    Synth s(0.75f, rate, 21);
    // Two short pickup notes and an accented chord.
    s.Tone({.duration = 0.1f, .fromHz = G4, .toHz = G4, .gain = 0.4f, .wave = Wave::Square, .decay = 0.1f});
    s.Tone({.start = 0.12f,
            .duration = 0.1f,
            .fromHz = A4,
            .toHz = A4,
            .gain = 0.4f,
            .wave = Wave::Square,
            .decay = 0.1f});
    // Each note slides up by 2% into its pitch, C5 from about 513 to 523 Hz, which gives the
    // accent its push. The noise at the same 0.25 s sharpens the chord's onset.
    for (float hz : {C5, E5, G5, C6})
        s.Tone({.start = 0.25f,
                .duration = 0.48f,
                .fromHz = hz * 0.98f,
                .toHz = hz,
                .gain = 0.22f,
                .wave = Wave::Saw,
                .attack = 0.005f,
                .decay = 0.25f});
    s.Noise({.start = 0.25f,
             .duration = 0.08f,
             .gain = 0.3f,
             .fromCutoffHz = 8000,
             .toCutoffHz = 3000,
             .lowCutHz = 1500,
             .decay = 0.03f});
    return s.Finish();
}

std::vector<float> RopeConnect(int rate) {
    Synth s(0.3f, rate, 22);
    // A thud of the end hitting, then the taut rope's twang.
    s.Tone({.duration = 0.08f, .fromHz = 160, .toHz = 80, .gain = 0.6f, .decay = 0.03f});
    s.Noise({.duration = 0.03f, .gain = 0.5f, .fromCutoffHz = 3000, .toCutoffHz = 800, .decay = 0.01f});
    // The string takes its starting noise from the generator after the burst above, so changing
    // that burst's length also changes the twang's timbre.
    s.Pluck(0.01f, 196, 0.28f, 0.5f);
    return s.Finish(0.8f);
}

std::vector<float> BossDamage(int rate) {
    Synth s(0.45f, rate, 23);
    s.Tone(
        {.duration = 0.35f, .fromHz = 140, .toHz = 55, .gain = 0.9f, .wave = Wave::Square, .decay = 0.12f});
    s.Noise({.duration = 0.15f, .gain = 0.6f, .fromCutoffHz = 2500, .toCutoffHz = 300, .decay = 0.05f});
    // A drive of 2 lifts the quiet parts against the loud ones: levels of 0.9 and 0.3 become about
    // 0.95 and 0.54. Finish then rescales the result, so this makes the hit denser, not simply
    // louder.
    s.Saturate(2.0f);
    return s.Finish(0.85f);
}

std::vector<float> Electrocuting(int rate) {
    Synth s(0.75f, rate, 24);
    // A mains hum with a buzz an octave up, torn by crackles.
    s.Tone({.duration = 0.72f,
            .fromHz = 100,
            .toHz = 100,
            .gain = 0.35f,
            .wave = Wave::Square,
            .attack = 0.01f,
            .vibratoHz = 13,
            .vibratoDepth = 0.08f});
    // Drifting from 200 to 210 Hz keeps the buzz from locking to the hum's second harmonic. Like
    // the hum, it leaves the decay at its default and so holds almost steady.
    s.Tone({.duration = 0.72f, .fromHz = 200, .toHz = 210, .gain = 0.2f, .wave = Wave::Saw, .attack = 0.01f});
    // The i % 3 term breaks the even spacing: starts fall at 0, 0.063, 0.126 and 0.15 s, giving
    // gaps of 63, 63 and 24 ms that repeat. The last crackle ends near 0.683 s, before the hum
    // does.
    for (int i = 0; i < 14; ++i)
        s.Noise({.start = 0.05f * static_cast<float>(i) + 0.013f * static_cast<float>(i % 3),
                 .duration = 0.02f,
                 .gain = 0.6f,
                 .fromCutoffHz = 10000,
                 .toCutoffHz = 7000,
                 .lowCutHz = 3000,
                 .decay = 0.005f});
    s.Saturate(1.3f);
    return s.Finish(0.75f);
}

// The sweep is exponential, so the pitch is near 306 Hz halfway, not 350. The short low tone adds
// the thump of the landing.
std::vector<float> Trampoline(int rate) {
    Synth s(0.45f, rate, 25);
    // "Boing": a springy rising pitch with a strong wobble.
    s.Tone({.duration = 0.42f,
            .fromHz = 180,
            .toHz = 520,
            .gain = 0.6f,
            .wave = Wave::Triangle,
            .attack = 0.003f,
            .decay = 0.2f,
            .vibratoHz = 18,
            .vibratoDepth = 0.06f});
    s.Tone({.duration = 0.06f, .fromHz = 90, .toHz = 60, .gain = 0.4f, .decay = 0.02f});
    return s.Finish(0.8f);
}

std::vector<float> MachineGun(int rate) {
    Synth s(0.65f, rate, 26);
    // Seven shots 85 ms apart, each with new noise. A burst lasts 70 ms, so 15 ms of silence
    // separates the shots; a duration above the spacing would blur them. The last one ends at 0.58
    // s.
    for (int i = 0; i < 7; ++i) {
        float t = 0.085f * static_cast<float>(i);
        s.Noise({.start = t,
                 .duration = 0.07f,
                 .gain = 1.0f,
                 .fromCutoffHz = 6000,
                 .toCutoffHz = 700,
                 .decay = 0.018f});
        s.Tone({.start = t, .duration = 0.05f, .fromHz = 150, .toHz = 60, .gain = 0.5f, .decay = 0.015f});
    }
    s.Saturate(1.5f);
    return s.Finish(0.85f);
}

std::vector<float> Catapult(int rate) {
    Synth s(0.5f, rate, 27);
    // The arm's wooden knock, then the load swishing away.
    s.Tone({.duration = 0.06f,
            .fromHz = 320,
            .toHz = 180,
            .gain = 0.6f,
            .wave = Wave::Triangle,
            .decay = 0.02f});
    s.Pluck(0.0f, 98, 0.2f, 0.3f);
    // Starts before the knock has ended, and its 60 ms attack lets the swish grow out of the knock
    // without a second hit.
    s.Noise({.start = 0.05f,
             .duration = 0.42f,
             .gain = 0.8f,
             .fromCutoffHz = 2500,
             .toCutoffHz = 500,
             .lowCutHz = 250,
             .attack = 0.06f,
             .decay = 0.15f});
    return s.Finish(0.8f);
}

std::vector<float> RobotCollision(int rate) {
    Synth s(0.4f, rate, 28);
    // A clank: inharmonic partials of struck sheet metal over a dull knock.
    for (auto [hz, gain, decay] : {std::tuple{410.f, 0.35f, 0.12f}, std::tuple{1093.f, 0.25f, 0.07f},
                                   std::tuple{1720.f, 0.18f, 0.05f}, std::tuple{2630.f, 0.1f, 0.03f}})
        s.Tone({.duration = 0.38f,
                .fromHz = hz,
                .toHz = hz * 0.99f,
                .gain = gain,
                .attack = 0.001f,
                .decay = decay});
    // Noise and a falling low tone form the knock; both die within a few hundredths of a second,
    // while the lowest partial above, with its decay of 0.12 s, rings on.
    s.Noise({.duration = 0.04f, .gain = 0.6f, .fromCutoffHz = 4000, .toCutoffHz = 1000, .decay = 0.01f});
    s.Tone({.duration = 0.08f, .fromHz = 120, .toHz = 70, .gain = 0.5f, .decay = 0.025f});
    return s.Finish(0.85f);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order sets only the order of the results: each recipe seeds its own Synth, so
// moving or adding entries leaves the other sounds unchanged.
const std::vector<SoundRecipe>& SoundRecipes() {
    // The names are the file names the game loads, blanks included ("KQ_Lets_Go " ends in one).
    static const std::vector<SoundRecipe> recipes = {
        {"KQ_balloon", Balloon},        {"KQ_button", Button},
        {"KQ_fireworks", Fireworks},    {"KQ_level_complete", LevelComplete},
        {"KQ_level_fail", LevelFail},   {"KQ_new skin_open", NewSkinOpen},
        {"KQ_randomizer", Randomizer},  {"KQ_robot_explosion", RobotExplosion},
        {"KQ_shoot_rope", ShootRope},   {"KQ_skin_button", SkinButton},
        {"KQ_Lets_Go ", LetsGo},        {"KQ_rope_connect", RopeConnect},
        {"KQ_boss damage", BossDamage}, {"KQ_electrocuting", Electrocuting},
        {"KQ_trampoline", Trampoline},  {"KQ_machine gun", MachineGun},
        {"KQ_catapult", Catapult},      {"KQ_robot_collision", RobotCollision},
    };
    return recipes;
}

}  // namespace Vantle::Tools

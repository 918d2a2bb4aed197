#pragma once
// How the built-in player plays: as a machine (exact taps at once, the default) or with a person's
// thumb (taps scattered around the aim point, a pause to react before each rope).
#include <cstdint>

namespace Vantle::Scripts::Game::Bot {

/// The bot's human model. All zero: the bot taps exactly where it aims, at once.
struct BotSettings {
    /// Standard deviation, per screen axis, of a tap around its aim point, in pixels of the 540 x 960
    /// reference view (`--aim-noise`); scaled to the real screen's height.
    float aimNoisePx = 0;
    /// Seconds, drawn evenly from this range, before the first tap of each rope (`--reaction`).
    float reactionMinSeconds = 0;
    float reactionMaxSeconds = 0;
    /// Seed of the model's own dice (the run's seed): the game's random numbers are left alone.
    std::uint64_t seed = 0;
    /// Writes a "spot" line to the trace at each fighting spot (what the character sees there: the
    /// enemies' width on screen) and a "spot_end" line as it leaves (its longest wait without a
    /// tap). Set whenever the model is asked for, even at zero, so that the balancing report can
    /// measure the machine too; off, the trace is what it always was.
    bool traceSpots = false;

    /// The `--human` preset: a thumb's scatter and a person's pause.
    static constexpr BotSettings Human() { return {25, 0.3f, 0.6f, 0, true}; }
    /// True when the model changes anything: a person plays, not the machine.
    bool IsHuman() const { return aimNoisePx > 0 || reactionMaxSeconds > 0; }
};

}  // namespace Vantle::Scripts::Game::Bot

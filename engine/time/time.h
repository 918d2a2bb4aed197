#pragma once
#include <chrono>
#include <cstdint>

#include "base/date_time.h"

namespace Vantle::Engine {

/// The clocks of the game loop. The loop advances them; game code only reads them, and sets the time
/// scale. All values are seconds.
class Time {
public:
    /// Seconds of game time since the previous frame, scaled by `TimeScale` (inside a fixed step:
    /// the fixed step).
    static float DeltaTime();
    /// Seconds since the previous frame, unscaled.
    static float UnscaledDeltaTime();
    /// The fixed physics step, 0.02 s.
    static float FixedDeltaTime();
    /// Game time since start, scaled.
    static double GameTime();
    /// Game time since start, unscaled.
    static double UnscaledTime();
    /// Real (wall-clock, or simulated in headless runs) seconds since start.
    static double RealtimeSinceStartup();
    static float TimeScale();
    /// Sets the time scale (0 pauses game time; negative values are taken as 0).
    static void SetTimeScale(float scale);
    /// Frames begun since start.
    static std::int64_t FrameCount();
    /// True while fixed steps run.
    static bool InFixedTimeStep();

    /// The local date-time now: the start date-time plus the real time since start.
    static Base::DateTime Now();
    /// Sets the local date-time that corresponds to the current real time (tests, `--clock`).
    static void SetNow(Base::DateTime now);

    /// Used by the game loop only.
    struct Loop {
        /// What the loop's clock has counted in this world, kept with the world's other clocks so
        /// that a fresh world starts its frames and fixed steps from zero, whichever loop runs it
        /// and whatever that loop ran before.
        struct Clock {
            /// Seconds of simulated frames (headless runs).
            double simulatedRealtime = 0;
            /// The real time of the previous frame (window runs).
            double lastRealtime = 0;
            /// Game time not yet spent in fixed steps.
            double fixedAccumulator = 0;
            std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
        };
        static Clock& LoopClock();
        static void BeginFrame(double realNow, float frameDelta);
        static void BeginFixedStep();
        static void EndFixedSteps();
        static void Reset(Base::DateTime startDate);
    };
};

}  // namespace Vantle::Engine

/*
 * Holds the clocks of the current world and advances them together at the start of each frame. The
 * getters only read that state, so times and the frame count stand still between two BeginFrame
 * calls. While the fixed-step flag is up, both delta getters return the fixed step instead of the
 * frame's delta. The date is not stored as such but derived from a start date and the real time.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "base/trace.h"
#include "engine/core/world.h"

namespace Vantle::Engine {
namespace {
constexpr float kFixedStep = 0.02f;

struct TimeState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Time;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double gameTime = 0, unscaledTime = 0, realtime = 0;
    std::int64_t frameCount = 0;
    bool inFixed = false;
    float frameDeltaScaled = 0;
    Base::DateTime dateAtStart = Base::DateTime::SystemNow();
    Time::Loop::Clock loopClock;
};

TimeState& TimeS() {
    return World::Current().Get<TimeState>();
}
}  // namespace

float Time::DeltaTime() {
    return TimeS().inFixed ? kFixedStep : TimeS().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return TimeS().inFixed ? kFixedStep : TimeS().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return kFixedStep;
}
double Time::GameTime() {
    return TimeS().gameTime;
}
double Time::UnscaledTime() {
    return TimeS().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return TimeS().realtime;
}
float Time::TimeScale() {
    return TimeS().timeScale;
}
void Time::SetTimeScale(float scale) {
    // The new scale shows in DeltaTime and GameTime from the next BeginFrame on.
    TimeS().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() {
    return TimeS().frameCount;
}
bool Time::InFixedTimeStep() {
    return TimeS().inFixed;
}

Base::DateTime Time::Now() {
    return TimeS().dateAtStart.AddSeconds(TimeS().realtime);
}
void Time::SetNow(Base::DateTime now) {
    // Stored as a start date so that Now() adds the real time back: setting 12:00:00 at 90 s
    // stores 11:58:30.
    TimeS().dateAtStart = now.AddSeconds(-TimeS().realtime);
}

namespace {
// The layers below the engine read the local time through the base library's clock; wherever the
// engine is linked, that clock is the game's.
[[maybe_unused]] const bool localClockJoined =
    (Base::LocalClock::SetSource(&Time::Now), Base::Trace::SetClock(&Time::FrameCount, &Time::UnscaledTime),
     true);
}  // namespace

void Time::Loop::BeginFrame(double realNow, float frameDelta) {
    auto& s = TimeS();
    s.realtime = realNow;
    s.unscaledDeltaTime = frameDelta;
    s.deltaTime = frameDelta * s.timeScale;
    s.unscaledTime += frameDelta;
    // A frameDelta of 0.02 at scale 0.5 adds 0.01 here and 0.02 to the unscaled time. At scale 0
    // this clock stops while the frame count still grows.
    s.gameTime += s.deltaTime;
    ++s.frameCount;
}

Time::Loop::Clock& Time::Loop::LoopClock() {
    return TimeS().loopClock;
}

void Time::Loop::BeginFixedStep() {
    TimeS().inFixed = true;
}
void Time::Loop::EndFixedSteps() {
    TimeS().inFixed = false;
}

void Time::Loop::Reset(Base::DateTime startDate) {
    TimeState& s = TimeS();
    s.deltaTime = s.unscaledDeltaTime = 0;
    s.timeScale = 1;
    s.gameTime = s.unscaledTime = s.realtime = 0;
    s.frameCount = 0;
    s.inFixed = false;
    s.frameDeltaScaled = 0;
    s.dateAtStart = startDate;
    // A fresh Clock also takes the present moment as its startedAt.
    s.loopClock = {};
}

}  // namespace Vantle::Engine

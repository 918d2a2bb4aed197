/*
 * Runs coroutine sequences on a component and checks on which frame each kind of wait lets them go
 * on, and what ends them early. The coroutines write to the log of the runner they are given, and
 * the tests step the loop a known number of frames and compare that log. A sequence runs inside
 * StartSequence up to its first wait, so its first entry is there before a frame has run. Handles
 * tell whether a sequence is still alive after a stop, a deactivation or a destruction.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_graph.h"
#include "engine/sequence/sequence.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

struct Runner : Component {
    VANTLE_COMPONENT(Runner)
public:
    std::vector<std::string> log;
};

class SequenceTest : public Vantle::Testing::EngineTest {
protected:
    SequenceTest() { runner = GameObject::Create("runner")->AddComponent<Runner>(); }
    Runner* runner;
};

// The coroutine keeps a reference to the runner across its waits, so the runner must outlive it.
Sequence Steps(Runner& r) {
    r.log.push_back("start");
    co_await NextFrame();
    r.log.push_back("frame " + std::to_string(Time::FrameCount()));
    co_await WaitSeconds(0.09);
    r.log.push_back("seconds " + std::to_string(Time::FrameCount()));
    co_await Frames(3);
    r.log.push_back("frames " + std::to_string(Time::FrameCount()));
}

TEST_F(SequenceTest, WaitsResumeOnTheExpectedFrames) {
    auto h = runner->StartSequence(Steps(*runner));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start"})) << "runs at once until its first wait";
    // At 60 frames a second, 0.09 s is 5.4 frames, rounded up to 6: frame 1 + 6 = 7, and three
    // more give 10.
    loop.RunFrames(12);
    // Started before frame 1; 0.09 s after frame 1 is first reached at frame 7.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start", "frame 1", "seconds 7", "frames 10"}));
    EXPECT_FALSE(h.IsRunning());
}

Sequence Scaled(Runner& r, bool realtime) {
    if (realtime) {
        co_await WaitSecondsRealtime(0.5);
    } else {
        co_await WaitSeconds(0.5);
    }
    r.log.push_back(realtime ? "real" : "scaled");
}

TEST_F(SequenceTest, TimeScaleStopsGameTimeWaitsButNotRealTimeWaits) {
    Time::SetTimeScale(0);
    runner->StartSequence(Scaled(*runner, false));
    runner->StartSequence(Scaled(*runner, true));
    loop.RunFrames(60);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // Forty frames are about 0.67 s of game time, enough for the 0.5 s wait that had not advanced
    // while the scale was 0.
    loop.RunFrames(40);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real", "scaled"}));
}

Sequence Forever(Runner& r) {
    while (true) {
        r.log.push_back("tick");
        co_await NextFrame();
    }
}

TEST_F(SequenceTest, DeactivationAndDestructionEndTheOwnersSequences) {
    auto h = runner->StartSequence(Forever(*runner));
    loop.RunFrames(2);
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    runner->gameObject().SetActive(true);
    loop.RunFrames(2);
    // One tick at the start and one in each of the two frames before deactivation; the two frames
    // after reactivation add none.
    EXPECT_EQ(runner->log.size(), 3u) << "a deactivated object's sequences do not come back";

    auto h2 = runner->StartSequence(Forever(*runner));
    Destroy(&runner->gameObject());
    loop.Frame();
    EXPECT_FALSE(h2.IsRunning());
}

TEST_F(SequenceTest, DisablingTheComponentAloneKeepsItsSequences) {
    auto h = runner->StartSequence(Forever(*runner));
    runner->SetEnabled(false);
    loop.RunFrames(2);
    EXPECT_TRUE(h.IsRunning());
}

Sequence Inner(Runner& r) {
    r.log.push_back("inner start");
    co_await Frames(2);
    r.log.push_back("inner end");
}

// The flag comes by pointer so that the condition sees the test change it later; it must live as
// long as the sequence.
Sequence Outer(Runner& r, bool* flag) {
    co_await Inner(r);
    r.log.push_back("outer after inner");
    co_await WaitUntil([flag] { return *flag; });
    r.log.push_back("outer after condition");
}

TEST_F(SequenceTest, AwaitedSequencesRunInsideTheCallerAndStopWithIt) {
    bool flag = false;
    auto h = runner->StartSequence(Outer(*runner, &flag));
    loop.RunFrames(4);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
    flag = true;
    loop.Frame();
    EXPECT_EQ(runner->log.back(), "outer after condition");
    EXPECT_FALSE(h.IsRunning());

    runner->log.clear();
    // The flag is still true here, so the stop alone keeps the log at its first entry.
    auto h2 = runner->StartSequence(Outer(*runner, &flag));
    h2.Stop();
    loop.RunFrames(4);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner start"}));
}

Sequence StopsItself(Runner& r, SequenceHandle* self) {
    r.log.push_back("before");
    co_await NextFrame();
    // Must come after a wait: the first turn runs inside StartSequence, before the caller has
    // assigned the handle this points to.
    self->Stop();
    r.log.push_back("after stop, same turn");
    co_await NextFrame();
    r.log.push_back("never");
}

TEST_F(SequenceTest, ASequenceStoppingItselfFinishesItsTurnAndNeverResumes) {
    SequenceHandle self;
    self = runner->StartSequence(StopsItself(*runner, &self));
    loop.RunFrames(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"before", "after stop, same turn"}));
}

Sequence PhysicsWaiter(Runner& r) {
    co_await NextPhysicsStep();
    // Logs where it was resumed, so a resume in the ordinary frame update would show as "outside".
    r.log.push_back(Time::InFixedTimeStep() ? "in step" : "outside");
}

TEST_F(SequenceTest, PhysicsStepWaitsResumeInsideTheFixedStep) {
    runner->StartSequence(PhysicsWaiter(*runner));
    loop.RunFrames(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"in step"}));
}

}  // namespace

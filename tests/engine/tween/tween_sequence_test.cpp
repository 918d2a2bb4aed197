// Sequences: where append, join, insert and callbacks fall on the timeline, loops of the whole,
// and killing a sequence or a target inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// Two objects for the sequences to move. The fixture's loop runs frames of 1/60 s, so 15 frames
// are 0.25 s of the timeline, the unit in which the tests step.
class TweenSequenceTest : public Vantle::Testing::EngineTest {
protected:
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Linear, so that a position can be worked out from the time: halfway through a move from 0 to
    // 1, x is 0.5.
    TweenHandle MoveX(GameObject* o, float x, float duration) {
        return TransformTweens::LocalMove(o->transform(), {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    float X(GameObject* o) const { return o->transform().LocalPosition().x; }
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacksFallWhereTheTimelineSays) {
    std::vector<std::string> events;
    auto seq = TweenManager::CreateSequence();
    seq.Append(MoveX(a, 1, 0.5f))                                                         // 0 - 0.5
        .Join(TransformTweens::Scale(a->transform(), 2.0f, 0.25f).SetEase(Ease::Linear))  // 0 - 0.25
        .AppendCallback([&] { events.push_back("half"); })                                // 0.5
        .Append(MoveX(a, 3, 0.5f))                                                        // 0.5 - 1
        .Insert(0.25f, TransformTweens::LocalMove(b->transform(), {0, 4, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { events.push_back("end"); });  // 1.25
    int completes = 0;
    seq.OnComplete([&] { ++completes; });

    loop.RunFrames(15);  // 0.25 s
    EXPECT_NEAR(X(a), 0.5f, 1e-4);
    EXPECT_EQ(a->transform().LocalScale(), (Vector3{2, 2, 2})) << "the joined tween ended";
    EXPECT_NEAR(b->transform().LocalPosition().y, 0, 1e-4) << "the inserted tween starts at 0.25";
    // The inserted move is now 0.25 s into its 0.5 s, so y is half of 4.
    loop.RunFrames(15);  // 0.5
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    EXPECT_NEAR(b->transform().LocalPosition().y, 2, 1e-4);
    loop.RunFrames(15);  // 0.75: the second move started from where the first ended
    // Halfway from 1 to 3. A move that had taken its start when the sequence was built would begin
    // at 0 and stand at 1.5.
    EXPECT_NEAR(X(a), 2, 1e-4);
    EXPECT_EQ(b->transform().LocalPosition().y, 4.0f);
    loop.RunFrames(15);  // 1.0
    EXPECT_EQ(X(a), 3.0f);
    EXPECT_TRUE(seq.IsActive()) << "the interval is still to run";
    loop.RunFrames(15);  // 1.25
    EXPECT_EQ(events, (std::vector<std::string>{"half", "end"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, LoopsOfTheWholeSequence) {
    struct Case {
        LoopType type;
        float secondLoopAtQuarter;  // 0.25 s into the second loop
        float atEnd;
    };
    // One loop takes x from 0 to 2 in 1 s. Restart begins again at 0, so 0.25 s later x is 0.5,
    // and it ends at 2. Yoyo plays back from 2, so x is 1.5 at that point, and it ends at 0.
    for (const Case c : {Case{LoopType::Restart, 0.5f, 2}, Case{LoopType::Yoyo, 1.5f, 0}}) {
        // Each case needs an object that no earlier tween has moved, so the engine is reset and
        // the fixture's a is replaced with a new one.
        Vantle::Testing::ResetEngine();
        a = GameObject::Create("a");
        int steps = 0;
        TweenManager::CreateSequence()
            .Append(MoveX(a, 1, 0.5f))
            .Append(MoveX(a, 2, 0.5f))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        // 75 frames are 1.25 s, a quarter of a second into the second loop; the 45 that follow
        // bring it to 2 s, the end of both.
        loop.RunFrames(75);
        EXPECT_NEAR(X(a), c.secondLoopAtQuarter, 1e-4) << static_cast<int>(c.type);
        loop.RunFrames(45);
        EXPECT_EQ(X(a), c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenSequenceTest, KillingTheSequenceOrATargetInIt) {
    int completes = 0;
    auto seq = TweenManager::CreateSequence();
    seq.Append(MoveX(a, 1, 0.5f)).Join(MoveX(b, 1, 0.5f)).OnComplete([&] { ++completes; });
    loop.RunFrames(10);
    const float ax = X(a);
    // Kills by target, not by handle: it reaches the tween although that is inside a sequence.
    TweenManager::Kill(a->transform());
    // With the 10 frames before, this makes 30, or 0.5 s: just the length of the sequence, which
    // still completes with one tween gone.
    loop.RunFrames(20);
    EXPECT_EQ(X(a), ax) << "the target's tween inside the sequence stopped";
    EXPECT_EQ(X(b), 1.0f) << "the rest played on";
    EXPECT_EQ(completes, 1);

    auto flight = TweenManager::CreateSequence();
    flight.Append(MoveX(a, 5, 0.5f)).OnComplete([&] { ++completes; });
    loop.RunFrames(5);
    // The object stays where the kill left it; it neither jumps to the end nor goes back to the
    // start.
    flight.Kill();
    const float stopped = X(a);
    loop.RunFrames(30);
    EXPECT_EQ(X(a), stopped);
    EXPECT_EQ(completes, 1) << "a killed sequence does not complete";
}

TEST_F(TweenSequenceTest, MisuseIsRefusedWithAMessage) {
    auto move = MoveX(a, 1, 0.5f);
    auto first = TweenManager::CreateSequence();
    first.Append(move);
    Vantle::Base::Log::StartCapture();
    TweenManager::CreateSequence().Append(move);  // already in a sequence
    // Gives the first sequence its first update, after which nothing more may be added to it.
    loop.Frame();
    first.Append(MoveX(b, 1, 0.5f));  // already running
    const auto lines = Vantle::Base::Log::StopCapture();
    // Ends the test on a wrong count, as the lines below index into the captured messages. They
    // come in the order of the two mistakes.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("make a new tween for each place"), std::string::npos);
    EXPECT_NE(lines[1].find("build it before its first update"), std::string::npos);
}

}  // namespace

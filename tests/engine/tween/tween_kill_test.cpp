// Ending tweens: by handle, by target, all at once, by the target's destruction, and from inside
// the callbacks of the update that is running.
#include <gtest/gtest.h>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// A component whose value is tweened through its getter and setter, counting the calls, so that a
// call after its destruction would show.
class Gauge final : public Component {
    VANTLE_COMPONENT(Gauge)
public:
    float value = 0;
    int reads = 0;
    int writes = 0;
    // The getter and setter hold a bare pointer to this component. Passing its id as the target
    // ties the tween to its lifetime; without that the tween would go on calling them after the
    // component is gone.
    TweenHandle TweenTo(float end, float duration) {
        return TweenManager::To<float>(
            [this] {
                ++reads;
                return value;
            },
            [this](float v) {
                ++writes;
                value = v;
            },
            end, duration, Id());
    }
};

class TweenKillTest : public Vantle::Testing::EngineTest {
protected:
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
};

TEST_F(TweenKillTest, KillByTargetStopsOnlyThatTargetsTweens) {
    int completes = 0;
    TransformTweens::Move(a->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    TransformTweens::Scale(a->transform(), 3.0f, 1.0f).OnComplete([&] { ++completes; });
    TransformTweens::Move(b->transform(), {4, 0, 0}, 1.0f);
    loop.RunFrames(30);
    const Vector3 stoppedAt = a->transform().Position();

    // The result is the number of tweens ended: the move and the scale. The tween on the other
    // object is left to finish in the next 30 frames.
    EXPECT_EQ(TweenManager::Kill(a->transform()), 2);
    EXPECT_FALSE(TweenManager::IsTweening(a->transform().Id()));
    loop.RunFrames(30);
    EXPECT_EQ(a->transform().Position(), stoppedAt);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(b->transform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenKillTest, KillWithCompleteJumpsToTheEndAndCallsOnCompleteOnce) {
    int completes = 0;
    TransformTweens::Move(a->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    TransformTweens::Scale(a->transform(), 3.0f, 1.0f).SetDelay(5);  // not even started
    loop.RunFrames(10);
    // The tweens target the transform, yet are found through its object. Completing also applies
    // the end value of the scale that is still waiting out its delay.
    EXPECT_EQ(TweenManager::Kill(*a, true), 2) << "the object's tweens are its transform's";
    EXPECT_EQ(a->transform().Position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(a->transform().LocalScale(), (Vector3{3, 3, 3}));
    // The scale tween has no callback, so the single call comes from the move.
    EXPECT_EQ(completes, 1);
    loop.RunFrames(60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenKillTest, CompletingRunsOnlyTheTweensThatWereThere) {
    // A chain: the first step's completion starts the next on the same target.
    TransformTweens::Scale(a->transform(), 1.1f, 0.1f).OnComplete([this] {
        TransformTweens::Scale(a->transform(), 1.0f, 0.1f);
    });
    // No frame has run yet. The kill jumps to 1.1 and calls the callback, which adds a tween on
    // the same target while the kill is still at work; the result stays 1 because the new tween is
    // not counted or completed.
    EXPECT_EQ(TweenManager::Kill(a->transform(), true), 1);
    EXPECT_EQ(a->transform().LocalScale(), (Vector3{1.1f, 1.1f, 1.1f}));
    EXPECT_TRUE(TweenManager::IsTweening(a->transform().Id())) << "the next step is not part of the kill";
    // 0.1 s is 6 frames, just enough for the second step to end.
    loop.RunFrames(6);
    EXPECT_EQ(a->transform().LocalScale(), Vector3::One());
}

TEST_F(TweenKillTest, DestroyedTargetEndsSilently) {
    auto* g = b->AddComponent<Gauge>();
    int completes = 0, updates = 0;
    g->TweenTo(1, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    TransformTweens::Move(a->transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    // A delayed call has no target of its own; this ties it to the object, so that it ends with
    // it.
    auto delayed = TweenManager::DelayedCall(0.5f, [&] { ++completes; }).SetTarget(b->Id());
    loop.RunFrames(10);
    const int updatesBefore = updates;

    Destroy(b);  // at the end of this frame
    Destroy(a);
    // Destroy waits for the end of the frame, so the tween gets one more update here and none in
    // the next frame.
    loop.Frame();
    EXPECT_EQ(updates, updatesBefore + 1) << "still there during the frame it was destroyed in";
    loop.Frame();
    EXPECT_EQ(updates, updatesBefore + 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_FALSE(delayed.IsActive());
    // Asks for completion after the targets are lost: neither this nor the frames after it may
    // call a callback.
    TweenManager::KillAll(true);
    loop.RunFrames(60);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenKillTest, ImmediateDestructionAlsoEndsTheTween) {
    auto* g = a->AddComponent<Gauge>();
    auto h = g->TweenTo(1, 1.0f);
    loop.RunFrames(5);
    // The counts must be read before the destruction below, since the pointer is not usable after
    // it. The getter runs once for the start value, the setter once in each of the 5 frames.
    EXPECT_EQ(g->reads, 1) << "read once, at the start";
    EXPECT_EQ(g->writes, 5);
    DestroyImmediate(a);
    loop.RunFrames(5);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    h.Complete();  // nothing to complete on a lost target
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenKillTest, HandleKillCompleteAndIsActive) {
    auto move = TransformTweens::Move(a->transform(), {2, 0, 0}, 1.0f);
    auto grow = TransformTweens::Scale(a->transform(), 2.0f, 1.0f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(TweenHandle().IsActive());
    loop.RunFrames(3);
    move.Kill();
    // Completing goes straight to the end value without waiting for a frame, while the killed move
    // stays where frame 3 left it.
    grow.Complete();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(grow.IsActive());
    EXPECT_EQ(a->transform().LocalScale(), (Vector3{2, 2, 2}));
    const float x = a->transform().Position().x;
    loop.RunFrames(3);
    EXPECT_EQ(a->transform().Position().x, x);
    move.SetEase(Ease::Linear).SetLoops(3).Kill(true);  // dropped tween: all ignored

    // A handle kept across a reset never names a later tween.
    Vantle::Testing::ResetEngine();
    auto* c = GameObject::Create("c");
    auto fresh = TransformTweens::Move(c->transform(), {1, 0, 0}, 1.0f);
    EXPECT_FALSE(move.IsActive());
    // The ids differ although the reset emptied the manager, so an old handle cannot match a tween
    // made later.
    EXPECT_NE(move.Get(), fresh.Get());
}

TEST_F(TweenKillTest, KillAllWithAndWithoutComplete) {
    int calls = 0;
    TransformTweens::Move(a->transform(), {2, 0, 0}, 1.0f);
    TweenManager::DelayedCall(3, [&] { ++calls; });
    auto endless = TransformTweens::Scale(b->transform(), 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Completing runs the delayed call now instead of after 3 s. The endless tween has no last
    // loop to jump to, yet it must end as well.
    TweenManager::KillAll(true);
    EXPECT_EQ(a->transform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);

    TransformTweens::Move(a->transform(), {0, 0, 0}, 1.0f);
    TweenManager::DelayedCall(0.1f, [&] { ++calls; });
    loop.Frame();
    TweenManager::KillAll();
    loop.RunFrames(60);
    EXPECT_EQ(calls, 1);
    // One frame out of 60 has moved it only a little from 2 towards 0, and a plain kill leaves it
    // there.
    EXPECT_GT(a->transform().Position().x, 1.5f);
}

TEST_F(TweenKillTest, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    int lateCompletes = 0;
    // Declared before the callback that captures them by reference, because the second tween gets
    // its handle only after the first callback is made.
    TweenHandle late;
    TweenHandle created;
    float createdValue = 0;
    // Made first, so it runs first in the update: its end kills a later tween and makes a new one.
    TweenManager::DelayedCall(0.1f, [&] {
        late.Kill();
        created = TweenManager::To<float>([&] { return createdValue; }, [&](float v) { createdValue = v; },
                                          1.0f, 0.5f);
        // Runs before the move's own turn in the same update, so the position read after frame 6
        // must not change in frame 7.
        TweenManager::Kill(b->transform());
    });
    // Has the same delay as the call above and would fire in the same update, at frame 6, had it
    // not been killed just before.
    late = TweenManager::DelayedCall(0.1f, [&] { ++lateCompletes; });
    TransformTweens::Move(b->transform(), {5, 0, 0}, 1.0f);
    // One that kills everything, itself included, from its own update.
    auto* g = a->AddComponent<Gauge>();
    g->TweenTo(1, 1.0f).SetDelay(0.2f).OnUpdate([] { TweenManager::KillAll(); });

    loop.RunFrames(6);
    EXPECT_EQ(lateCompletes, 0);
    EXPECT_TRUE(created.IsActive());
    EXPECT_EQ(createdValue, 0.0f) << "a tween made in a callback starts on the next update";
    const float bx = b->transform().Position().x;
    loop.Frame();
    EXPECT_GT(createdValue, 0.0f);
    EXPECT_EQ(b->transform().Position().x, bx);

    // The 0.2 s delay is 12 frames, and 17 have run by the end of this. The value is written once
    // before the update callback kills everything, so one write is expected.
    loop.RunFrames(10);  // the gauge's first update kills all
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_EQ(g->writes, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/builders/ragdoll_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_rigidbody.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A fixed end at (0, 10, 0) and a free 1 kg ball hanging 10 units below it on a rope of length 10.
class RopeTest : public Vantle::Testing::EngineTest {
protected:
    RopeTest() {
        anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition({0, 10, 0});
        auto* o = GameObject::Create("Ball");
        o->AddComponent<SphereCollider>()->SetRadius(0.25f);
        ball = o->AddComponent<Rigidbody>();
        ball->SetDrag(1);
        ball->SetAngularDrag(1);
        proxy = o->AddComponent<RopeRigidbody>();
        rope = anchor->AddComponent<Rope>();
        rope->SetEnds(&anchor->transform(), {}, &o->transform(), {});
        rope->SetRestLength(10);
    }
    float Gap() const {
        return Vector3::Distance(ball->transform().Position(), anchor->transform().Position());
    }
    // Runs frames for `seconds` of game time, calling `each` after every frame.
    template <typename F>
    void RunFor(float seconds, F&& each) {
        int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            loop.Frame();
            each();
        }
    }
    void RunFor(float seconds) {
        RunFor(seconds, [] {});
    }

    GameObject* anchor = nullptr;
    Rigidbody* ball = nullptr;
    RopeRigidbody* proxy = nullptr;
    Rope* rope = nullptr;
};

TEST_F(RopeTest, HangingBodyStaysAtTheRopesLength) {
    RunFor(1);
    EXPECT_NEAR(Gap(), 10, 0.02f);
    EXPECT_LT(ball->Velocity().Magnitude(), 0.1f);
    EXPECT_EQ(rope->Particles().size(), 24u);
    EXPECT_EQ(rope->Particles().front(), anchor->transform().Position());
    EXPECT_NEAR(Vector3::Distance(rope->Particles().back(), ball->transform().Position()), 0, 1e-4f);
}

TEST_F(RopeTest, ShortRestLengthReelsTheBodyInQuicklyAndItSettles) {
    rope->SetRestLength(1);
    EXPECT_EQ(rope->RestLength(), 1);  // reads back as set while the working length catches up
    float reachedAt = -1, time = 0, fastest = 0;
    RunFor(5, [&] {
        time += 1.0f / 60;
        fastest = std::max(fastest, ball->Velocity().Magnitude());
        if (reachedAt < 0 && Gap() <= 1.5f) reachedAt = time;
    });
    ASSERT_GE(reachedAt, 0);
    EXPECT_LT(reachedAt, 2);
    EXPECT_LE(fastest, 20.5f);  // the capped shortening speed, never a throw
    EXPECT_LT(ball->Velocity().Magnitude(), 0.2f);
    EXPECT_NEAR(Gap(), 1, 0.05f);
    EXPECT_EQ(rope->WorkingLength(), 1);
}

TEST_F(RopeTest, KinematicForParticlesBodyIsNeverMovedByTheRope) {
    // A twin without a rope, far away: the flagged ball must move exactly as it does.
    auto* twinObject = GameObject::Create("Twin");
    twinObject->transform().SetPosition({50, 0, 0});
    twinObject->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* twin = twinObject->AddComponent<Rigidbody>();
    twin->SetDrag(1);
    twin->SetAngularDrag(1);
    proxy->SetIsKinematicForParticles(true);
    rope->SetRestLength(1);
    RunFor(1, [&] {
        for (Vector3 p : rope->Particles()) ASSERT_TRUE(Finite(p));
        ASSERT_EQ(ball->Velocity(), twin->Velocity());
    });
    EXPECT_LT(ball->Velocity().y, -5);  // it fell freely, the rope cut short above it
    EXPECT_NEAR(ball->transform().Position().y, twin->transform().Position().y, 1e-4f);
    // The rope follows its end.
    EXPECT_NEAR(Vector3::Distance(rope->Particles().back(), ball->transform().Position()), 0, 1e-4f);
}

TEST_F(RopeTest, GrowingThenCuttingShortNeverThrowsOrBreaks) {
    float fastest = 0;
    auto watch = [&] {
        fastest = std::max(fastest, ball->Velocity().Magnitude());
        ASSERT_TRUE(Finite(ball->transform().Position()));
        for (Vector3 p : rope->Particles()) ASSERT_TRUE(Finite(p));
    };
    ball->SetVelocity({3, 0, 2});  // swinging, not just hanging
    RunFor(1, [&] {
        rope->SetRestLength(rope->RestLength() + 20.0f / 60);
        watch();
    });
    EXPECT_NEAR(rope->RestLength(), 30, 0.01f);
    rope->SetRestLength(1);
    RunFor(5, watch);
    EXPECT_LT(fastest, 200);
    EXPECT_LT(Gap(), 1.5f);
}

TEST_F(RopeTest, RopeDragsARagdollToAFixedPoint) {
    // The same damping as the ball's.
    Ragdoll doll = RagdollBuilder::Build({.position = {6, -2, 0}, .drag = 1, .angularDrag = 1});
    Rigidbody* pelvis = doll.Pelvis();
    rope->SetEnds(&anchor->transform(), {}, &pelvis->transform(), {});
    rope->SetRestLength(1);
    ball->gameObject().SetActive(false);
    auto gap = [&] {
        return Vector3::Distance(pelvis->transform().Position(), anchor->transform().Position());
    };
    float reachedAt = -1, time = 0;
    RunFor(5, [&] {
        time += 1.0f / 60;
        if (reachedAt < 0 && gap() <= 1.5f) reachedAt = time;
    });
    ASSERT_GE(reachedAt, 0);
    EXPECT_LT(reachedAt, 2);
    EXPECT_LT(gap(), 1.5f);
    EXPECT_LT(pelvis->Velocity().Magnitude(), 0.2f);
    // The joints held while it was dragged: every bone still next to its parent.
    for (std::size_t i = 1; i < doll.bodies.size(); ++i) {
        Transform& t = doll.bodies[i]->transform();
        EXPECT_LT(Vector3::Distance(t.Position(), t.Parent()->Position()), 0.6f) << t.Name();
    }
}

}  // namespace

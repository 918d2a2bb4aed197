/*
 * Drives particle systems through a game loop and reads back their counts, positions, clock and
 * play state. The tests build their systems with MakeSystem and move time on with Seconds, so the
 * figures set in the first are the base of the expected counts. At 10 births a second and 10 s of
 * life nothing dies in the short runs, and a count is the sum of births so far. Play, stop, pause
 * and simulate are then told apart by what they do to the living particles and to new births.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

class ParticleSystemTest : public Vantle::Testing::EngineTest {
protected:
    // 10 particles a second that live 10 s, made while inactive so that nothing plays before set-up.
    ParticleSystem* MakeSystem(bool playOnAwake = false, Transform* parent = nullptr) {
        auto* o = GameObject::Create("Effect", parent);
        o->SetActive(false);
        auto* s = o->AddComponent<ParticleSystem>();
        s->SetPlayOnAwake(playOnAwake);
        s->SetEmissionRate(10);
        s->SetStartLifetime(10);
        s->SetDuration(1);
        // The component wakes here, with its settings in place: with playOnAwake set it is
        // emitting by the time this returns.
        o->SetActive(true);
        return s;
    }
    // Turns seconds into whole frames of 1/60 s, rounded: 0.5 s is 30 frames.
    void Seconds(float s) { loop.RunFrames(std::lround(s * 60)); }
};

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateForTheDuration) {
    ParticleSystem* s = MakeSystem();
    EXPECT_TRUE(s->IsStopped());
    s->Play();
    Seconds(0.5f);
    EXPECT_EQ(s->ParticleCount(), 5);
    // Half of the 1 s duration is used up, so the second that follows holds just 0.5 s of births:
    // 5 + 5 = 10.
    s->SetLooping(false);
    Seconds(1);
    EXPECT_EQ(s->ParticleCount(), 10) << "emission ends with the duration";
    EXPECT_FALSE(s->IsEmitting());
    EXPECT_TRUE(s->IsPlaying()) << "still playing while particles live";
    // The last particle is born at about 1 s and dies at about 11 s; this takes the run to 11.5 s.
    Seconds(10);
    EXPECT_EQ(s->ParticleCount(), 0);
    EXPECT_TRUE(s->IsStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutOrClearsThem) {
    ParticleSystem* s = MakeSystem(true);
    EXPECT_TRUE(s->IsEmitting()) << "plays on awake";
    Seconds(1);
    s->Stop();
    Seconds(1);
    EXPECT_EQ(s->ParticleCount(), 10) << "no new particles, the old ones live on";
    s->Play();
    Seconds(0.5f);
    // The first 10 are at most 2.5 s old here, well short of 10 s, so the 5 new ones add to them.
    EXPECT_EQ(s->ParticleCount(), 15) << "play again emits beside the living";

    s->Clear();
    EXPECT_EQ(s->ParticleCount(), 0);
    Seconds(0.5f);
    EXPECT_EQ(s->ParticleCount(), 5) << "clear leaves the emission on";
    // Five particles are alive, which would keep a system playing after a plain stop; being
    // stopped at once shows that they went too.
    s->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(s->IsStopped());
}

TEST_F(ParticleSystemTest, EmitAndPause) {
    ParticleSystem* s = MakeSystem();
    s->SetMaxParticles(4);
    s->Emit(3);
    EXPECT_EQ(s->ParticleCount(), 3) << "emit works on a stopped system";
    EXPECT_TRUE(s->IsPlaying()) << "its particles are simulated";
    s->Emit(3);
    EXPECT_EQ(s->ParticleCount(), 4) << "up to the maximum";

    // The limit has to rise before play, as the 4 living particles fill it; then 4 + 5 births make
    // 9.
    s->SetMaxParticles(100);
    s->Play();
    Seconds(0.5f);
    s->Pause();
    Vector3 before = s->Particles()[0].position;
    Seconds(1);
    // A second of emission would have brought 10 more, so births stand still as well as movement.
    EXPECT_EQ(s->ParticleCount(), 9);
    EXPECT_EQ(s->Particles()[0].position, before) << "paused: nothing moves";
}

TEST_F(ParticleSystemTest, SimulateAdvancesAndPausesThenPlayGoesOn) {
    ParticleSystem* s = MakeSystem();
    s->SetStartLifetime(2);
    s->Emit(50);
    s->Simulate(7.3f);  // looping: in full flow, 2 s worth of particles alive
    // 2 s of births at 10 a second; lifetimes counted down in float steps may keep one a step longer.
    EXPECT_NEAR(s->ParticleCount(), 20, 1);
    EXPECT_TRUE(s->IsPaused());
    // The clock wraps at the 1 s duration, so 7.3 s leaves 0.3 s. The 50 particles emitted by hand
    // outlived their 2 s long before and are not in the count.
    EXPECT_NEAR(s->Time(), 0.3f, 1e-3f);
    s->Play();
    EXPECT_TRUE(s->IsEmitting());
    Seconds(0.5f);
    EXPECT_NEAR(s->ParticleCount(), 20, 1) << "births and deaths balance";
    EXPECT_NEAR(s->Time(), 0.8f, 1e-3f) << "resumed where the simulation stopped";
}

TEST_F(ParticleSystemTest, ParticlesFlyOutAlongForwardAndFallUnderGravity) {
    ParticleSystem* s = MakeSystem();
    s->transform().SetPosition({2, 5, 0});
    s->transform().SetEulerAngles({0, 90, 0});  // forward is +x
    // Without spread the start speed lies wholly along forward, so x tests the speed alone and y
    // gravity alone.
    s->SetShapeAngle(0);
    s->SetStartSpeed(3);
    s->SetGravityModifier(1);
    s->Emit(1);
    Seconds(1);
    const Particle& p = s->Particles()[0];
    EXPECT_NEAR(p.position.x, 2 + 3, 1e-3f);
    EXPECT_NEAR(p.position.z, 0, 1e-3f);
    // Within 2% of the free fall 0.5 g t^2: the integration steps at the frame rate.
    EXPECT_NEAR(p.position.y, 5 - 0.5f * ParticleSystem::Gravity, 0.1f);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto run = [this](std::uint64_t seed) {
        // Seeded before the system is made, so that draws made in set-up and in emission both
        // follow from the seed.
        Random::InitState(seed);
        ParticleSystem* s = MakeSystem();
        s->SetShapeAngle(40);
        s->SetStartSpeed({1, 4});
        s->SetStartSize({0.5f, 2});
        s->SetShapeRadius(0.5f);
        s->Play();
        Seconds(1);
        std::vector<float> out;
        for (const Particle& p : s->Particles())
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.size});
        // The system stays in the scene. Left playing, it would go on emitting during the next run
        // and could take numbers from that run's sequence.
        s->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        return out;
    };
    std::vector<float> a = run(7);
    // Ten particles of four floats; the size also rules out two empty runs passing as equal.
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(run(7), a);
    EXPECT_NE(run(8), a);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheParentUnlessToldOtherwise) {
    ParticleSystem* parent = MakeSystem();
    ParticleSystem* child = MakeSystem(false, &parent->transform());
    parent->Play(false);
    EXPECT_FALSE(child->IsEmitting());
    // Without an argument the call reaches the child systems too; the false above kept it to the
    // parent.
    parent->Play();
    EXPECT_TRUE(child->IsEmitting());
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
}

}  // namespace

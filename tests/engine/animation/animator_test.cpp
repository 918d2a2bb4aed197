/*
 * Drives an Animator through parameters, triggers and time steps, then reads back its state, clip
 * name and normalized time. The fixture gives a test a fresh animator on the enemy controller, in
 * Manual mode, so time passes by explicit Update calls unless the test switches to Normal and runs
 * frames of the loop. Parameters are set first and take effect in the next Update, which takes at
 * most one transition in the traces below. The speed and bone tests replace the controller with a
 * small one of their own.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool looping) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    clip->SetLooping(looping);
    return clip;
}

// Idle <-> Run on the bool "Run"; Idle -> Crawl / Sprint on "Speed" below 0.2 / above 2; "Shoot" from any
// state, back to Idle at the end of its clip.
std::shared_ptr<AnimatorController> EnemyController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Shoot", AnimatorParameterType::Trigger);
    c->AddParameter("Run", AnimatorParameterType::Bool);
    c->AddParameter("Speed", AnimatorParameterType::Float, 1);
    // Added first, and the tests rely on it being the state the animator starts in.
    c->AddState({.name = "Idle", .clip = Clip("Idle Clip", 1, true)});
    c->AddState({.name = "Run", .clip = Clip("Run Clip", 0.8f, true)});
    // Has no clip, which gives the empty clip name that NamesIdsAndLayers looks for.
    c->AddState({.name = "Crawl"});
    c->AddState({.name = "Sprint", .clip = Clip("Sprint Clip", 0.5f, true)});
    c->AddState({.name = "Shoot", .clip = Clip("Shoot Clip", 0.5f, false)});
    // The order of the transitions out of Idle matters: with Run true and Speed 3 both this one
    // and the one to Sprint hold, and the earlier wins.
    c->AddTransition("Idle",
                     {.destination = "Run", .conditions = {AnimatorCondition::BoolEquals("Run", true)}});
    c->AddTransition("Idle",
                     {.destination = "Crawl", .conditions = {AnimatorCondition::Less("Speed", 0.2f)}});
    c->AddTransition("Idle",
                     {.destination = "Sprint", .conditions = {AnimatorCondition::Greater("Speed", 2)}});
    c->AddTransition("Run",
                     {.destination = "Idle", .conditions = {AnimatorCondition::BoolEquals("Run", false)}});
    // Has no condition, so time alone ends Shoot. The exit time is in clip lengths, not seconds:
    // 1.0 is reached after 0.5 s of the 0.5 s clip.
    c->AddTransition("Shoot", {.destination = "Idle", .exitTime = 1.0f});
    c->AddAnyStateTransition(
        {.destination = "Shoot", .conditions = {AnimatorCondition::TriggerSet("Shoot")}});
    return c;
}

class AnimatorTest : public Vantle::Testing::EngineTest {
protected:
    AnimatorTest() {
        // The object's name is part of the test: NamesIdsAndLayers expects to find "Enemy" in the
        // logged line.
        animator = GameObject::Create("Enemy")->AddComponent<Animator>();
        animator->SetController(EnemyController());
        animator->SetUpdateMode(AnimatorUpdateMode::Manual);
    }
    // Set in the constructor, which GoogleTest runs anew for each test, so parameters and states
    // do not carry over from one test to the next.
    Animator* animator;
};

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "the default state holds before any update";
    animator->SetTrigger("Shoot");
    EXPECT_TRUE(animator->GetBool("Shoot"));
    // This step enters Shoot at time 0. The next adds 0.3 s, 0.3 / 0.5 = 0.6 of the clip, and the
    // one after brings it to 1.2, past the exit time.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Shoot"));
    EXPECT_EQ(animator->GetCurrentClipName(0), "Shoot Clip");
    EXPECT_FALSE(animator->GetBool("Shoot")) << "taking the transition resets its trigger";

    animator->Update(0.3f);
    EXPECT_TRUE(animator->IsInState(0, "Shoot")) << "exit time 1 is not reached at 0.6";
    animator->Update(0.3f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Idle")) << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, TriggerThatCannotFireWaitsUntilUsedOrReset) {
    animator->SetTrigger("Shoot");
    animator->Update(0.1f);
    animator->SetTrigger("Shoot");  // the any-state transition may not restart Shoot itself
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Shoot"));
    EXPECT_TRUE(animator->GetBool("Shoot"));
    // Shoot has now run 0.1 + 0.5 = 0.6 s, 1.2 clip lengths, so it ends. The update stops at Idle
    // although the trigger is still set; the next update uses it.
    animator->Update(0.5f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Shoot")) << "the waiting trigger fires once Shoot is left";

    animator->SetTrigger("Shoot");
    animator->ResetTrigger("Shoot");
    // Long enough to leave Shoot again. The step after it would re-enter Shoot if the reset had
    // left the trigger set.
    animator->Update(0.6f);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, BoolAndRealConditions) {
    struct Case {
        bool run;
        float speed;
        const char* state;
    } cases[] = {
        {false, 1, "Idle"},   {true, 1, "Run"},   {false, 0.1f, "Crawl"},
        {false, 3, "Sprint"}, {false, 2, "Idle"}, {false, 0.2f, "Idle"},  // strict comparisons
        {true, 3, "Run"},  // the first transition that holds wins
    };
    for (const Case& c : cases) {
        // The cases share one animator, and Crawl and Sprint have no transition back to Idle, so
        // without this a case would start where the one before ended.
        animator->Play("Idle");
        animator->SetBool("Run", c.run);
        animator->SetFloat(Animator::StringToHash("Speed"), c.speed);
        animator->Update(0.05f);
        EXPECT_EQ(animator->GetCurrentStateName(0), c.state) << "run " << c.run << ", speed " << c.speed;
    }
    animator->Play("Run");
    animator->SetBool("Run", false);
    // Speed is still 3 from the last case. Taking a second transition in this update would end in
    // Sprint, so Idle also shows that one step makes one move.
    animator->Update(0.05f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle") << "bool equals false";
}

TEST_F(AnimatorTest, NamesIdsAndLayers) {
    // FNV-1a of "Idle", worked out by hand: ids are stable across runs, builds and machines.
    EXPECT_EQ(Animator::StringToHash("Idle"), 1168775091);
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("Idle And Walk Offset"));

    animator->SetBool(Animator::StringToHash("Run"), true);
    EXPECT_TRUE(animator->GetBool("Run"));
    // Play switches state at once; no Update comes between it and the checks.
    animator->Play("Crawl");
    EXPECT_EQ(animator->GetCurrentStateName(0), "Crawl");
    EXPECT_EQ(animator->GetCurrentClipName(0), "") << "a state without a clip";
    EXPECT_EQ(animator->GetCurrentStateName(1), "") << "there is only layer 0";
    EXPECT_FALSE(animator->IsInState(1, "Crawl"));

    Vantle::Base::Log::StartCapture();
    // Three bad calls make two lines: the second write to "Missing" repeats a problem already
    // logged, while "Run" with the wrong type is a new one.
    animator->SetFloat("Missing", 1);
    animator->SetFloat("Missing", 2);
    animator->SetFloat("Run", 1);  // a bool, not a float
    auto lines = Vantle::Base::Log::StopCapture();
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 2u) << "each problem is logged once";
    EXPECT_NE(lines[0].find("Enemy"), std::string::npos);
    EXPECT_TRUE(animator->GetBool("Run")) << "a mistyped call changes nothing";
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    animator->SetUpdateMode(AnimatorUpdateMode::Normal);
    animator->SetTrigger("Shoot");
    animator->SetEnabled(false);
    loop.RunFrames(6);
    // Being disabled holds back a direct Update as well as the frames of the loop. The trigger is
    // kept meanwhile and fires once the animator is enabled again.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(0), 0);

    animator->SetEnabled(true);
    loop.RunFrames(6);  // Shoot entered on the first frame, then 5 frames of it
    EXPECT_TRUE(animator->IsInState(0, "Shoot"));
    // Five frames of 1/60 s over a 0.5 s clip come to about 0.167. The frame that enters Shoot
    // adds no time to it.
    EXPECT_NEAR(animator->GetCurrentStateNormalizedTime(0), (5.0f / 60) / 0.5f, 1e-4f);

    animator->SetUpdateMode(AnimatorUpdateMode::Manual);
    float before = animator->GetCurrentStateNormalizedTime(0);
    loop.RunFrames(6);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(0), before) << "manual: frames do not advance";
    // 0.05 s of the 0.5 s clip is the 0.1 expected below.
    animator->Update(0.05f);
    EXPECT_NEAR(animator->GetCurrentStateNormalizedTime(0), before + 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedParameterAndCycleOffset) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", AnimatorParameterType::Float, 1);
    c->AddParameter("Idle And Walk Offset", AnimatorParameterType::Float);
    c->AddParameter("Walk", AnimatorParameterType::Trigger);
    c->AddState(
        {.name = "Idle", .clip = Clip("Idle", 2, true), .cycleOffsetParameter = "Idle And Walk Offset"});
    c->AddState({.name = "Walk", .clip = Clip("Walk", 1, true), .speed = 0.5f, .speedParameter = "Speed"});
    c->AddTransition("Idle", {.destination = "Walk", .conditions = {AnimatorCondition::TriggerSet("Walk")}});
    animator->SetController(c);

    // The offset is a share of the clip, not seconds: on this 2 s clip the state starts at 0.25,
    // which is 0.5 s in. It is set before Play because Play reads it on entering the state.
    animator->SetFloat("Idle And Walk Offset", 0.25f);
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(0), 0.25f);

    animator->SetTrigger("Walk");
    // Enters Walk at time 0, so the 0.1 s does not count towards the 0.5 checked below.
    animator->Update(0.1f);
    // Changed while Walk is already playing, which shows that the speed parameter is not fixed on
    // entry.
    animator->SetFloat("Speed", 4);
    animator->Update(0.25f);  // 0.25 s x 0.5 x 4 = 0.5 clip seconds
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(0), 0.5f);
    EXPECT_THROW(c->AddState({.name = "Bad", .speedParameter = "Walk"}), std::invalid_argument)
        << "a trigger cannot be a speed";
}

TEST_F(AnimatorTest, BoneRotationIsSlerpedBetweenKeys) {
    GameObject& root = animator->gameObject();
    auto* hips = GameObject::Create("Hips", &root.transform());
    auto* spine = GameObject::Create("Spine", &hips->transform());
    auto clip = Clip("Turn", 1, false);
    // Tracks name their bone by its path below the animator's own object, so "Hips/Spine" is the
    // grandchild made above. The keys are unevenly spaced, so that blending by clip time instead
    // of by the gap between keys would show.
    clip->AddTrack({"Hips/Spine",
                    {{0, Quaternion::Euler(0, 0, 0)},
                     {0.4f, Quaternion::Euler(0, 20, 0)},
                     {1, Quaternion::Euler(0, 80, 0)}}});
    clip->AddTrack({"Hips/Missing", {{0, Quaternion::Euler(10, 0, 0)}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState({.name = "Turn", .clip = clip});
    animator->SetController(c);

    Vantle::Base::Log::StartCapture();
    // 0.7 is 0.3 into a gap of 0.6, so the turn is 20 + 0.5 x 60 = 50 degrees.
    animator->Update(0.7f);  // half way from the 0.4 key to the 1.0 key
    EXPECT_EQ(Vantle::Base::Log::StopCapture().size(), 1u) << "the missing bone is reported";
    EXPECT_LT(Quaternion::Angle(spine->transform().LocalRotation(), Quaternion::Euler(0, 50, 0)), 0.05f);
    EXPECT_EQ(hips->transform().LocalRotation(), Quaternion::Identity()) << "only the tracked bone moves";

    // Runs to 5.7 s, far past the 1 s clip.
    animator->Update(5);
    EXPECT_LT(Quaternion::Angle(spine->transform().LocalRotation(), Quaternion::Euler(0, 80, 0)), 0.05f)
        << "a clip that does not loop holds its last key";
}

}  // namespace

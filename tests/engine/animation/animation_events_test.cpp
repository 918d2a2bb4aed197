/*
 * Checks that an Animator hands a clip's timed events to a receiver on its object as playback
 * passes them. The tests build clips in code, wrap each in a one-state controller and step the
 * animator by hand, then read what the EventLog component wrote down. They cover loops, clips that
 * end, events that are not taken and copies of a template.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// Takes every event but "Nobody", and writes down what it took.
class EventLog : public Component, public AnimationEventReceiver {
    VANTLE_COMPONENT(EventLog)
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(std::string_view function, const AnimationClip&) override {
        // Returning false tells the animator that the event was not taken, which is what the test
        // of the missing receiver relies on.
        if (function == "Nobody") return false;
        calls.emplace_back(function);
        return true;
    }
    long Count(std::string_view f) const { return std::count(calls.begin(), calls.end(), f); }
};

// The controller has one state and no transitions, so playback leaves it only when a test calls
// Play or sets another controller.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({.name = "State", .clip = std::move(clip)});
    return c;
}

class AnimationEventsTest : public Vantle::Testing::EngineTest {
protected:
    AnimationEventsTest() {
        object = GameObject::Create("Robot");
        animator = object->AddComponent<Animator>();
        // In manual mode time moves only through the tests' own Update calls, which keeps the step
        // sizes exact.
        animator->SetUpdateMode(AnimatorUpdateMode::Manual);
        log = object->AddComponent<EventLog>();
    }
    GameObject* object;
    Animator* animator;
    EventLog* log;
};

TEST_F(AnimationEventsTest, EventsFireOncePerPassAndAgainOnEachLoop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Walk");
    clip->SetLength(1);
    clip->SetLooping(true);
    clip->AddEvent(0.5f, "Hit");
    clip->AddEvent(0, "Start");
    // Steps that land exactly on events, steps that skip past them, and one step over several loops.
    // 2.75 s in all: 0.25 s steps land on every event exactly.
    for (float step : {0.25f, 0.1f, 1.0f / 60, 0.7f, 2.75f}) {
        // A new controller enters the state afresh at time 0 for each step size. The log is
        // cleared after that, yet "Start" is still expected at entry, so that event must arrive
        // with the first Update and not inside SetController.
        animator->SetController(OneState(clip));
        log->calls.clear();
        // The step is rounded to a whole number of updates, and the update length is then worked
        // out again so that they add up to 2.75 s. A step of 0.7 gives 3.93, so 4 updates of
        // 0.6875 s; a step of 2.75 gives a single update over all the loops.
        int steps = static_cast<int>(std::lround(2.75f / step));
        for (int i = 0; i < steps; ++i) animator->Update(2.75f / static_cast<float>(steps));
        EXPECT_EQ(log->Count("Hit"), 3) << "step " << step << ": passes at 0.5, 1.5 and 2.5";
        EXPECT_EQ(log->Count("Start"), 3) << "step " << step << ": at entry, 1 and 2";
    }
}

TEST_F(AnimationEventsTest, ClipThatDoesNotLoopFiresEachEventOncePerEntry) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Attack");
    clip->SetLength(0.8f);
    // This event sits exactly on the clip's end, and the two are added in reverse order, so the
    // expected list also checks that they fire by time.
    clip->AddEvent(0.8f, "End");
    clip->AddEvent(0.3f, "LevelFailed");
    animator->SetController(OneState(clip));
    // Twenty updates make 5 s. The second reaches 0.5 and passes 0.3, the fourth reaches 1.0 and
    // passes 0.8, and the other sixteen must add nothing.
    for (int i = 0; i < 20; ++i) animator->Update(0.25f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"LevelFailed", "End"}));
    animator->Play("State");
    animator->Update(1);
    EXPECT_EQ(log->Count("LevelFailed"), 2) << "entering the state again plays its events again";
}

TEST_F(AnimationEventsTest, EventWithoutReceiverIsLoggedOnce) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Fly");
    clip->SetLength(0.5f);
    clip->SetLooping(true);
    clip->AddEvent(0.1f, "Nobody");
    animator->SetController(OneState(clip));
    Vantle::Base::Log::StartCapture();
    // One update of 2 s covers four loops of 0.5 s, so the event comes up at 0.1, 0.6, 1.1 and
    // 1.6, yet only one line may be logged.
    animator->Update(2);
    auto lines = Vantle::Base::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Nobody"), std::string::npos);
    EXPECT_NE(lines[0].find("Fly"), std::string::npos);
}

TEST_F(AnimationEventsTest, CopiesOfATemplateDeliverToTheirOwnReceivers) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Shoot");
    clip->SetLength(1);
    clip->AddEvent(0.5f, "Attack");
    auto tmpl = GameObject::CreateAsset("Cannon");
    auto* a = tmpl->AddComponent<Animator>();
    a->SetController(OneState(clip));
    a->SetUpdateMode(AnimatorUpdateMode::Manual);
    tmpl->AddComponent<EventLog>();

    GameObject* first = Instantiate(*tmpl);
    GameObject* second = Instantiate(*tmpl);
    // Only the first copy moves, past the event at 0.5. A copy still tied to the template's
    // receiver would put the call in the wrong log, which the two zero counts below would show.
    first->GetComponent<Animator>()->Update(0.6f);
    EXPECT_EQ(first->GetComponent<EventLog>()->Count("Attack"), 1);
    EXPECT_EQ(second->GetComponent<EventLog>()->Count("Attack"), 0);
    EXPECT_EQ(tmpl->GetComponent<EventLog>()->Count("Attack"), 0);
}

}  // namespace

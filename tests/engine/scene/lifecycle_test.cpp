/*
 * Pins down when the engine calls component hooks: their order within a frame, activation,
 * deferred destruction and changes made in the middle of a pass. Recorder components write every
 * hook to one shared journal; a test acts on objects or runs the loop, then takes the journal and
 * compares it with the expected sequence. The number of frames run matters, because a fixed step
 * comes only once 0.02 s have built up from frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene/recorder.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddRecorder;
using Vantle::Testing::Journal;
using Vantle::Testing::Recorder;

namespace {

// The journal is a static that outlives a single test, so the constructor empties it. Take returns
// the entries and leaves the journal empty, which means each expectation sees just the hooks since
// the previous Take or clear.
class LifecycleTest : public Vantle::Testing::EngineTest {
protected:
    LifecycleTest() { Journal().clear(); }
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
};

TEST_F(LifecycleTest, HooksOfOneFrameComeInEngineOrder) {
    auto* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>();
    // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on assigning "a" (GCC bug
    // 105329).
    r->label = 'a';
    Journal().clear();  // Awake and OnEnable ran with the label still default
    loop.Frame();       // 1/60 s: no fixed step yet
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    loop.Frame();  // 2/60 s > 0.02: one fixed step before Update
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ASlowFrameCatchesUpAtMostThreeStepsAndTheNextIsNotSlowerForIt) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->label = "a";
    GameLoop::Settings slow;
    slow.fixedFrameDelta = 0.25f;  // twelve steps and a half of time in each frame
    GameLoop slowLoop(slow);
    // Takes the whole journal on each call, so a count covers only the frames run since the last
    // call.
    auto fixedSteps = [&] {
        const auto journal = Take();
        return std::count(journal.begin(), journal.end(), "a.FixedUpdate");
    };
    // A frame of 0.25 s holds 0.25 / 0.02 = 12.5 steps, and the cap lets 3 of them run.
    slowLoop.Frame();
    EXPECT_EQ(fixedSteps(), 3);
    // The time beyond the cap is dropped, not carried into the next frame.
    slowLoop.Frame();
    EXPECT_EQ(fixedSteps(), 3);
    // Frames of 1/60 s run one step at most, as headless runs do.
    for (int frame = 0; frame < 30; ++frame) {
        loop.Frame();
        EXPECT_LE(fixedSteps(), 1);
    }
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndRunsOnce) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag stays active; the inactive parent alone keeps the recorder from waking.
    auto* child = GameObject::Create("child", &parent->transform());
    AddRecorder(child, "c");
    EXPECT_TRUE(Take().empty()) << "an object inactive in hierarchy is not awakened";

    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnFirstEnable"}));
    // A second round trip brings neither Awake nor OnFirstEnable again: those two belong to the
    // first activation.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabled) {
    auto* o = GameObject::Create("o");
    // Inactive before the recorder is added, which holds Awake back until SetEnabled(false) has
    // been called. Otherwise the component would be enabled at once and OnEnable would be
    // journaled.
    o->SetActive(false);
    auto* r = AddRecorder(o, "r");
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake"}));
    loop.Frame();
    EXPECT_TRUE(Take().empty()) << "no Start or Update while disabled";
    // Enabling makes up for what was held back, OnEnable and OnFirstEnable, but not Awake, which
    // has already run. Start then comes before the first fixed step of the frame.
    r->SetEnabled(true);
    loop.Frame();  // the second frame reaches 0.02 s: one fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable", "r.OnFirstEnable", "r.Start", "r.FixedUpdate",
                                                "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenTestFalse) {
    auto* o = GameObject::Create("o");
    auto* r = AddRecorder(o, "r");
    Ref<Recorder> ref = r;
    Ref<GameObject> objRef = o;
    // Drops the hooks of the creation, so that the last check sees only those of the destruction.
    Take();
    // Only marks the object: the references still test true and IsDestroying reports the state
    // until the frame has run. The recorder never had a frame before this, so even its Start is
    // left out.
    Destroy(o);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_TRUE(o->IsDestroying());
    loop.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
        << "a destroyed object gets no more Update in its last frame";
}

TEST_F(LifecycleTest, RefToAReusedSlotStaysFalse) {
    auto* a = GameObject::Create("a");
    Ref<GameObject> ref = a;
    DestroyImmediate(a);
    // New objects may take over the freed slot. The old reference must not come alive again and
    // point to one of them.
    for (int i = 0; i < 10; ++i) GameObject::Create("filler");
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, StructuralChangesDuringUpdateDoNotDisturbTheTraversal) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* ra = AddRecorder(a, "a");
    AddRecorder(b, "b");
    AddRecorder(c, "c");
    // Gets the three starts done first, so the frame under test holds only the changes made from
    // inside it.
    loop.Frame();
    Take();
    int spawned = 0;
    // Runs inside a's Update, while the pass is still going through the components. It captures
    // locals by reference, so they have to live as long as frames are run with it.
    ra->onUpdate = [&](Recorder&) {
        // The callback runs at every update of a, but the changes must be made just once.
        if (spawned++ > 0) return;
        AddRecorder(GameObject::Create("new"), "n");  // created now, updated from the next frame on
        // Must come before Destroy(c): as a child of c at that moment, b is destroyed along with
        // it.
        b->transform().SetParent(&c->transform());    // moved under c
        Destroy(c);                                   // c and b: no more hooks, gone at the frame's end
    };
    loop.Frame();
    std::vector<std::string> frame = Take();
    auto count = [&](const std::string& s) { return std::count(frame.begin(), frame.end(), s); };
    EXPECT_EQ(count("n.Awake"), 1);
    // Awake ran at once on creation, yet the new recorder is not picked up by the Update pass
    // already under way.
    EXPECT_EQ(count("n.Update"), 0);
    EXPECT_EQ(count("b.Update"), 0);
    EXPECT_EQ(count("c.Update"), 0);
    EXPECT_EQ(count("a.LateUpdate"), 1);
    EXPECT_EQ(count("c.OnDestroy"), 1);
    EXPECT_EQ(count("b.OnDestroy"), 1) << "b became c's child and went with it";
}

// Has Start and LateUpdate of its own, and the base's Update and FixedUpdate.
class Quiet : public Component {
    VANTLE_COMPONENT(Quiet)
protected:
    void Start() override { Journal().push_back("q.Start"); }
    void LateUpdate() override { Journal().push_back("q.LateUpdate"); }
};

// A pass keeps a list of the components that override its hook. Quiet overrides Start and
// LateUpdate, so it belongs in those lists but not in the one for Update.
TEST_F(LifecycleTest, PassesCallOnlyTheHooksComponentsHaveAndStartLateComers) {
    AddRecorder(GameObject::Create("a"), "a");
    auto* q = GameObject::Create("q")->AddComponent<Quiet>();
    AddRecorder(GameObject::Create("b"), "b");
    // Enough frames for every Start to be done, which is why the Start list is expected to be
    // empty below.
    loop.RunFrames(3);
    Take();
    const std::vector<Component*>& updated = SceneGraph::LiveComponents(ComponentPass::Update);
    EXPECT_EQ(std::count(updated.begin(), updated.end(), q), 0) << "its Update is the base one";
    // The two recorders; the LateUpdate list has three, as Quiet joins them there.
    EXPECT_EQ(updated.size(), 2u);
    EXPECT_EQ(SceneGraph::LiveComponents(ComponentPass::LateUpdate).size(), 3u);
    EXPECT_TRUE(SceneGraph::LiveComponents(ComponentPass::Start).empty());
    loop.Frame();
    // Each pass goes through all its components before the next begins, in the order they were
    // created. The fixed step is due here because 3 frames make 0.05 s, or two steps of 0.02 s,
    // and the fourth makes 0.067 s, enough for a third.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                "a.LateUpdate", "q.LateUpdate", "b.LateUpdate"}));

    // After every start is done: one added later, and one re-enabled (started once already).
    q->SetEnabled(false);
    // A whole frame with q disabled, so that enabling it again is a real return and not a change
    // undone within one frame.
    loop.Frame();
    q->SetEnabled(true);
    AddRecorder(GameObject::Create("c"), "c");
    Take();
    loop.Frame();
    std::vector<std::string> frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "q.Start"), 0);
    // An assertion that ends the test, since the comparison of positions below means nothing if
    // c.Start was not found.
    ASSERT_EQ(std::count(frame.begin(), frame.end(), "c.Start"), 1);
    EXPECT_LT(std::find(frame.begin(), frame.end(), "c.Start") - frame.begin(),
              std::find(frame.begin(), frame.end(), "c.Update") - frame.begin());
}

TEST_F(LifecycleTest, DeactivationDuringUpdateSkipsTheRestOfThatFrame) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* ra = AddRecorder(a, "a");
    AddRecorder(b, "b");
    loop.Frame();
    Take();
    // a was created first, so its Update comes before b's, and b is switched off while its own
    // call is still ahead in the same pass.
    ra->onUpdate = [&](Recorder&) { b->SetActive(false); };
    loop.Frame();
    std::vector<std::string> frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.OnDisable"), 1);
}

}  // namespace

/*
 * Checks how clips and animator controllers are read from JSON. Good documents are loaded and then
 * sampled or played on real objects, so the tests see the values at work and not only stored.
 * Malformed ones go through ErrorOf, and the message must hold both the file's path and the place
 * of the fault, written as a path of fields such as tracks[0].keys[1].time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using nlohmann::json;

namespace {

// The arguments after the text mean no callback, throw on bad syntax, and ignore comments. The
// last one lets the test documents carry // notes.
json Parse(const char* text) {
    return json::parse(text, nullptr, true, true);
}

// Only runtime_error is caught. The JSON library's own exceptions do not derive from it, so a
// syntax slip in a test document escapes and fails the test instead of passing for a reader's
// error.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // A read that wrongly succeeds yields this text, which holds none of the expected parts, so
    // the checks fail and print it.
    return "no error";
}

class AnimationJsonTest : public Vantle::Testing::EngineTest {};

TEST_F(AnimationJsonTest, ClipReadsTracksAndEvents) {
    AnimationClip clip = AnimationClip::FromJson(Parse(R"({
        "name": "Trampoline Default Animation Clip", "length": 2, "loop": true,  // comments are allowed
        "tracks": [ { "bone": "Board", "keys": [ { "time": 0, "rotation": [0, 0, 0] },
                                                 { "time": 2, "rotation": [40, 0, 0] } ] } ],
        "events": [ { "time": 1.5, "function": "B" }, { "time": 0.5, "function": "A" } ] })"),
                                                 "Animations/Trampoline.json");
    EXPECT_EQ(clip.Name(), "Trampoline Default Animation Clip");
    EXPECT_FLOAT_EQ(clip.Length(), 2);
    EXPECT_TRUE(clip.Looping());
    ASSERT_EQ(clip.Tracks().size(), 1u);
    // Time 1 is halfway between the keys at 0 and 2, so the turn about x is half of 40 degrees.
    // The comparison is by angle, within 0.05 degrees.
    EXPECT_LT(Quaternion::Angle(clip.Tracks()[0].Sample(1), Quaternion::Euler(20, 0, 0)), 0.05f);
    ASSERT_EQ(clip.Events().size(), 2u);
    // The document lists "B" at 1.5 before "A" at 0.5, so finding "A" first proves that the reader
    // sorts them.
    EXPECT_EQ(clip.Events()[0].functionName, "A") << "events are kept in time order";
}

TEST_F(AnimationJsonTest, PositionKeysMoveTheirBoneAndTracksWithoutThemLeaveItsPosition) {
    AnimationClip clip = AnimationClip::FromJson(Parse(R"({
        "name": "Get Up", "length": 1,
        "tracks": [ { "bone": "Hips", "positionKeys": [ { "time": 0, "position": [0, 0.2, 0] },
                                                        { "time": 1, "position": [0, 1, 0] } ] },
                    { "bone": "Hips/Leg", "keys": [ { "time": 0, "rotation": [90, 0, 0] } ] } ] })"),
                                                 "Animations/Get Up.anim");
    ASSERT_EQ(clip.Tracks().size(), 2u);
    // Halfway from 0.2 to 1 is 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(clip.Tracks()[0].SamplePosition(0.5f).y, 0.6f, 1e-5f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.name = "Get Up", .clip = std::make_shared<AnimationClip>(clip)});
    GameObject* root = GameObject::Create("Root");
    // The objects must mirror the bone paths in the clip: "Hips" is a child of the animator's
    // object, and "Hips/Leg" is a child of that.
    GameObject* hips = GameObject::Create("Hips", &root->transform());
    GameObject* leg = GameObject::Create("Leg", &hips->transform());
    // The leg starts away from the origin, since a track that wrongly wrote a zero position could
    // not be noticed on a bone already at zero.
    leg->transform().SetLocalPosition({0.1f, -0.4f, 0});
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Update(0.25f);
    // A quarter of the way through the clip the height is 0.2 + 0.25 * 0.8 = 0.4.
    EXPECT_NEAR(hips->transform().LocalPosition().y, 0.4f, 1e-5f);
    EXPECT_NEAR(leg->transform().LocalPosition().x, 0.1f, 1e-6f) << "a rotation track keeps the position";
    EXPECT_NEAR(leg->transform().LocalPosition().y, -0.4f, 1e-6f);
}

TEST_F(AnimationJsonTest, MalformedClipNamesFileAndField) {
    // Each document has one fault, so the expected text can only come from the check it is meant
    // for. Indexes in the field paths count from 0. A number in quotes is not taken as a number,
    // nor 1 as true, and a key at time 2 is refused because the clip is only 1 long.
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"name": "A"})", R"(field "length": missing)"},
        {R"({"name": "", "length": 1})", R"(field "name": must not be empty)"},
        {R"({"name": "A", "length": "1"})", R"(field "length": expected a number, found string "1")"},
        {R"({"name": "A", "length": 1, "loop": 1})", R"(field "loop": expected true or false)"},
        {R"({"name": "A", "length": 1, "tracks": [{"bone": "B", "keys": []}]})", R"(field "tracks[0].keys")"},
        {R"({"name": "A", "length": 1, "tracks": [{"bone": "B", "keys": [{"time": 2, "rotation": [0, 0, 0]}]}]})",
         R"(field "tracks[0].keys[0].time": time 2)"},
        {R"({"name": "A", "length": 1, "tracks": [{"bone": "B", "keys": [{"time": 0.5, "rotation": [0, 0, 0]},
            {"time": 0.2, "rotation": [0, 0, 0]}]}]})",
         R"(field "tracks[0].keys[1].time": keys must be in time order)"},
        {R"({"name": "A", "length": 1, "tracks": [{"bone": "B", "keys": [{"time": 0, "rotation": [0, 0]}]}]})",
         R"(field "tracks[0].keys[0].rotation": expected 3 Euler angles)"},
        {R"({"name": "A", "length": 1, "events": [{"time": 0.5, "function": 3}]})",
         R"(field "events[0].function": expected a string)"},
        {R"([1, 2])", R"(expected an object, found a list)"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf([&] { AnimationClip::FromJson(Parse(c.text), "Animations/Bad.json"); });
        EXPECT_NE(error.find("Animations/Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST_F(AnimationJsonTest, ControllerRunsAsWritten) {
    // This clip is not in the document. The controller names it by path, and the lookup passed to
    // FromJson supplies it, while the "Shoot" state writes its clip inline.
    auto idle = std::make_shared<AnimationClip>();
    idle->SetName("Hands Idle");
    idle->SetLength(1);
    // "Shoot" is listed first but the default is "Idle", so a reader that simply started in the
    // first state would be caught.
    auto controller = AnimatorController::FromJson(Parse(R"({
        "parameters": [ { "name": "Shoot", "type": "trigger" }, { "name": "Run", "type": "bool", "default": true } ],
        "defaultState": "Idle",
        "states": [
          { "name": "Shoot", "clip": { "name": "Hands Shoot", "length": 0.3 },
            "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
          { "name": "Idle", "clip": "Hands/Idle" } ],
        "anyStateTransitions": [ { "to": "Shoot", "conditions": [ { "parameter": "Shoot", "mode": "trigger" } ] } ]
    })"),
                                                   "Animators/Hands.json", [&](const std::string& path) {
                                                       // The lookup answers with null for a path it does
                                                       // not know, which the reader reports as an error
                                                       // when a state asks for that clip.
                                                       return path == "Hands/Idle" ? idle : nullptr;
                                                   });
    auto* animator = GameObject::Create("Hands")->AddComponent<Animator>();
    animator->SetController(controller);
    // No Update has run yet, so setting the controller must itself enter the default state.
    EXPECT_EQ(animator->GetCurrentClipName(0), "Hands Idle");
    EXPECT_TRUE(animator->GetBool("Run")) << "the default value";
    animator->SetTrigger("Shoot");
    // A very short step is enough: the transition from any state waits only for the trigger, not
    // for the idle clip to end.
    animator->Update(0.01f);
    EXPECT_EQ(animator->GetCurrentClipName(0), "Hands Shoot");
    // An exitTime of 1 means one full length of the clip, not one second. "Hands Shoot" lasts 0.3
    // s, so 0.35 s more carries it past the end and back to "Idle". Counted in seconds, 0.36 s in
    // all would be too early to leave.
    animator->Update(0.35f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimationJsonTest, MalformedControllerNamesFileAndField) {
    // One float and one trigger, shared by the cases that set a condition against the wrong type
    // of parameter, an unknown mode or a missing name.
    const char* params =
        R"("parameters": [ { "name": "Speed", "type": "float" }, { "name": "Hit", "type": "trigger" } ])";
    struct Case {
        // The text is an owned string because some cases are joined from pieces. A plain pointer
        // would be left dangling once the joined temporary was gone.
        std::string text;
        const char* field;
    } cases[] = {
        // '{' is a char below, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "{" + a
        // temporary string (GCC bug 105651).
        {R"({"states": []})", R"(field "states": a controller needs at least one state)"},
        {R"({"parameters": [{"name": "X", "type": "int"}], "states": [{"name": "A"}]})",
         R"(field "parameters[0].type": unknown parameter type "int")"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "Nowhere"}]}]})",
         R"(field "states[0].transitions[0]": transition to unknown state 'Nowhere')"},
        {'{' + std::string(params) +
             R"(, "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Hit", "mode": "greater", "value": 1}]}]}]})",
         R"(field "states[0].transitions[0]": condition on 'Hit' needs a float parameter, but it is a trigger)"},
        {'{' + std::string(params) +
             R"(, "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Speed", "mode": "above"}]}]}]})",
         R"(field "states[0].transitions[0].conditions[0].mode": unknown condition mode "above")"},
        {'{' + std::string(params) +
             R"(, "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Gone", "mode": "trigger"}]}]}]})",
         R"(names no parameter 'Gone')"},
        {R"({"states": [{"name": "A", "clip": "Enemies/Walk"}]})",
         R"(field "states[0].clip": no clip at "Enemies/Walk")"},
        {R"({"states": [{"name": "A", "clip": {"name": "Walk"}}]})",
         R"(field "states[0].clip.length": missing)"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         R"(field "states[1]": state 'A' is declared twice)"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", R"(field "defaultState": default state 'B')"},
        // A misspelt field was ignored without a word.
        {R"({"states": [{"name": "A", "sped": 2}]})", R"(field "states[0].sped": unknown key)"},
        {R"({"states": [{"name": "A"}], "defaultstate": "A"})", R"(field "defaultstate": unknown key)"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exit": 1}]}]})",
         R"(field "states[0].transitions[0].exit": unknown key)"},
    };
    // This lookup never finds a clip, which is what makes the "Enemies/Walk" case fail. The return
    // type is spelled out so that the empty pointer has the type the reader expects.
    auto none = [](const std::string&) { return std::shared_ptr<const AnimationClip>(); };
    for (const Case& c : cases) {
        // The document is parsed inside the callback, and the reader gets a path that appears in
        // none of the documents, so finding it in the message shows that the reader put it there.
        std::string error =
            ErrorOf([&] { AnimatorController::FromJson(Parse(c.text.c_str()), "Animators/Bad.json", none); });
        EXPECT_NE(error.find("Animators/Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

}  // namespace

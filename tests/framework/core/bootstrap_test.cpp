/*
 * Checks how the framework starts: launch methods are put in order by their declared dependencies,
 * run a single time, and manager components are hung under a holder object that outlives scene
 * loads. The ordering is tested as a plain function on lists, the rest through the static state of
 * TolvarCore, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts;

namespace {

class BootstrapTest : public Vantle::Testing::FrameworkTest {};

std::vector<std::string> Names(const std::vector<LaunchMethod>& m) {
    std::vector<std::string> out;
    for (const auto& x : m) out.push_back(x.className);
    return out;
}

TEST_F(BootstrapTest, OrderingMovesDependenciesFirstAndIgnoresUnknownClasses) {
    auto noop = [] {};
    std::vector<LaunchMethod> declared = {
        {"A", {"C", "Missing"}, noop}, {"B", {}, noop}, {"C", {}, noop}, {"D", {"Missing"}, noop}};
    // C and A trade places and B stays second. Inserting C just before A would give C, A, B, D
    // instead, so the exact order matters here, not only that C precedes A.
    EXPECT_EQ(Names(OrderLaunchMethods(declared)), (std::vector<std::string>{"C", "B", "A", "D"}));
}

TEST_F(BootstrapTest, ReciprocalDependencyIsReportedAndBothRunInTheirOrder) {
    auto noop = [] {};
    Vantle::Base::Log::StartCapture();
    auto ordered = OrderLaunchMethods({{"X", {"Y"}, noop}, {"Y", {"X"}, noop}, {"Z", {}, noop}});
    auto lines = Vantle::Base::Log::StopCapture();
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"X", "Y", "Z"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Reciprocal Interdependence between X and Y");
}

TEST_F(BootstrapTest, InitializeRunsEachLaunchMethodOnceAndStopsAtAFailure) {
    std::vector<std::string> ran;
    // The name is captured by value because the parameter is gone once run returns; the list is
    // shared by reference.
    auto run = [&](std::string n) { return [&ran, n] { ran.push_back(n); }; };
    std::vector<LaunchMethod> declared = {{"First", {}, run("First")},
                                          {"Boom", {"First"}, [] { throw std::runtime_error("boom"); }},
                                          {"Last", {"Boom"}, run("Last")}};
    EXPECT_THROW(TolvarCore::Initialize(declared), std::runtime_error);
    // The exception leaves Initialize at Boom, so Last is not reached.
    EXPECT_EQ(ran, (std::vector<std::string>{"First"}));
    TolvarCore::Initialize(declared);  // a second call does nothing
    EXPECT_EQ(ran.size(), 1u);
}

struct PubSubManagerBehaviourProbe : Vantle::Engine::Component {
    VANTLE_COMPONENT(PubSubManagerBehaviourProbe)
};

TEST_F(BootstrapTest, ManagerBehavioursLiveUnderTheHolderAcrossSceneLoads) {
    EXPECT_EQ(TolvarCore::SpacedTypeName("PubSubManagerBehaviour"), "Pub Sub Manager Behaviour");
    // Every capital after the first gets a space before it, so an abbreviation is split into
    // letters too.
    EXPECT_EQ(TolvarCore::SpacedTypeName("GameUI"), "Game U I");
    TolvarCore::Initialize({});
    auto* probe = TolvarCore::InitializeManagerBehaviour<PubSubManagerBehaviourProbe>();
    EXPECT_EQ(probe->gameObject().Name(), "Pub Sub Manager Behaviour Probe");
    EXPECT_EQ(probe->transform().Parent()->gameObject().Name(), "Systems Managers Behaviours");
    Vantle::Engine::SceneManager::SetBuildList({{"Empty", [](Vantle::Engine::Scene&) {}}});
    // The reference is tested after the loads, when the raw pointer could be dangling.
    Vantle::Engine::Ref<PubSubManagerBehaviourProbe> ref = probe;
    Vantle::Engine::SceneManager::LoadScene(0);
    Vantle::Engine::SceneManager::LoadScene(0);
    EXPECT_TRUE(ref);
}

}  // namespace

/*
 * Checks the event hub, where the event's type selects who is called. Listeners either take the
 * event record or take nothing, and Publish runs the first kind before the second. Handlers made
 * from an object and a method can be removed by building an equal one. Sequences are a separate
 * path: they wait for an event and end on a frame check, so that test has to drive the loop.
 */
#include <gtest/gtest.h>

#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts::Systems::PubSubSystem;

namespace {

struct LevelSetEvent {
    int Level = 0;
};
struct StoreInitializedEvent {};

struct Listener {
    std::vector<std::string>* log;
    void OnLevel(const LevelSetEvent& e) { log->push_back("level " + std::to_string(e.Level)); }
    void OnAny() { log->push_back("any"); }
};

class PubSubManagerTest : public Vantle::Testing::FrameworkTest {
protected:
    // Declared before the listener, which keeps its address, so it is built earlier and destroyed
    // later.
    std::vector<std::string> log;
    Listener listener{&log};
    // Builds a new handler on each call; removal works because handlers compare by object and
    // method, not by identity.
    ParameterizedAction<LevelSetEvent>::HandlerType OnLevel() {
        return ParameterizedAction<LevelSetEvent>::HandlerType::Method(&listener, &Listener::OnLevel);
    }
    Action::HandlerType OnAny() { return Action::HandlerType::Method(&listener, &Listener::OnAny); }
};

TEST_F(PubSubManagerTest, RecordListenersRunBeforeParameterlessOnesInRegistrationOrder) {
    PubSubManager::RegisterListener<LevelSetEvent>(OnAny());
    PubSubManager::RegisterListener<LevelSetEvent>(OnLevel());
    PubSubManager::RegisterListener<LevelSetEvent>([this](const LevelSetEvent&) { log.push_back("second"); });
    PubSubManager::Publish(LevelSetEvent{7});
    // The parameterless listener was registered first and still runs last; within the record
    // listeners, registration order decides.
    EXPECT_EQ(log, (std::vector<std::string>{"level 7", "second", "any"}));
    PubSubManager::Publish(StoreInitializedEvent{});  // no listener: nothing happens
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PubSubManagerTest, RemovalMatchesObjectAndOperationAndDropsEmptyEntries) {
    PubSubManager::RegisterListener<LevelSetEvent>(OnLevel());
    PubSubManager::RegisterListener<LevelSetEvent>(OnLevel());
    PubSubManager::Publish(LevelSetEvent{1});
    EXPECT_EQ(log.size(), 2u) << "registered twice, runs twice";
    // One call removes one of the two equal registrations, so the next publish logs a single line.
    PubSubManager::UnregisterListener<LevelSetEvent>(OnLevel());  // a fresh handler for the same pair
    log.clear();
    PubSubManager::Publish(LevelSetEvent{1});
    EXPECT_EQ(log.size(), 1u);
    PubSubManager::UnregisterListener<LevelSetEvent>(OnLevel());
    // Taking out the last listener drops the whole entry for the event type, and registering
    // afterwards creates it anew.
    EXPECT_FALSE(PubSubManager::HasParameterizedListeners<LevelSetEvent>());
    PubSubManager::UnregisterListener<LevelSetEvent>(OnLevel());  // nothing registered: no change
    PubSubManager::RegisterListener<LevelSetEvent>(OnLevel());
    EXPECT_TRUE(PubSubManager::HasParameterizedListeners<LevelSetEvent>());
}

// Removes itself from inside its own call, which changes the listener list while Publish is going
// through it.
struct SelfRemover {
    std::vector<std::string>* log;
    void OnReady() {
        log->push_back("ready");
        PubSubManager::UnregisterListener<StoreInitializedEvent>(
            Action::HandlerType::Method(this, &SelfRemover::OnReady));
    }
};

TEST_F(PubSubManagerTest, AHandlerThatUnregistersItselfLetsTheOthersRunAndIsNotCalledAgain) {
    SelfRemover remover{&log};
    PubSubManager::RegisterListener<StoreInitializedEvent>(
        Action::HandlerType::Method(&remover, &SelfRemover::OnReady));
    PubSubManager::RegisterListener<StoreInitializedEvent>([this] { log.push_back("other"); });
    PubSubManager::Publish(StoreInitializedEvent{});
    PubSubManager::Publish(StoreInitializedEvent{});
    // The first publish gives "ready" and "other", the second just "other": the removal neither
    // skips the next listener nor is delayed past the current publish.
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "other", "other"}));
}

TEST_F(PubSubManagerTest, AThrowingListenerStopsThePublish) {
    // Has to be registered first, so that the record listener and the parameterless one are both
    // still to come when it throws.
    PubSubManager::RegisterListener<LevelSetEvent>(
        [](const LevelSetEvent&) { throw std::runtime_error("x"); });
    PubSubManager::RegisterListener<LevelSetEvent>(OnLevel());
    PubSubManager::RegisterListener<LevelSetEvent>(OnAny());
    EXPECT_THROW(PubSubManager::Publish(LevelSetEvent{}), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(PubSubManagerTest, SequencesWaitingForAnEventEndOnTheFrameCheckAfterItIsPublished) {
    Tolvar::Scripts::TolvarCore::Initialize({{"PubSubManager", {}, &PubSubManager::Initialize}});
    // Two waiting sequences show that one publish releases all that wait for the event, not just
    // the first.
    auto first = PubSubManager::RegisterSequenceListener<StoreInitializedEvent>();
    auto second = PubSubManager::RegisterSequenceListener<StoreInitializedEvent>();
    // A frame without the event must leave them waiting; otherwise their end below would prove
    // nothing.
    loop.Frame();
    EXPECT_TRUE(first.IsRunning());
    PubSubManager::PublishSequenceEvent<StoreInitializedEvent>();
    EXPECT_TRUE(first.IsRunning()) << "released at the next frame check, not at once";
    loop.Frame();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
}

}  // namespace

/*
 * Checks how a Delegate adds, removes and calls handlers. Handlers match by what they refer to,
 * such as an object with its method, so a newly made one can remove an earlier one. The handlers
 * write to a log, which shows who ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/delegate.h"

using Vantle::Engine::Delegate;

namespace {

// The log is borrowed and shared between counters, so it must outlive them.
struct Counter {
    std::vector<std::string>* log;
    std::string name;
    void Hit(int v) { log->push_back(name + std::to_string(v)); }
};

using IntDelegate = Delegate<void(int)>;

TEST(DelegateTest, RemovalMatchesTargetAndOperationMostRecentFirst) {
    std::vector<std::string> log;
    Counter a{&log, "a"}, b{&log, "b"};
    IntDelegate d;
    d += IntDelegate::HandlerType::Method(&a, &Counter::Hit);
    d += IntDelegate::HandlerType::Method(&b, &Counter::Hit);
    d += IntDelegate::HandlerType::Method(&a, &Counter::Hit);
    d -= IntDelegate::HandlerType::Method(&a, &Counter::Hit);  // a fresh handler for the same pair
    d(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"})) << "the last a went, the first stayed";
    d -= IntDelegate::HandlerType::Method(&b, &Counter::Hit);
    d -= IntDelegate::HandlerType::Method(&b, &Counter::Hit);  // absent: no change
    EXPECT_EQ(d.Count(), 1u);
}

TEST(DelegateTest, InvocationRunsOverTheListAsItWasWhenItBegan) {
    std::vector<std::string> log;
    IntDelegate d;
    IntDelegate::HandlerType second = [&](int) { log.push_back("second"); };
    IntDelegate::HandlerType late = [&](int) { log.push_back("late"); };
    d += [&](int) {
        log.push_back("first");
        d -= second;  // removed during the call: still called this time
        d += late;    // added during the call: not called this time
    };
    d += second;
    d(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    // This call adds late once more, but again too late to be called, so the log holds it once.
    d(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

void Free(int) {}

TEST(DelegateTest, DoNothingStartAndFunctionIdentity) {
    IntDelegate d = IntDelegate::DoNothing();
    d(3);  // raised without a test for absence
    d += &Free;
    d -= &Free;
    // DoNothing itself counts as one handler, so removing Free leaves 1, not 0.
    EXPECT_EQ(d.Count(), 1u);
}

}  // namespace

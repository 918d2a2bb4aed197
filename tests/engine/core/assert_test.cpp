/*
 * Checks the assert macro in the form the build gives it: a failed condition ends the process with
 * a message, or the condition is not evaluated.
 */
#include "base/assert.h"

#include <gtest/gtest.h>

namespace {

#if !defined(NDEBUG) || defined(VANTLE_ENABLE_ASSERT)
TEST(AssertDeathTest, AFailedAssertNamesItsConditionFileAndLine) {
    int live = 0;
    EXPECT_DEATH(VANTLE_ASSERT(live == 1), "Assertion failed: live == 1 \\(.*assert_test.cpp:[0-9]+\\)");
    VANTLE_ASSERT(live == 0);  // a holding assert does nothing
}
#else
TEST(AssertTest, ReleaseBuildsDoNotEvaluateTheCondition) {
    int evaluated = 0;
    VANTLE_ASSERT(++evaluated > 100);
    EXPECT_EQ(evaluated, 0);
}
#endif

}  // namespace

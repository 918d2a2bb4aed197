#pragma once
// Invariants asserted where they are assumed: `VANTLE_ASSERT(condition)` stops the program naming the
// condition, the file and the line when it does not hold. On in debug builds and wherever
// VANTLE_ENABLE_ASSERT is defined (the asan preset); in release builds the condition is not even
// evaluated.

namespace Vantle::Base {

/// Writes "Assertion failed: CONDITION (FILE:LINE)" to the log and the error stream, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

}  // namespace Vantle::Base

#if !defined(NDEBUG) || defined(VANTLE_ENABLE_ASSERT)
#define VANTLE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::Vantle::Base::AssertFailed(#condition, __FILE__, __LINE__))
#else
#define VANTLE_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

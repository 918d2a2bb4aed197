/*
 * Joins the failed condition and its place into one line, logs it, repeats it on stderr and then
 * ends the process with abort.
 */
#include "base/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/log.h"

namespace Vantle::Base {

void AssertFailed(const char* condition, const char* file, int line) {
    const std::string message =
        std::string("Assertion failed: ") + condition + " (" + file + ":" + std::to_string(line) + ")";
    Log::Error(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

}  // namespace Vantle::Base

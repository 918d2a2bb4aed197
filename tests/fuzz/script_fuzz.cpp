// Fuzz target: a script of any text. A bad line is an error naming the line; nothing else escapes.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Vantle::App::ScriptRunner::Parse(std::string(reinterpret_cast<const char*>(data), size),
                                         "fuzz.script");
    } catch (const std::runtime_error&) {
    }
    return 0;
}

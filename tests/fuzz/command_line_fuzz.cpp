// Fuzz target: a command line of any words (one a line). Parsing gives options or an exit code with
// a message; nothing escapes.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> words{"vantle"};
    for (std::string w; words.size() < 32 && std::getline(in, w);) words.push_back(w);
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    (void)Vantle::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return 0;
}

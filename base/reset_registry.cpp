#include "base/reset_registry.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantle::Base {
namespace {

std::vector<std::pair<std::string, void (*)()>>& Entries() {
    // Made on first use: facades join while the program's statics start, in no order we choose.
    static std::vector<std::pair<std::string, void (*)()>> entries;
    return entries;
}

}  // namespace

bool ResetRegistry::Join(std::string_view name, void (*reset)()) {
    for (auto& [joined, fn] : Entries())
        if (joined == name) {
            fn = reset;
            return true;
        }
    Entries().emplace_back(std::string(name), reset);
    return true;
}

void ResetRegistry::ResetAll() {
    // A copy: a reset may not join or leave, but nothing then disturbs the walk if one does.
    const auto entries = Entries();
    for (const auto& entry : entries) entry.second();
}

int ResetRegistry::Count() {
    return static_cast<int>(Entries().size());
}

}  // namespace Vantle::Base

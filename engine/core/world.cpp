#include "engine/core/world.h"

#include <cstdio>
#include <cstdlib>

namespace Vantle::Engine {

World::World() : previous(current) {
    current = this;
}

World::~World() {
    // Teardown may touch a part not made yet (an OnDestroy that kills its tweens); such a part is
    // made then and torn down in the next pass, until a pass finds nothing new.
    std::array<bool, static_cast<std::size_t>(WorldPart::Count)> tornDown{};
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i] && !tornDown[i]) {
                tornDown[i] = true;
                parts[i]->Teardown();
                again = true;
            }
    }
    for (auto& part : parts) part.reset();
    if (current != this) {
        std::fputs("Engine worlds must end in the reverse order of their making\n", stderr);
        std::abort();
    }
    current = previous;
}

World& World::Default() {
    // Never freed: the process's last moments may still reach a system, and the order in which
    // statics end is not ours to choose.
    static World* world = [] {
        auto* w = new World;
        current = w->previous;  // the default world stands under every other and is no scope
        w->previous = nullptr;
        return w;
    }();
    return *world;
}

}  // namespace Vantle::Engine

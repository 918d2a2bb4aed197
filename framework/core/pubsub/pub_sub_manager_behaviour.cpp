#include "framework/core/pubsub/pub_sub_manager_behaviour.h"

namespace Tolvar::Scripts::Systems::PubSubSystem {

int PubSubManagerBehaviour::WaitingCount(std::type_index type) const {
    auto it = events.find(type);
    return it == events.end() ? 0 : it->second;
}

Vantle::Engine::SequenceHandle PubSubManagerBehaviour::Register(std::type_index type) {
    ++events[type];
    return StartSequence(WaitFor(type));
}

Vantle::Engine::Sequence PubSubManagerBehaviour::WaitFor(std::type_index type) {
    // Checked at the start and then once per frame; a publish sets the count to 0 for all waiters.
    while (true) {
        auto it = events.find(type);
        if (it != events.end() && it->second <= 0) co_return;
        co_await Vantle::Engine::NextFrame();
    }
}

}  // namespace Tolvar::Scripts::Systems::PubSubSystem

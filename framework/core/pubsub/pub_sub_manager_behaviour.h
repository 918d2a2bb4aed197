#pragma once
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::PubSubSystem {

/// Lets timed sequences wait until an event type is published. Lives under the framework holder.
class PubSubManagerBehaviour : public Vantle::Engine::Component {
    VANTLE_COMPONENT(PubSubManagerBehaviour)
public:
    /// Counts one more waiter for `T` and starts a sequence that ends at the first frame check after
    /// the next `PublishEvent<T>`; the returned handle is what callers wait on.
    template <typename T>
    Vantle::Engine::SequenceHandle RegisterListener() {
        return Register(typeid(T));
    }
    /// Releases every waiter of `T` (sets its count to 0).
    template <typename T>
    void PublishEvent() {
        if (auto it = events.find(typeid(T)); it != events.end()) it->second = 0;
    }
    /// Waiters counted for `type` (tests).
    int WaitingCount(std::type_index type) const;

private:
    Vantle::Engine::SequenceHandle Register(std::type_index type);
    Vantle::Engine::Sequence WaitFor(std::type_index type);

    std::unordered_map<std::type_index, int> events;
};

}  // namespace Tolvar::Scripts::Systems::PubSubSystem

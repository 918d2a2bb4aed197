#pragma once
#include <any>
#include <typeindex>
#include <unordered_map>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/sequence/sequence.h"
#include "framework/core/pubsub/pub_sub_manager_behaviour.h"

namespace Tolvar::Scripts::Systems::PubSubSystem {

/// A listener that receives the published record.
template <typename T>
using ParameterizedAction = Vantle::Engine::Delegate<void(const T&)>;
/// A listener that only learns that an event of its type happened.
using Action = Vantle::Engine::Delegate<void()>;

/// The framework's typed publish/subscribe bus. An event is identified by its record type alone;
/// every listener of exactly that type is called at once, on the publisher's thread.
class PubSubManager {
public:
    /// Adds a listener that receives the record; it runs after those registered before it.
    template <typename T>
    static void RegisterListener(typename ParameterizedAction<T>::HandlerType action) {
        Entry<ParameterizedAction<T>>(parameterized, typeid(T)) += std::move(action);
    }
    /// Adds a listener without the record.
    template <typename T>
    static void RegisterListener(Action::HandlerType action) {
        Entry<Action>(parameterless, typeid(T)) += std::move(action);
    }
    /// Removes the most recently added listener equal to `action` (same object and operation).
    template <typename T>
    static void UnregisterListener(const typename ParameterizedAction<T>::HandlerType& action) {
        Remove<ParameterizedAction<T>>(parameterized, typeid(T), action);
    }
    template <typename T>
    static void UnregisterListener(const Action::HandlerType& action) {
        Remove<Action>(parameterless, typeid(T), action);
    }

    /// Delivers `event` to the listeners of `T`: first those that take the record, then the others,
    /// each group over the list as it stood when that group began.
    template <typename T>
    static void Publish(const T& event) {
        if (auto* d = Find<ParameterizedAction<T>>(parameterized, typeid(T))) {
            ParameterizedAction<T> snapshot = *d;  // listeners may change the map while they run
            snapshot(event);
        }
        if (auto* d = Find<Action>(parameterless, typeid(T))) {
            Action snapshot = *d;
            snapshot();
        }
    }

    /// A handle that a timed sequence can `co_await`; it ends after the next `PublishSequenceEvent<T>`.
    template <typename T>
    static Vantle::Engine::SequenceHandle RegisterSequenceListener() {
        return sequencesManager.Get()->template RegisterListener<T>();
    }
    /// Releases every sequence waiting for `T`.
    template <typename T>
    static void PublishSequenceEvent() {
        if (sequencesManager) sequencesManager.Get()->template PublishEvent<T>();
    }

    /// Launch method: creates the `PubSubManagerBehaviour`.
    static void Initialize();
    /// Whether any listener of the kind is registered for `T` (tests and diagnostics).
    template <typename T>
    static bool HasParameterizedListeners() {
        return parameterized.contains(typeid(T));
    }
    template <typename T>
    static bool HasParameterlessListeners() {
        return parameterless.contains(typeid(T));
    }
    /// Drops every listener and the behaviour (shutdown and tests).
    static void Reset();

private:
    using Map = std::unordered_map<std::type_index, std::any>;

    template <typename D>
    static D* Find(Map& map, std::type_index type) {
        auto it = map.find(type);
        return it == map.end() ? nullptr : std::any_cast<D>(&it->second);
    }
    template <typename D>
    static D& Entry(Map& map, std::type_index type) {
        auto it = map.find(type);
        if (it == map.end()) it = map.emplace(type, D{}).first;
        return *std::any_cast<D>(&it->second);
    }
    template <typename D, typename H>
    static void Remove(Map& map, std::type_index type, const H& action) {
        D* d = Find<D>(map, type);
        if (!d) return;
        *d -= action;
        if (d->Empty()) map.erase(type);  // a key stays only while a listener is registered
    }
    static inline Map parameterized;
    static inline Map parameterless;
    static inline Vantle::Engine::Ref<PubSubManagerBehaviour> sequencesManager;
    // Joined here rather than in the source file: code that only includes this header (an inline
    // listener registration) changes the state, and a binary may then link none of the source.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("PubSubManager", &PubSubManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::PubSubSystem

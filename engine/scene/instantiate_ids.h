#pragma once
// While a template is copied, every object of the source tree has a new id issued before any copy
// is made, so that a reference copied into the copy can be remapped at once: a reference inside the
// template points into the copy, and a reference to anything outside the template keeps its target.
#include <unordered_map>

#include "engine/scene/object.h"

namespace Vantle::Engine {

class InstantiateIds {
public:
    /// Starts a copy; a copy already in progress (a nested one) is kept aside until this one ends.
    InstantiateIds();
    ~InstantiateIds();
    InstantiateIds(const InstantiateIds&) = delete;
    InstantiateIds& operator=(const InstantiateIds&) = delete;

    /// Issues the copy's id of `source`, to be taken by the copy constructor of its copy.
    void Reserve(ObjectId source);
    /// Releases reserved ids that no copy took (a copy that failed half-way).
    void ReleaseUnbound();

    /// The copy's id for `source`, or `source` itself when it is outside the copied tree.
    static ObjectId Remap(ObjectId source);
    /// True while a copy is being made.
    static bool Active() { return current != nullptr; }

private:
    friend class Object;
    /// The id reserved for the copy of `source`, or none.
    static ObjectId Reserved(ObjectId source);

    struct Entry {
        ObjectId source, copy;
        bool bound = false;
    };
    std::unordered_map<std::uint32_t, Entry> map;
    InstantiateIds* previous;
    static inline InstantiateIds* current = nullptr;
};

}  // namespace Vantle::Engine

#pragma once
// Identity of everything that can be destroyed: objects and components. Each gets a generational id
// from one registry (a slot index plus a generation that grows when the slot is freed), so that a
// reference to something destroyed can be told apart from a live one (as Box2D's ids do).
#include <cstdint>
#include <vector>

#include "engine/core/object_id.h"

namespace Vantle::Engine {

class Object;

/// The table from ids to live objects. Main thread only.
class ObjectRegistry {
public:
    /// The live object of `id`, or null once it has been destroyed (or was never issued).
    static Object* Find(ObjectId id) {
        auto& s = Slots();
        if (id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// How many objects and components are alive.
    static std::size_t LiveCount() { return liveCount; }

private:
    friend class Object;
    friend class InstantiateIds;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static ObjectId Issue(Object* object);
    /// Issues an id whose object is bound later (the ids of a copy are issued before it is made).
    static ObjectId Reserve() { return Issue(nullptr); }
    static void Bind(ObjectId id, Object* object) { Slots()[id.index].object = object; }
    static void Release(ObjectId id);
    static inline std::vector<std::uint32_t> freeList;
    static inline std::size_t liveCount = 0;
};

/// Base of `GameObject` and `Component`: carries the id. A copy gets an id of its own.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }  // identity is never assigned
    virtual ~Object();

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

}  // namespace Vantle::Engine

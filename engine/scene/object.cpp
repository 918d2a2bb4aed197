/*
 * Issues and recycles the slots behind object ids: construction takes a slot or binds one reserved
 * for a template copy, and destruction frees it.
 */
#include "engine/scene/object.h"

#include "engine/scene/instantiate_ids.h"

namespace Vantle::Engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used, so the zero id means none
    return slots;
}

ObjectId ObjectRegistry::Issue(Object* object) {
    auto& s = Slots();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.emplace_back();
    }
    s[index].object = object;
    ++liveCount;
    return {index, s[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    auto& s = Slots();
    if (id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    // Retires the old ids: once {5, 1} is released, slot 5 has generation 2, so {5, 1} finds null
    // and releasing it again returns early.
    ++s[id.index].generation;
    if (s[id.index].generation == 0) s[id.index].generation = 1;  // never issue the "none" generation
    freeList.push_back(id.index);
    --liveCount;
}

Object::Object() : id(ObjectRegistry::Issue(this)) {}

Object::Object(const Object& source) : id(InstantiateIds::Reserved(source.id)) {
    // None means that no copy is active or that this source has no unused reservation.
    if (id.IsNone()) {
        id = ObjectRegistry::Issue(this);
    } else {
        ObjectRegistry::Bind(id, this);
    }
}
Object::~Object() {
    ObjectRegistry::Release(id);
}

}  // namespace Vantle::Engine

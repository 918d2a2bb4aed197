/*
 * Keeps a stack of id maps for the copies in progress: Reserve fills the newest map, the copy
 * constructor of Object takes each id once, and Remap translates references meanwhile.
 */
#include "engine/scene/instantiate_ids.h"

namespace Vantle::Engine {

InstantiateIds::InstantiateIds() : previous(current) {
    current = this;
}

InstantiateIds::~InstantiateIds() {
    ReleaseUnbound();
    current = previous;
}

void InstantiateIds::Reserve(ObjectId source) {
    map[source.index] = {source, ObjectRegistry::Reserve(), false};
}

void InstantiateIds::ReleaseUnbound() {
    for (auto& [index, entry] : map) {
        if (!entry.bound && !entry.copy.IsNone()) {
            ObjectRegistry::Release(entry.copy);
            entry.copy = {};
        }
    }
}

ObjectId InstantiateIds::Reserved(ObjectId source) {
    if (!current) return {};
    auto it = current->map.find(source.index);
    // Comparing the full id rejects a reused slot; an id already taken yields none, so a second
    // copy gets a fresh one.
    if (it == current->map.end() || it->second.source != source || it->second.bound) return {};
    it->second.bound = true;
    return it->second.copy;
}

ObjectId InstantiateIds::Remap(ObjectId source) {
    if (!current) return source;
    auto it = current->map.find(source.index);
    if (it == current->map.end() || it->second.source != source) return source;
    return it->second.copy;
}

}  // namespace Vantle::Engine

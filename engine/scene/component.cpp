/*
 * Gives components their default behaviour: per-frame hooks that opt out of their own pass, an
 * enabled switch whose effects `SceneGraph` works out, and sequences started and stopped under the
 * component's `Id()`. Name, tag and transform come from the owner, so reading them needs an
 * attached component.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

// Owner, lifecycle flags and idle passes keep their defaults, so a copy starts unattached and not
// awakened.
Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

Component::~Component() {
    Sequences::StopOwner(Id());
}

void Component::Update() {
    LeavePass(ComponentPass::Update);
}
void Component::LateUpdate() {
    LeavePass(ComponentPass::LateUpdate);
}
void Component::FixedUpdate() {
    LeavePass(ComponentPass::FixedUpdate);
}

void Component::LeavePass(ComponentPass pass) {
    // `LateUpdate` is pass 2, so it sets 1 << 2 = 4 and leaves the other passes' bits alone.
    idlePasses |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
    SceneGraph::PassChanged(pass);
}

Transform& Component::transform() const {
    return owner->transform();
}
const std::string& Component::Name() const {
    return owner->Name();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Runs after the flag is stored; without an owner the value just waits.
    if (owner) SceneGraph::Reconcile(*owner);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // The component's own `enabled` flag is not tested, so a disabled one can still start
    // sequences.
    if (!owner || !owner->ActiveInHierarchy() || !owner->GetScene() || destroying) {
        Base::Log::Warning(
            "A sequence could not be started on '" + (owner ? owner->Name() : std::string("?")) +
            "': its object is not active. Activate the object before starting sequences on it.");
        return {};
    }
    return Sequences::Start(std::move(sequence), Id());
}

void Component::StopSequence(const SequenceHandle& handle) {
    handle.Stop();
}
void Component::StopAllSequences() {
    Sequences::StopOwner(Id());
}

std::unique_ptr<Component> Component::NotCopyable(const char* type) {
    throw std::logic_error(std::string("Component ") + type +
                           " cannot be copied: give it a copy constructor to use it in templates");
}

}  // namespace Vantle::Engine

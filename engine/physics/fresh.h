#pragma once
// A member that copies do not share. Components are copied by value when a template is instantiated;
// the engine-side state they own (Bullet objects, registrations) must start empty in the copy.

namespace Vantle::Engine {

/// Holds a `T` that a copy or assignment leaves default-constructed in the destination.
template <typename T>
struct Fresh {
    T value{};
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }
};

}  // namespace Vantle::Engine

#pragma once
#include <type_traits>

#include "base/assert.h"

#include "engine/scene/instantiate_ids.h"
#include "engine/scene/object.h"

namespace Vantle::Engine {

/// A reference to an object or component that tests false once its target is destroyed. It is the
/// only way one component holds another across frames. Copied inside a template copy, it points to
/// the copy of its target when the target is part of the same template.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                // NOLINT: implicit, `ref = nullptr`
    Ref(T* target) : id(IdOf(target)) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT
    Ref(const Ref& other) : id(InstantiateIds::Active() ? InstantiateIds::Remap(other.id) : other.id) {}
    Ref& operator=(const Ref& other) {
        id = InstantiateIds::Active() ? InstantiateIds::Remap(other.id) : other.id;
        return *this;
    }

    /// The target, or null when it was destroyed or never set.
    T* Get() const {
        Object* o = ObjectRegistry::Find(id);
        // The id was issued to a T (generations rule out a reused slot), so the downcast is safe.
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    explicit operator bool() const { return Get() != nullptr; }
    /// The target, which must be alive: test the reference first (it is false once the target goes).
    T* operator->() const {
        T* target = Get();
        VANTLE_ASSERT(target != nullptr);
        return target;
    }
    T& operator*() const {
        T* target = Get();
        VANTLE_ASSERT(target != nullptr);
        return *target;
    }
    ObjectId Id() const { return id; }
    /// Two references are equal when they name the same target (both absent counts as equal).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static ObjectId IdOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->Id();
        } else {
            const auto* o = dynamic_cast<const Object*>(target);  // an interface of a component
            return o ? o->Id() : ObjectId{};
        }
    }
    ObjectId id;
};

}  // namespace Vantle::Engine

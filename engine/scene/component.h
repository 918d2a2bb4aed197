#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
template <typename E>
class EnumBuilder;
class GameObject;
class Transform;
class Collider;
struct Collision;

/// The game loop's walks over the live components, in the order of a frame's first steps.
enum class ComponentPass : std::uint8_t { Start, Update, LateUpdate, FixedUpdate };

/// Declares the copy and type-name operations every concrete component needs. Put it first in the
/// class body: `class RopeController : public Component { VANTLE_COMPONENT(RopeController) ... };`
#define VANTLE_COMPONENT(Type)                                            \
public:                                                                   \
    std::unique_ptr<::Vantle::Engine::Component> Clone() const override { \
        if constexpr (std::is_copy_constructible_v<Type>) {               \
            return std::make_unique<Type>(*this);                         \
        } else {                                                          \
            return ::Vantle::Engine::Component::NotCopyable(#Type);       \
        }                                                                 \
    }                                                                     \
    std::string_view TypeName() const override {                          \
        return #Type;                                                     \
    }                                                                     \
                                                                          \
private:

/// A role attached to a `GameObject`. The engine calls the hooks below; each says when.
/// A component may be copied (templates are copied by value); references it holds to other
/// objects must be `Ref<T>`, which a copy remaps into the copied tree.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    /// The component's own switch; a disabled component gets no `Update` and no `OnEnable`.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in hierarchy in a loaded scene.
    bool IsActiveAndEnabled() const { return enabledState; }
    /// True between `Destroy` and the end of the frame, when the component is actually removed.
    bool IsDestroying() const { return destroying; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Starts a timed sequence owned by this component: it runs now until its first wait, and ends
    /// when this component is destroyed or its object is deactivated.
    SequenceHandle StartSequence(Sequence sequence);
    /// Stops one sequence of this component (a finished or foreign handle is ignored).
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    /// A new copy of this component, not attached to any object (see VANTLE_COMPONENT).
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// The registered type name ("RopeController").
    virtual std::string_view TypeName() const = 0;

protected:
    /// Once, when the object is first active in hierarchy (at creation if active, else at the first
    /// activation), even if this component is disabled.
    virtual void Awake() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, right after the first `OnEnable`.
    virtual void OnFirstEnable() {}
    /// Each time the component stops being active and enabled (also before `OnDestroy`).
    virtual void OnDisable() {}
    /// Once, before the component's first `Update` or `FixedUpdate`.
    virtual void Start() {}
    /// Every frame while active and enabled. The three per-frame hooks do nothing here, and a
    /// component whose hook is this one is not called for it again (so an override need not call it).
    virtual void Update();
    /// Every frame after sequences and tweens, while active and enabled.
    virtual void LateUpdate();
    /// Every physics step (0.02 s of game time) while active and enabled.
    virtual void FixedUpdate();
    /// After the physics step that found a new contact between this object's colliders and another.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    /// After the physics step in which another collider entered a trigger of this object (or this
    /// object's collider entered another's trigger).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    /// Once, when the deferred destruction of this component or its object runs, if it was awakened.
    virtual void OnDestroy() {}

    static std::unique_ptr<Component> NotCopyable(const char* type);

private:
    friend class GameObject;
    friend class SceneGraph;
    friend class Lifecycle;
    friend class Transform;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awakened = false;
    bool started = false;
    bool enabledState = false;  // OnEnable called and no OnDisable since
    bool firstEnableDone = false;
    bool destroying = false;
    /// The passes whose hook turned out to be the base one, by bit (1 << pass).
    std::uint8_t idlePasses = 0;

    void LeavePass(ComponentPass pass);
};

}  // namespace Vantle::Engine

#include "engine/scene/game_object.h"

namespace Vantle::Engine {
template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}
}  // namespace Vantle::Engine

#pragma once
#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::PoolingSystem {

/// A component that pools hand out: it remembers the template it was copied from, through which a
/// returned copy finds its pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual Vantle::Engine::Component* SourceTemplate() const = 0;
    virtual void SetSourceTemplate(Vantle::Engine::Component* source) = 0;
};

/// A general pooled component: holds another component of its object and its source template.
class PoolableComponentContainer : public Vantle::Engine::Component, public IPoolable {
    VANTLE_COMPONENT(PoolableComponentContainer)
public:
    /// The component this container stands for.
    Vantle::Engine::Ref<Vantle::Engine::Component> component;

    Vantle::Engine::Component* SourceTemplate() const override { return sourceTemplate.Get(); }
    void SetSourceTemplate(Vantle::Engine::Component* source) override { sourceTemplate = source; }
    /// `component` as a `T`, or null.
    template <typename T>
    T* GetStoredComponent() const {
        return dynamic_cast<T*>(component.Get());
    }

private:
    Vantle::Engine::Ref<Vantle::Engine::Component> sourceTemplate;
};

}  // namespace Tolvar::Scripts::Systems::PoolingSystem

#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/session/rope_end.h"

namespace Vantle::Scripts::Game {

/// Base of everything a rope end can stick to and act on: enemy body parts, armour, hazards,
/// destructible and interactive obstacles, flying bombs. At most four rope ends hold one object;
/// every end still attached lets go when the object is destroyed.
class ActiveObject : public Engine::Component {
public:
    /// Most rope ends that may hold one object at a time; a further end releases the oldest.
    static constexpr int MaxEndsOfRope = 4;

    /// Free for the subclasses (an obstacle uses it for "disarmed", a body part for "ragdoll").
    bool IsActive = false;

    /// Called by a rope end when its rope connects, with the rope's damage. Does nothing here.
    virtual void Activate(int damage);
    /// The counterpart of `Activate`; does nothing here.
    virtual void Deactivate();

    /// Registers a rope end that has stuck to this object (called by the end itself). Ends that no
    /// longer exist are dropped first; a fifth end releases the oldest one.
    void AddEndOfRopeController(IRopeEnd* end);
    /// The rope ends attached now, oldest first (some may have been destroyed since).
    const std::vector<Engine::Ref<IRopeEnd>>& EndOfRopeControllers() const { return endOfRopeControllers; }

protected:
    /// Releases every attached rope end, then forgets them.
    void DeactivateRopes();
    /// Lets the ropes go; subclasses that override it must call this.
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<IRopeEnd>> endOfRopeControllers;
};

}  // namespace Vantle::Scripts::Game

#pragma once
// What an attachable object knows of the rope ends that hold it, so that the objects need not know
// the player's ropes.
#include <utility>

namespace Vantle::Scripts::Game {

class ActiveObject;

/// One end of a rope, as the object it sticks to sees it. Implemented by the player's rope end; an
/// attachable object holds its ends as `Engine::Ref<IRopeEnd>`.
class IRopeEnd {
public:
    virtual ~IRopeEnd() = default;
    /// Drops this end's whole rope; called by the object when it lets its ropes go.
    virtual void DestroyTarget() = 0;
    /// The attachable object this end stuck to, or null.
    virtual ActiveObject* GetActiveObject() const = 0;
    /// The first and the second end of this end's rope (nulls while the end has no rope).
    virtual std::pair<const IRopeEnd*, const IRopeEnd*> EndsOfRope() const = 0;
};

}  // namespace Vantle::Scripts::Game

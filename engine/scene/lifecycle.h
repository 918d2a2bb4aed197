/*
 * Forwards hook calls straight to a component, keeping no state and checking nothing: the caller
 * decides whether a hook is due and in what order hooks run.
 */
#pragma once
// The engine's calls of component hooks. Only engine systems (the game loop, physics) use this.
#include "engine/scene/component.h"

namespace Vantle::Engine {

class Lifecycle {
public:
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void OnFirstEnable(Component& c) { c.OnFirstEnable(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void Start(Component& c) { c.Start(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void OnCollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void OnTriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }

    static bool Started(const Component& c) { return c.started; }
    // Sets the flag only; without SceneGraph::PassChanged the cached Start list keeps this
    // component until the tree's version changes.
    static void MarkStarted(Component& c) { c.started = true; }
};

}  // namespace Vantle::Engine

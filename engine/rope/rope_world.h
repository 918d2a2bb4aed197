#pragma once
// Steps every enabled rope: the coupling runs inside the physics step, right before Bullet integrates
// the bodies, and `AfterStep` puts the rope ends back on their bodies once they have moved.
#include <vector>

namespace Vantle::Engine {

class Rope;

class RopeWorld {
public:
    /// The rope step of the fixed step, after the physics step.
    static void AfterStep();

    static void Register(Rope& rope);
    static void Unregister(Rope& rope);
    static const std::vector<Rope*>& Ropes();
};

}  // namespace Vantle::Engine

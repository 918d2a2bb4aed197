#pragma once
// The particle side of the rope: a position-based (XPBD) chain with substeps. It knows nothing of
// bodies: each step it gets where the two ends start and are predicted to end, and how heavy each end
// is, and it returns how far the rope pulled each end away from its prediction.
#include <array>
#include <vector>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// One end of the rope for one step.
struct RopeEndMotion {
    /// The end's anchor at the start of the step and its prediction for the end of the step.
    Vector3 start{};
    Vector3 predicted{};
    /// 0 for an end the rope cannot move.
    float inverseMass = 0;
};

/// The settings of the particle chain.
struct RopeSolverSettings {
    int particleCount = 24;
    /// Mass of all particles together, kg.
    float mass = 0.5f;
    int substeps = 8;
    /// XPBD compliance of the distance constraints (0: inextensible).
    float compliance = 0;
    /// Velocity damping of the particles, per second.
    float damping = 2;
};

class RopeSolver {
public:
    /// Lays the particles out straight from `a` to `b`, at rest.
    void Reset(const RopeSolverSettings& settings, Vector3 a, Vector3 b);
    /// Advances the chain by `dt` while its length goes from `lengthStart` to `lengthEnd`. Returns, for
    /// each end, the displacement the rope applied to it on top of its predicted motion.
    std::array<Vector3, 2> Step(float dt, const std::array<RopeEndMotion, 2>& ends, float lengthStart,
                                float lengthEnd, Vector3 gravity);
    /// Puts the end particles on the ends' actual anchors (after the bodies moved).
    void PinEnds(Vector3 a, Vector3 b);

    const std::vector<Vector3>& Positions() const { return positions; }
    /// The length along the particles.
    float PolylineLength() const;
    bool Empty() const { return positions.empty(); }

private:
    void SolveDistance(int i, int j, float rest, float wi, float wj, float alpha);
    bool Finite() const;

    RopeSolverSettings settings;
    std::vector<Vector3> positions;
    std::vector<Vector3> previous;
    std::vector<Vector3> velocities;
    float particleInverseMass = 0;
};

}  // namespace Vantle::Engine

/*
 * The chain advances in substeps: inner particles move by their velocity, the end particles are
 * placed on their interpolated anchors, one sweep shortens stretched segments, and a tether joins
 * the two ends. Velocities are then read back from the corrected positions. What the corrections
 * do to the end particles adds up over the substeps and becomes the result of `Step`. `Reset`
 * sizes the parallel position and velocity arrays, so it has to run first; on an empty chain
 * `Step` returns zeros.
 */
#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {

void RopeSolver::Reset(const RopeSolverSettings& s, Vector3 a, Vector3 b) {
    settings = s;
    // Three particles leave at least one between the ends, and one substep keeps the divisions by
    // the substep count defined.
    settings.particleCount = std::max(settings.particleCount, 3);
    settings.substeps = std::max(settings.substeps, 1);
    const int n = settings.particleCount;
    positions.resize(n);
    for (int i = 0; i < n; ++i) positions[i] = Vector3::LerpUnclamped(a, b, static_cast<float>(i) / (n - 1));
    previous = positions;
    velocities.assign(n, Vector3{});
    // Each particle carries an equal share of the mass: 24 particles of 0.5 kg together have an
    // inverse mass of 48 each. The floor keeps a zero mass from dividing by zero.
    particleInverseMass = n / std::max(settings.mass, 1e-4f);
}

// Splits the excess length by inverse mass. With rest 1, length 1.2, `wi` 48, `wj` 0 and `alpha`
// 0, particle i moves the whole 0.2 towards j, which stays put. Positions change in place, so the
// next segment in a sweep sees this correction.
void RopeSolver::SolveDistance(int i, int j, float rest, float wi, float wj, float alpha) {
    Vector3 d = positions[j] - positions[i];
    float length = d.Magnitude();
    float c = length - rest;
    // A rope never pushes: only a stretched segment is corrected.
    if (c <= 0 || length < 1e-6f) return;
    float w = wi + wj + alpha;
    // Two immovable ends without compliance leave nothing to move, and the division below would
    // fail.
    if (w <= 0) return;
    Vector3 correction = d * (c / (w * length));
    positions[i] += correction * wi;
    positions[j] -= correction * wj;
}

std::array<Vector3, 2> RopeSolver::Step(float dt, const std::array<RopeEndMotion, 2>& ends, float lengthStart,
                                        float lengthEnd, Vector3 gravity) {
    std::array<Vector3, 2> moved{};
    if (positions.empty() || dt <= 0) return moved;
    const int n = static_cast<int>(positions.size());
    const int last = n - 1;
    const float h = dt / settings.substeps;
    const float alpha = settings.compliance / (h * h);
    // With damping 2 and a substep of 0.0025 s the particles keep 0.995 of their velocity. The
    // clamp stops strong damping from reversing it.
    const float keep = std::max(0.0f, 1 - settings.damping * h);
    const float wp = particleInverseMass;

    for (int s = 1; s <= settings.substeps; ++s) {
        float t = static_cast<float>(s) / settings.substeps;
        // Earlier pulls shift the predicted path, so each substep continues from where the rope
        // has already dragged the end instead of undoing it.
        Vector3 endA = Vector3::LerpUnclamped(ends[0].start, ends[0].predicted, t) + moved[0];
        Vector3 endB = Vector3::LerpUnclamped(ends[1].start, ends[1].predicted, t) + moved[1];
        for (int i = 1; i < last; ++i) {
            previous[i] = positions[i];
            velocities[i] = (velocities[i] + gravity * h) * keep;
            positions[i] += velocities[i] * h;
        }
        positions[0] = endA;
        positions[last] = endB;

        float length = lengthStart + (lengthEnd - lengthStart) * t;
        float segment = length / last;
        // Alternate the sweep direction so that neither end is favoured.
        if (s % 2) {
            for (int i = 0; i < last; ++i)
                SolveDistance(i, i + 1, segment, i == 0 ? ends[0].inverseMass : wp,
                              i + 1 == last ? ends[1].inverseMass : wp, alpha);
        } else {
            for (int i = last - 1; i >= 0; --i)
                SolveDistance(i, i + 1, segment, i == 0 ? ends[0].inverseMass : wp,
                              i + 1 == last ? ends[1].inverseMass : wp, alpha);
        }
        // The tether straight between the ends carries the load: a light chain alone cannot drag a
        // heavy body through a light end.
        SolveDistance(0, last, length, ends[0].inverseMass, ends[1].inverseMass, alpha);

        moved[0] += positions[0] - endA;
        moved[1] += positions[last] - endB;
        // Taking velocity from the net movement carries the constraint corrections into the next
        // substep. The end particles are skipped because their anchors drive them.
        for (int i = 1; i < last; ++i) velocities[i] = (positions[i] - previous[i]) / h;
    }
    if (!Finite()) {
        // Never hand a bad number to the bodies: start the chain over along the ends.
        Reset(settings, ends[0].predicted, ends[1].predicted);
        return {};
    }
    return moved;
}

// `Step` overwrites both end positions before using them, so this affects what is read between
// steps, not the next solve.
void RopeSolver::PinEnds(Vector3 a, Vector3 b) {
    if (positions.empty()) return;
    positions.front() = a;
    positions.back() = b;
}

float RopeSolver::PolylineLength() const {
    float total = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        total += Vector3::Distance(positions[i - 1], positions[i]);
    return total;
}

// The squared speed tests all three velocity components at once, and also catches a speed so large
// that its square overflows.
bool RopeSolver::Finite() const {
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!std::isfinite(positions[i].x) || !std::isfinite(positions[i].y) ||
            !std::isfinite(positions[i].z) || !std::isfinite(velocities[i].SqrMagnitude()))
            return false;
    return true;
}

}  // namespace Vantle::Engine

#pragma once
// The rope is ours, not Bullet's soft body. A prototype measured on this machine: Bullet's soft-body
// rope stretched 13 to 26% under load, let its ends drift up to a unit off their bodies, jolted the end
// bodies to 96 units/s, needed a workaround to honour the kinematic flag of an end, and cost about
// 25 us per rope per step; this position-based rope holds its length, keeps its ends on their bodies
// and costs about 5 us.
//
// How it works: a chain of particles with pull-only distance constraints and one pull-only tether
// straight between the ends, solved in substeps before Bullet's step against the ends' predicted
// positions; the correction of each end becomes an impulse on its body. The rest length reads back as
// set, while the working length shortens towards it at a capped speed.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/fresh.h"
#include "engine/rope/rope_solver.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

/// One end of a rope: a point in the local space of a transform. The rope pulls the rigid body that
/// the transform moves with (the nearest one on it or above it); without one the end is a fixed point.
struct RopeEnd {
    Ref<Transform> target;
    Vector3 localPoint{};
};

/// How a rope behaves.
struct RopeSettings {
    RopeSolverSettings solver;
    /// How fast the working length shortens, units/s. It runs at this speed all the way to the rest
    /// length: a body reeled in arrives with speed and flies on into what the other end holds, as a
    /// line snapped taut does (a reel that eased it to a stop would leave it a rope length short).
    float shortenSpeed = 18;
};

/// How a rope is drawn beyond its colour, so that a player tells the kinds apart at a glance.
enum class RopeStyle {
    /// A plain tube with a grappling hook on each end.
    Plain,
    /// A thicker, icy tube bristling with frost crystals.
    Frost,
    /// A tube ending in flighted darts instead of hooks.
    Dart,
};

/// The style names as content writes them.
void Describe(EnumBuilder<RopeStyle>& e);

/// A rope between two ends.
class Rope final : public Component {
    VANTLE_COMPONENT(Rope)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Rope>& t);
    RopeSettings settings;

    /// Ties the rope's ends. Either may be changed at any time; the particles then start over.
    void SetEnds(Transform* a, Vector3 localA, Transform* b, Vector3 localB);
    const RopeEnd& End(int index) const { return ends[index & 1]; }

    /// How the renderer draws it (content field "style").
    RopeStyle Style() const { return style; }
    void SetStyle(RopeStyle value) { style = value; }

    /// The length the rope is meant to have (default 5).
    float RestLength() const { return restLength; }
    void SetRestLength(float value);
    /// The length the constraints hold this step: it follows `RestLength` at once when that grows,
    /// and shortens towards it from the distance between the ends at a capped speed (see
    /// `RopeSettings`). While the rope can move neither end it pays out freely (the distance between
    /// the ends, or the rest length when longer), so that a pull starts from where the ends are.
    float WorkingLength() const { return runtime.value.workingLength; }
    /// The length along the particles now.
    float Length() const { return runtime.value.solver.PolylineLength(); }
    /// The straight distance between the two anchors.
    float EndDistance() const;
    /// The particle positions, first end to second end (for drawing).
    const std::vector<Vector3>& Particles() const { return runtime.value.solver.Positions(); }

    /// Engine rope only: the coupling before Bullet's step, and the pinning of the ends after it.
    void BeforeSimulate(float dt);
    void AfterSimulate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Tied() const { return ends[0].target && ends[1].target; }

    struct Runtime {
        RopeSolver solver;
        float workingLength = -1;  // negative: not started
    };
    RopeEnd ends[2];
    float restLength = 5;
    RopeStyle style = RopeStyle::Plain;
    Fresh<Runtime> runtime;
};

}  // namespace Vantle::Engine

#pragma once
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {

class Transform;
class SkinnedMeshRenderer;

/// Electric arcs on the object: bright jagged lines between pairs of points, which the window's
/// renderer draws glowing, with a new jag every few frames (the jags come from the frame count, so a
/// recorded run is drawn the same every time). Headless nothing draws them. They show while the
/// component is enabled and holds arcs.
class ElectricArcs final : public Component {
    VANTLE_COMPONENT(ElectricArcs)
public:
    /// One end of an arc: a point on a transform (in its local space), or a point in the world when
    /// there is no transform.
    struct End {
        Ref<Transform> on;
        Vector3 point{};
        bool onTransform = false;
        /// Where the end is now; none when its transform is gone (the arc is then not drawn).
        std::optional<Vector3> Position() const;
        /// An end at `local` on `transform`.
        static End On(Transform& transform, Vector3 local = {});
        /// An end at `world`.
        static End At(Vector3 world) { return {nullptr, world, false}; }
    };
    /// One arc. `lift` draws it that far nearer the eye, so that an arc along a bone shows over the
    /// body's surface instead of inside it. With `past` above 0 the arc runs on from `to` instead,
    /// `past` times as far as from `from` to `to` (a crackle off the end of a limb).
    struct Arc {
        End from;
        End to;
        float lift = 0;
        float past = 0;
    };

    static void Describe(TypeBuilder<ElectricArcs>& t);

    /// Adds an arc from `from` to `to`.
    void Add(End from, End to, float lift = 0, float past = 0) {
        arcs.push_back({std::move(from), std::move(to), lift, past});
    }
    /// Where `end` is drawn now: on a bone of `figure`, where the figure drew that bone's joint (its
    /// point taken in the joint's frame), since a posed figure's drawn limbs may lie off its bones;
    /// else where the end is.
    std::optional<Vector3> Where(const End& end) const;
    /// Takes every arc away, and the end time with them.
    void Clear() {
        arcs.clear();
        endTime.reset();
    }
    const std::vector<Arc>& Arcs() const { return arcs; }
    /// Shows the arcs only until `Time::GameTime()` reaches `gameTime` (none: until cleared).
    void SetEndTime(std::optional<double> gameTime) { endTime = gameTime; }
    /// True when the arcs are drawn: the component active and enabled, at least one arc, and the end
    /// time not reached.
    bool Showing() const;

    /// The glow around each arc and its white-hot core, and their widths in world units.
    Color glowColor{0.35f, 0.75f, 1.0f, 1};
    Color coreColor{0.95f, 0.98f, 1.0f, 1};
    float glowWidth = 0.36f;
    float coreWidth = 0.09f;
    /// The skinned figure whose bones the ends ride, if any.
    Ref<SkinnedMeshRenderer> figure;

private:
    std::vector<Arc> arcs;
    std::optional<double> endTime;
};

}  // namespace Vantle::Engine

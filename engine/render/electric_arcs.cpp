/*
 * Works out where the ends of electric arcs are at the moment of asking, and whether the arcs show
 * at all.
 */
#include "engine/render/electric_arcs.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Vantle::Engine {

std::optional<Vector3> ElectricArcs::End::Position() const {
    // The flag decides, not the reference: when the transform is gone, `point` is still a local
    // position and must not be taken for one in the world.
    if (!onTransform) return point;
    if (const Transform* t = on.Get()) return t->TransformPoint(point);
    return std::nullopt;
}

ElectricArcs::End ElectricArcs::End::On(Transform& transform, Vector3 local) {
    return {&transform, local, true};
}

std::optional<Vector3> ElectricArcs::Where(const End& end) const {
    // Falls through to the plain position when there is no figure, the end is a world point, or
    // the figure drew no joint for this bone.
    if (const SkinnedMeshRenderer* drawn = figure.Get(); drawn && end.onTransform)
        if (const Transform* bone = end.on.Get())
            if (const auto joint = drawn->DrawnJoint(*bone)) return joint->MultiplyPoint(end.point);
    return end.Position();
}

bool ElectricArcs::Showing() const {
    return IsActiveAndEnabled() && !arcs.empty() && (!endTime || Time::GameTime() < *endTime);
}

void ElectricArcs::Describe(TypeBuilder<ElectricArcs>& t) {
    t.Field("glowColor", &ElectricArcs::glowColor)
        .Field("coreColor", &ElectricArcs::coreColor)
        .Field("glowWidth", &ElectricArcs::glowWidth)
        .Field("coreWidth", &ElectricArcs::coreWidth);
}

}  // namespace Vantle::Engine

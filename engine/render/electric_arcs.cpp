#include "engine/render/electric_arcs.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

std::optional<Vector3> ElectricArcs::End::Position() const {
    if (!onTransform) return point;
    if (const Transform* t = on.Get()) return t->TransformPoint(point);
    return std::nullopt;
}

ElectricArcs::End ElectricArcs::End::On(Transform& transform, Vector3 local) {
    return {&transform, local, true};
}

void ElectricArcs::Describe(TypeBuilder<ElectricArcs>& t) {
    t.Field("glowColor", &ElectricArcs::glowColor)
        .Field("coreColor", &ElectricArcs::coreColor)
        .Field("glowWidth", &ElectricArcs::glowWidth)
        .Field("coreWidth", &ElectricArcs::coreWidth);
}

}  // namespace Vantle::Engine

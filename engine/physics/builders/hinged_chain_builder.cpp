/*
 * Builds a chain as nested objects, each with a capsule, a body and a hinge to the body before it.
 * The loop carries two cursors, the transform to parent under and the body to hinge to, and both
 * move on to the new link at the end of each pass. Zero links give an empty chain.
 */
#include "engine/physics/builders/hinged_chain_builder.h"

#include <string>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

HingedChain HingedChainBuilder::Build(const HingedChainSettings& settings, Transform* parent,
                                      Rigidbody* base) {
    HingedChain chain;
    Vector3 dir = settings.direction.Normalized();
    Transform* at = parent;
    Rigidbody* previous = base;
    for (int i = 0; i < settings.links; ++i) {
        GameObject* o = GameObject::Create("Link " + std::to_string(i), at);
        o->SetLayer(settings.layer);
        // Later links are children of the one before, so one link length puts their origin, the
        // hinge point, at the far end of the previous capsule.
        o->transform().SetLocalPosition(i == 0 ? settings.start : dir * settings.linkLength);

        // The capsule lies along the growth direction, from the hinge to the next link.
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->SetRadius(settings.radius);
        capsule->SetHeight(settings.linkLength);
        // Takes the first non-zero component: (0, -1, 0) gives 1, and the sign matters only for
        // the centre below.
        capsule->SetDirection(dir.x != 0 ? 0 : (dir.y != 0 ? 1 : 2));
        capsule->SetCenter(dir * (settings.linkLength * 0.5f));

        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(settings.massPerLink);
        auto* hinge = o->AddComponent<HingeJoint>();
        hinge->SetAxis(settings.axis);
        hinge->SetUseLimits(settings.useLimits);
        hinge->SetLimits(settings.limits);
        hinge->SetConnectedBody(previous);

        chain.links.push_back(body);
        chain.joints.push_back(hinge);
        previous = body;
        at = &o->transform();
    }
    return chain;
}

}  // namespace Vantle::Engine

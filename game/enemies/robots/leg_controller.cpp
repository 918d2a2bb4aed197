/*
 * Listens to the body part of every leg segment and breaks the whole leg when one of them is
 * activated. Activate subscribes and remembers the spider, ActivateLeg does the breaking once, and
 * OnDestroy takes the subscriptions back.
 */
#include "game/enemies/robots/leg_controller.h"

#include "engine/physics/hinge_joint.h"
#include "engine/reflection/type_builder.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/robots/spider_robot_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

namespace {
// Looks on the body's object and below it; a segment without a part gives null and is passed over
// by both callers.
BodyController* PartOf(Engine::Rigidbody& body) {
    return body.gameObject().GetComponentInChildren<BodyController>();
}
}  // namespace

void LegController::Describe(Engine::TypeBuilder<LegController>& t) {
    t.Field("rigidbodies", &LegController::rigidbodies);
}

void LegController::Activate(SpiderRobotController& spider) {
    spiderRobotController = &spider;
    for (const auto& body : rigidbodies)
        if (BodyController* part = body ? PartOf(*body) : nullptr)
            part->AddActivated(Engine::Handler<void>::Method(this, &LegController::ActivateLeg));
}

void LegController::OnDestroy() {
    for (const auto& body : rigidbodies)
        if (BodyController* part = body ? PartOf(*body) : nullptr)
            part->RemoveActivated(Engine::Handler<void>::Method(this, &LegController::ActivateLeg));
}

void LegController::ActivateLeg() {
    // All segments share this handler, so a second rope on the same leg must neither add hinges
    // again nor call DieWithTimer again.
    if (isActive) return;
    isActive = true;
    if (SpiderRobotController* spider = spiderRobotController.Get()) spider->DieWithTimer();
    // The leg falls off as a chain: each segment hangs on the one before it, the first on nothing.
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        Engine::Rigidbody* body = rigidbodies[i].Get();
        if (!body) continue;
        // A kinematic body ignores forces and joints, so each segment is released before it can
        // hang or fall.
        body->SetIsKinematic(false);
        if (i == 0) continue;
        auto* hinge = body->gameObject().AddComponent<Engine::HingeJoint>();
        hinge->SetConnectedBody(rigidbodies[i - 1].Get());
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

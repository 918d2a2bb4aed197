#include "game/bot/obstacle_skills.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/obstacles/bullet_controller.h"
#include "game/obstacles/core_controller.h"
#include "game/obstacles/destructible_obstacle_controller.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/player/special_rope_electric.h"
#include "game/player/special_rope_fire.h"

namespace Vantle::Scripts::Game::Bot {

bool IsTieTarget(const Engine::Collider& collider) {
    using namespace Controllers::Obstacles;
    const Engine::GameObject& object = collider.gameObject();
    // A bullet is deadly but gone before a rope reaches it.
    if (object.GetComponentInParent<BulletController>()) return false;
    for (const char* tag : {"Deadly", "Electricity", "Trampoline"})
        if (collider.CompareTag(tag) || collider.transform().Root().gameObject().CompareTag(tag)) return true;
    if (auto* bottle = object.GetComponentInParent<GasBottleController>()) return !bottle->IsActive;
    // A core takes what it holds out of sight, if the rope holds before it flies: it needs the
    // time of two taps and the pull into the cup. A crate kills what it strikes.
    if (auto* core = object.GetComponentInParent<CoreController>())
        return core->SecondsToLaunch() > CoreLeadSeconds;
    auto* crate = object.GetComponentInParent<DestructibleObstacleController>();
    return crate && !crate->IsDestroyed();
}

bool KillsWhatItHolds(const Engine::Collider& collider) {
    return IsTieTarget(collider) ||
           collider.gameObject().GetComponentInParent<Controllers::Obstacles::CoreController>();
}

bool KillsByItsFirstEnd(const Controllers::Player::RopeController* rope) {
    return dynamic_cast<const Controllers::Player::SpecialRopeFire*>(rope) ||
           dynamic_cast<const Controllers::Player::SpecialRopeElectric*>(rope);
}

}  // namespace Vantle::Scripts::Game::Bot

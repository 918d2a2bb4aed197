#include "game/bot/obstacle_skills.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/player/special_rope_electric.h"
#include "game/player/special_rope_fire.h"

namespace Vantle::Scripts::Game::Bot {

bool IsTieTarget(const Engine::Collider& collider) {
    for (const char* tag : {"Deadly", "Electricity", "Trampoline"})
        if (collider.CompareTag(tag) || collider.transform().Root().gameObject().CompareTag(tag)) return true;
    auto* bottle = collider.gameObject().GetComponentInParent<Controllers::Obstacles::GasBottleController>();
    return bottle && !bottle->IsActive;
}

bool KillsByItsFirstEnd(const Controllers::Player::RopeController* rope) {
    return dynamic_cast<const Controllers::Player::SpecialRopeFire*>(rope) ||
           dynamic_cast<const Controllers::Player::SpecialRopeElectric*>(rope);
}

}  // namespace Vantle::Scripts::Game::Bot

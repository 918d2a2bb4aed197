#include "game/bot/obstacle_skills.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/obstacles/gas_bottle_controller.h"

namespace Vantle::Scripts::Game::Bot {

bool IsTieTarget(const Engine::Collider& collider) {
    for (const char* tag : {"Deadly", "Electricity", "Trampoline"})
        if (collider.CompareTag(tag) || collider.transform().Root().gameObject().CompareTag(tag)) return true;
    auto* bottle = collider.gameObject().GetComponentInParent<Controllers::Obstacles::GasBottleController>();
    return bottle && !bottle->IsActive;
}

}  // namespace Vantle::Scripts::Game::Bot

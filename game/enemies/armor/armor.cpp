/*
 * Start hangs the armour on its bone and fixes its hit points; each Activate then gives feedback,
 * frees the ropes, hides the next plate and takes one point. Plates and points are counted apart,
 * so either may run out first.
 */
#include "game/enemies/armor/armor.h"

#include "engine/physics/collider.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void Armor::Describe(Engine::TypeBuilder<Armor>& t) {
    t.Field("collider", &Armor::collider)
        .Field("target", &Armor::target)
        .Field("armorParts", &Armor::armorParts);
}

int Armor::HitPointsFor(int locationNumber) {
    if (locationNumber <= 25) return 1;
    if (locationNumber <= 40) return 2;
    if (locationNumber <= 50) return 3;
    return 4;
}

void Armor::Start() {
    // The armour keeps its place in the world and rides on the bone from now on.
    if (target) transform().SetParent(target.Get(), true);
    // The location index counts from zero, hence the + 1: index 25 is location 26 and gives 2
    // points.
    hp = armorParts.size() >= 2 ? HitPointsFor(Managers::GameDataManager::CurrentLocationIndex() + 1) : 1;
}

void Armor::Activate(int damage) {
    (void)damage;
    VibrationManager::Vibrate(HapticType::LightImpact);
    const Engine::Vector3 at = collider ? collider->Bounds().center : transform().Position();
    Managers::VfxManager::ArmorExplosion(at);
    DeactivateRopes();
    ++partIndex;
    // The first hit moves the index from -1 to 0. With two plates and 3 points, the third hit
    // finds no plate left and only takes the last point.
    if (partIndex < static_cast<int>(armorParts.size()))
        if (Engine::GameObject* plate = armorParts[static_cast<std::size_t>(partIndex)].Get())
            plate->SetActive(false);
    if (--hp <= 0) Engine::Destroy(&gameObject());
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

/*
 * Freezes the enemy struck by the rope's first hit and moves the first end's hinge to that enemy's
 * main body; the second hit ties the ends through the base class.
 */
#include "game/player/special_rope_ice.h"

#include "engine/physics/hinge_joint.h"
#include "engine/reflection/type_builder.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void SpecialRopeIce::Describe(Engine::TypeBuilder<SpecialRopeIce>& t) {
    t.template Base<RopeController>();
}

void SpecialRopeIce::CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) {
    const int hits = AddHit();
    if (hits == 1) {
        // A first hit on anything but an enemy's body part leaves the hinge alone and only counts.
        if (Enemy::IEnemy* enemy = EnemyOf(activeObject)) {
            enemy->ActivateIce();
            // The freeze keeps only the main body: a joint already hung on another part follows it.
            if (auto* first = EndOfRopeControllerFirst())
                if (auto* hinge = first->GetComponent<Engine::HingeJoint>())
                    hinge->SetConnectedBody(enemy->MainRigidBody());
        }
    }
    if (hits >= 2) ConnectEnds();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

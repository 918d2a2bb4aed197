/*
 * Counts the rope's hits: the first one sets off a gas bottle if it struck one, and the second
 * ties the ends through the base class.
 */
#include "game/player/special_rope_dart.h"

#include "engine/reflection/type_builder.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void SpecialRopeDart::Describe(Engine::TypeBuilder<SpecialRopeDart>& t) {
    t.template Base<RopeController>();
}

void SpecialRopeDart::CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) {
    const int hits = AddHit();
    // The bottle takes the rope's damage through the first end; any other target just counts as a
    // hit.
    if (hits == 1 && IsGasBottle(activeObject))
        if (auto* first = EndOfRopeControllerFirst()) first->ActivateHitTarget(damage);
    if (hits >= 2) ConnectEnds();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

/*
 * Triggers the bed's bounce animation when an object tagged as an enemy collides with it.
 */
#include "game/obstacles/trampoline_controller.h"

#include "engine/physics/collision.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void TrampolineController::Describe(Engine::TypeBuilder<TrampolineController>& t) {
    t.Field("animator", &TrampolineController::animator);
}

void TrampolineController::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Enemy")) return;
    Engine::Animator* bed = animator.Get();
    // Hits that come while another clip plays on layer 0 set no trigger, and without an animator
    // nothing happens.
    if (bed && bed->GetCurrentClipName(0) == DefaultClip) bed->SetTrigger(Trampoline);
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles

/*
 * Takes an enemy from its first dressing to its death. `Awake` ties it to game events and to the
 * effects that can kill it, and `Start` links the ragdoll parts back to it and textures the model.
 * `Blame` and `DieOf` record the cause in `killCause` and `killBy`, and `Die` uses that record
 * once: it announces the kill, lifts the effects, swaps in the dead look and hides the object, at
 * once or after a delay. `isDead` makes later calls to `Die` return early.
 */
#include "game/enemies/enemy_base.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/material_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/obstacles/vfx_manager.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/location_data.h"
#include "game/session/play_events.h"
#include "game/session/special_enemy_skin_data.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Managers::GameDataManager;
using Managers::GameManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void EnemyBase::Describe(Engine::TypeBuilder<EnemyBase>& t) {
    t.Field("physicController", &EnemyBase::physicController)
        .Field("fireController", &EnemyBase::fireController)
        .Field("electricController", &EnemyBase::electricController)
        .Field("shockController", &EnemyBase::shockController)
        .Field("iceController", &EnemyBase::iceController)
        .Field("connectWithTrampolineController", &EnemyBase::connectWithTrampolineController)
        .Field("skinnedMeshRenderer", &EnemyBase::skinnedMeshRenderer)
        .Field("bodyMaterial", &EnemyBase::bodyMaterial)
        .Field("enemyType", &EnemyBase::enemyType)
        .Field("isBoss", &EnemyBase::isBoss);
}

bool EnemyBase::PhysicIsActive() const {
    return physicController && physicController->IsActive();
}

Engine::Rigidbody* EnemyBase::MainRigidBody() const {
    return physicController ? physicController->MainBody() : nullptr;
}

void EnemyBase::Awake() {
    GameStateManager::OnGameStateChange +=
        Engine::Handler<void, Tolvar::Scripts::Systems::GameStateSystem::GameState>::Method(
            this, &EnemyBase::HandleGameState);
    GameManager::ReviveAction += Engine::Handler<void>::Method(this, &EnemyBase::HandleRevive);
    // The boss keeps its own look: special skins never dress it.
    if (DressesInTextureTables())
        Preview::PreviewSpecialSkinReward::ActivateSpecialEnemySkinAction +=
            Engine::Handler<void>::Method(this, &EnemyBase::OnSpecialEnemySkinUnlocked);
    Subscribe(true);
}

void EnemyBase::OnDestroy() {
    GameStateManager::OnGameStateChange -=
        Engine::Handler<void, Tolvar::Scripts::Systems::GameStateSystem::GameState>::Method(
            this, &EnemyBase::HandleGameState);
    GameManager::ReviveAction -= Engine::Handler<void>::Method(this, &EnemyBase::HandleRevive);
    // Needs no `DressesInTextureTables` test: removing a handler that was not added does nothing.
    Preview::PreviewSpecialSkinReward::ActivateSpecialEnemySkinAction -=
        Engine::Handler<void>::Method(this, &EnemyBase::OnSpecialEnemySkinUnlocked);
    Subscribe(false);
}

// Adds or removes through one list of pairs, so that `Awake` and `OnDestroy` cannot drift apart. A
// new effect needs a single `bind` line here.
void EnemyBase::Subscribe(bool on) {
    // Each effect's death names its cause; the object that started it was told by `Blame`.
    const auto bind = [on](auto* effect, auto handler) {
        // An enemy may come without some of these effects; a missing one is skipped.
        if (!effect) return;
        if (on) {
            effect->AddDie(handler);
        } else {
            effect->RemoveDie(handler);
        }
    };
    // This test and the trampoline one must answer the same on both calls, or a handler added in
    // `Awake` stays bound after `OnDestroy`.
    if (DiesOnRagdollCheck())
        bind(physicController.Get(), Engine::Handler<void>::Method(this, &EnemyBase::DieOfFall));
    bind(fireController.Get(), Engine::Handler<void>::Method(this, &EnemyBase::DieOfFire));
    bind(electricController.Get(), Engine::Handler<void>::Method(this, &EnemyBase::DieOfElectricity));
    bind(shockController.Get(), Engine::Handler<void>::Method(this, &EnemyBase::DieOfShock));
    if (DiesOnTrampoline())
        bind(connectWithTrampolineController.Get(),
             Engine::Handler<void>::Method(this, &EnemyBase::DieOfTrampoline));
}

// The latest call before death wins, and both fields are replaced together, so an empty `by` also
// wipes an earlier culprit. After death the record is frozen.
void EnemyBase::Blame(const std::string& cause, const std::string& by) {
    if (isDead) return;
    killCause = cause;
    killBy = by;
}

// A fall that something else brought about keeps that blame. After `Blame("Fire", "Torch")` the
// kill stays "Fire"; with an empty `killBy`, the ragdoll's own loss reason replaces whatever
// `killCause` held.
void EnemyBase::DieOfFall() {
    if (!killBy.empty()) {
        DieOf(nullptr);
        return;
    }
    DieOf(physicController ? physicController->LossReason() : "Fall");
}

// A null `cause` means the one already recorded stands.
void EnemyBase::DieOf(const char* cause) {
    if (!isDead && cause) killCause = cause;
    Die();
}

void EnemyBase::Start() {
    DressBodyParts();
    ApplyTextures();
}

void EnemyBase::DressBodyParts() {
    if (!physicController) return;
    for (const auto& body : physicController->RigidBodies) {
        if (!body) continue;
        Engine::GameObject& part = body->gameObject();
        // A part already dressed (a copy of a started enemy) keeps its component.
        auto* controller = part.GetComponent<BodyController>();
        if (!controller) controller = part.AddComponent<BodyController>();
        // Runs for a reused controller too, so that it names this enemy whatever it held before.
        controller->SetEnemy(this);
    }
}

std::vector<Engine::MeshRenderer*> EnemyBase::BodyPartRenderers() const {
    std::vector<Engine::MeshRenderer*> parts;
    if (!bodyMaterial) return parts;
    // Matches the authored material, not the one worn now, so the same parts are found again after
    // `WearOnBodyParts` has changed their look. `Die` depends on this when it puts the dead
    // texture on them.
    for (Engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (!renderer->authoredMaterials.empty() &&
            renderer->authoredMaterials.front().Get() == bodyMaterial.Get())
            parts.push_back(renderer);
    return parts;
}

void EnemyBase::WearOnBodyParts(const Engine::Texture* texture) {
    // Returns before `partsWearTexture` is set, so parts that got no texture are not given a dead
    // one later.
    if (!texture) return;
    for (Engine::MeshRenderer* part : BodyPartRenderers()) {
        Engine::Material& material = part->material();
        // White keeps the part's own colour from tinting the texture.
        material.SetColor(Engine::Color::White());
        material.SetMainTexture(texture);
    }
    partsWearTexture = true;
}

void EnemyBase::ApplyTextures() {
    if (!skinnedMeshRenderer) {
        // Drawn part by part (the humanoids): their colours are their look in every location, and
        // only a special skin the player won dresses their body.
        const int skin = GameDataManager::CurrentSpecialEnemySkinIndex();
        const auto& skins = GameDataManager::SpecialEnemySkins();
        // With three skins, indices 0 to 2 pass, while -1 (none chosen) or 3 leaves the parts in
        // their own colours.
        if (!DressesInTextureTables() || skin < 0 || static_cast<std::size_t>(skin) >= skins.size()) return;
        const Data::EnemyTextureData& set =
            skins[static_cast<std::size_t>(skin)]->GetTextureDataByType(enemyType);
        WearOnBodyParts(set.alie.Get());
        // Taken only when the living texture really went on; otherwise the parts keep their
        // colours in death too.
        if (partsWearTexture) deadTexture = set.dead;
        return;
    }
    if (!DressesInTextureTables()) {
        // The boss wears its template's own look.
        skinnedMeshRenderer->material().SetColor(Engine::Color::White());
        return;
    }
    const Data::EnemyTextureData* set = nullptr;
    const int skin = GameDataManager::CurrentSpecialEnemySkinIndex();
    const auto& skins = GameDataManager::SpecialEnemySkins();
    // A valid special skin outranks the location's set; an index out of range falls through to the
    // location.
    if (skin >= 0 && static_cast<std::size_t>(skin) < skins.size()) {
        set = &skins[static_cast<std::size_t>(skin)]->GetTextureDataByType(enemyType);
    } else if (const Data::LocationData* location = GameManager::LocationData()) {
        set = &location->GetTextureDataByType(enemyType);
    }
    // A scene without a level session (tools, tests) keeps the template's look.
    if (!set) return;
    // Stored before the check on the living texture, so an enemy that keeps its template colour
    // can still change to the dead texture.
    deadTexture = set->dead;
    // Without a texture the template's colour stays: a white body would vanish against the scenery.
    if (!set->alie) return;
    Engine::Material& material = skinnedMeshRenderer->material();
    material.SetColor(Engine::Color::White());
    material.SetMainTexture(set->alie.Get());
}

void EnemyBase::OnSpecialEnemySkinUnlocked() {
    if (isDead || isBoss) return;
    const int skin = GameDataManager::CurrentSpecialEnemySkinIndex();
    const auto& skins = GameDataManager::SpecialEnemySkins();
    if (skin < 0 || static_cast<std::size_t>(skin) >= skins.size()) return;
    const Engine::Texture* living =
        skins[static_cast<std::size_t>(skin)]->GetTextureDataByType(enemyType).alie.Get();
    if (skinnedMeshRenderer) {
        skinnedMeshRenderer->material().SetMainTexture(living);
    } else {
        WearOnBodyParts(living);
    }
}

void EnemyBase::SetDeadTexture(Engine::Texture* texture) {
    deadTexture = texture;
}

// Only reports that the limit is reached; the caller has to act on it. If `MaxHitCount` were 3,
// totals of 1 and 2 give false, and 3 or more gives true on each further call.
bool EnemyBase::AddHits(int hits) {
    hitCount += hits;
    return hitCount > MaxHitCount - 1;
}

void EnemyBase::SetActiveFor(Engine::Transform& playerNode) {
    player = &playerNode;
    isActive = true;
}

// The direction comes from the node given to `SetActiveFor`; without one, the physics is activated
// but no velocity is set.
void EnemyBase::FlingAlongPlayer() {
    if (!physicController) return;
    physicController->ActivatePhysic();
    Engine::Rigidbody* main = physicController->MainBody();
    if (main && player) main->SetVelocity(player->Forward() * 50.0f);
}

void EnemyBase::Die() {
    if (isDead) return;
    // Set before the announcements, so a listener that causes another `Die` on this enemy returns
    // at the guard above and the kill is counted once.
    isDead = true;
    isActive = false;
    // The level session counts the death before anyone re-checks the platform.
    PlayEvents::LastKill = {killCause.empty() ? "Rope" : killCause, killBy, std::string(TypeName())};
    GameManager::EnemyDieAction(isBoss);
    OnDeathTold();
    enemyDie(*this);
    OnDie();
    // Lifting the effects stops their pending timers and returns the tint to white before the dead
    // texture goes on. A stunned body also thaws here, which gives its bones rigid bodies again
    // ahead of `Explosion`.
    if (fireController) fireController->Deactivate();
    if (electricController) electricController->Deactivate();
    if (shockController) shockController->Deactivate();
    if (iceController) iceController->Deactivate();
    removeRopesAction();
    if (physicController && BlastsOnDeath()) physicController->Explosion();
    if (skinnedMeshRenderer && deadTexture) {
        // The dead texture dresses the clothes; the figure's own colours darken the same way.
        Engine::Material& material = skinnedMeshRenderer->material();
        // Computed while the material still holds the living texture: after the swap below, the
        // dead texture would be compared with itself.
        skinnedMeshRenderer->SetOwnColorTint(BodyTint::DeadTint(material.MainTexture(), deadTexture.Get()));
        material.SetMainTexture(deadTexture.Get());
    }
    if (!skinnedMeshRenderer && partsWearTexture && deadTexture)
        for (Engine::MeshRenderer* part : BodyPartRenderers())
            part->material().SetMainTexture(deadTexture.Get());
    Tolvar::Scripts::Systems::VibrationSystem::VibrationManager::Vibrate(
        Tolvar::Scripts::Systems::VibrationSystem::HapticType::MediumImpact);
    Tolvar::Scripts::Systems::AudioSystem::AudioManager::PlaySfx(GameDataManager::RobotExplosionAudio(), 1);
    // The blast effect is placed at the main body, so an enemy without one gets only the sound and
    // vibration.
    if (Engine::Rigidbody* main = physicController ? physicController->MainBody() : nullptr)
        Managers::VfxManager::Explosion(main->Position());
    // With no blast there are no flying parts to leave in view, so the enemy is hidden at once.
    if (!BlastsOnDeath()) {
        DestroyEnemy();
        return;
    }
    // Hidden, not destroyed: the subscriptions stay until the component goes with its scene.
    const Engine::Ref<EnemyBase> self(this);
    // The parts stay in view for a random 2 to 5 seconds. The scene may be gone by then, in which
    // case `self` is null and the call does nothing.
    Engine::TweenManager::DelayedCall(Engine::Random::Range(2.0f, 5.0f), [self] {
        if (self) self->DestroyEnemy();
    });
}

void EnemyBase::DestroyEnemy() {
    gameObject().SetActive(false);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

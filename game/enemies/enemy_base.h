#pragma once
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/game_state_manager.h"
#include "game/session/enemy.h"

namespace Vantle::Engine {
class MaterialAsset;
class MeshRenderer;
class SkinnedMeshRenderer;
class Texture;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;
class FireController;
class ElectricController;
class ShockController;
class IceController;
class ConnectWithTrampolineController;

/// What every enemy kind shares: the settings of its ragdoll and status effects, its two events,
/// the body parts it dresses before the first frame, its textures and its death, and the humanoid's
/// answers to the operations of the contract. Kinds derive from it and override the answers that
/// differ.
class EnemyBase : public Engine::Component, public IEnemy {
public:
    /// Accumulated hits that kill (tested as more than `MaxHitCount - 1`).
    static constexpr int MaxHitCount = 4;

    /// The settings every kind reads.
    static void Describe(Engine::TypeBuilder<EnemyBase>& t);

    /// Settings, in the order the template gives them.
    Engine::Ref<PhysicController> physicController;
    Engine::Ref<FireController> fireController;
    Engine::Ref<ElectricController> electricController;
    Engine::Ref<ShockController> shockController;
    Engine::Ref<IceController> iceController;
    Engine::Ref<ConnectWithTrampolineController> connectWithTrampolineController;
    /// The body renderer whose material shows the textures.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    /// For a kind drawn with one renderer per bone (the humanoids), without `skinnedMeshRenderer`:
    /// the material of its body's parts. Their own colours are their look in every location; a
    /// special enemy skin dresses those parts in its textures.
    Engine::Ref<Engine::MaterialAsset> bodyMaterial;
    EnemyType enemyType = EnemyType::Default;
    bool isBoss = false;

    bool IsDead() const override { return isDead; }
    bool IsActive() const override { return isActive; }
    bool PhysicIsActive() const override;
    bool IsBoss() const override { return isBoss; }
    Engine::Rigidbody* MainRigidBody() const override;
    Engine::Transform& Transform() const override { return transform(); }

    void AddRemoveRopesAction(RemoveRopesHandler handler) override {
        removeRopesAction += std::move(handler);
    }
    void RemoveRemoveRopesAction(const RemoveRopesHandler& handler) override { removeRopesAction -= handler; }
    void AddEnemyDie(EnemyDieHandler handler) override { enemyDie += std::move(handler); }
    void RemoveEnemyDie(const EnemyDieHandler& handler) override { enemyDie -= handler; }

    void Blame(const std::string& cause, const std::string& by) override;

    /// The operations of the contract, answered as the humanoid answers them; each kind overrides
    /// only what it does differently.
    void ActivateEnemy(Engine::Transform& playerNode) override;
    void Activate(int hits) override;
    void ActivatePhysic() override;
    void ActivateFire() override;
    void DeactivateFire() override;
    void ActivateElectric() override;
    void ActivateShock(int hits) override;
    void ActivateDeadlyShock() override;
    void DeactivateDeadlyShock() override;
    void ActivateIce() override;
    void SetDamage() override;
    void SetElectricDamage() override;
    void ConnectWithTrampoline(Engine::Vector3 direction) override;

    /// Hits accumulated so far.
    int HitCount() const { return hitCount; }
    /// The node of the player this enemy goes for, or null before `ActivateEnemy`.
    Engine::Transform* Player() const { return player.Get(); }

    /// A special enemy skin was just unlocked: the living texture changes at once; the dead one
    /// stays as chosen before the first frame.
    void OnSpecialEnemySkinUnlocked();

protected:
    EnemyBase() = default;
    EnemyBase(const EnemyBase&) = default;

    /// Subscribes to the session's hooks and to the ragdoll's and effects' `Die`.
    void Awake() override;
    /// Removes every subscription made in `Awake`.
    void OnDestroy() override;
    /// Puts a `BodyController` on every bone body, whitens the material and picks the textures.
    void Start() override;

    /// The death sequence, run at most once; kinds add their own steps in `OnDie`.
    void Die();
    /// Dies of `cause` (null: of the cause blamed last); the object blamed last stays the one that
    /// did it.
    void DieOf(const char* cause);
    /// The kind's own part of the death, after the effects were stopped and before the blast.
    virtual void OnDie() {}
    /// Right after the level session heard of the death, before the `EnemyDie` subscribers.
    virtual void OnDeathTold() {}
    /// Whether the location's and special skins' texture tables dress this kind (not the boss).
    virtual bool DressesInTextureTables() const { return true; }
    /// Whether the ragdoll's death check may kill this kind (not the flying robot).
    virtual bool DiesOnRagdollCheck() const { return true; }
    /// Whether a trampoline's fling may kill this kind (not the boss).
    virtual bool DiesOnTrampoline() const { return true; }
    /// Whether the body flies apart at death and lies 2 to 5 s before it is hidden; a kind that
    /// answers false is hidden at once (the flying robot).
    virtual bool BlastsOnDeath() const { return true; }
    /// Stops the walk, for a kind that walks; called as the enemy is knocked over.
    virtual void StopMove() {}
    /// A shock too weak to kill; the default shows the shock's look only.
    virtual void OnWeakShock();
    /// The player revived after failing.
    virtual void OnRevive() {}
    /// The game state changed; kinds that care override it.
    virtual void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) {
        (void)state;
    }

    /// Adds `hits` and tells whether the count now kills.
    bool AddHits(int hits);
    /// Sets the count back to 0 (the boss after each lost point).
    void ClearHits() { hitCount = 0; }
    /// The texture the death sequence shows (the boss's own setting).
    void SetDeadTexture(Engine::Texture* texture);
    /// Raises `RemoveRopesAction`: every rope end on the enemy lets go.
    void RaiseRemoveRopes() { removeRopesAction(); }
    /// Marks the enemy awake and remembers the player.
    void SetActiveFor(Engine::Transform& playerNode);
    /// The revive push shared by the humanoids: ragdoll, then the main body flung along the
    /// player's facing.
    void FlingAlongPlayer();

private:
    void Subscribe(bool on);
    /// Stops the walk and makes the body a ragdoll.
    void KnockOver();
    /// Thrown too far, off the platform, out of sight or past the tutorial's time: the death of what
    /// threw it there when something was blamed, else the death check's own reason.
    void DieOfFall();
    void DieOfFire() { DieOf("Fire"); }
    void DieOfElectricity() { DieOf("Electricity"); }
    void DieOfShock() { DieOf("ElectricShock"); }
    void DieOfTrampoline() { DieOf("Trampoline"); }
    void DressBodyParts();
    void ApplyTextures();
    /// The renderers of the parts drawn in `bodyMaterial`.
    std::vector<Engine::MeshRenderer*> BodyPartRenderers() const;
    /// Shows `texture` on the body parts of a kind without `skinnedMeshRenderer` (none: unchanged).
    void WearOnBodyParts(const Engine::Texture* texture);
    void DestroyEnemy();
    void HandleGameState(Tolvar::Scripts::Systems::GameStateSystem::GameState state) {
        OnGameStateChanged(state);
    }
    void HandleRevive() { OnRevive(); }

    int hitCount = 0;
    Engine::Ref<Engine::Texture> deadTexture;
    /// The body parts wear a special skin's texture (so death shows its dead one).
    bool partsWearTexture = false;
    Engine::Ref<Engine::Transform> player;
    bool isDead = false;
    bool isActive = false;
    Engine::Delegate<void(IEnemy&)> enemyDie;
    Engine::Delegate<void()> removeRopesAction;
    std::string killCause;
    std::string killBy;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

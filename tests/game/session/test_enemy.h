/*
 * Implements the enemy interface as a scene component, so code that takes an IEnemy can be handed
 * one with no body or behaviour behind it. A test sets the public flag and the code under test
 * reads it through IsBoss. The action and damage calls have empty bodies and the add and remove
 * calls drop their handler, so nothing called here changes the object or raises an event.
 */
#pragma once
// A stand-in enemy for level-session tests: only its boss flag matters.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/session/enemy.h"

namespace Vantle::Testing {

class TestEnemy : public Engine::Component, public Scripts::Game::Controllers::Enemy::IEnemy {
    VANTLE_COMPONENT(TestEnemy)
public:
    bool isBoss = false;

    // Fixed at false: SetDamage and the shock calls do nothing, so a test cannot kill this enemy
    // through them.
    bool IsDead() const override { return false; }
    bool IsActive() const override { return false; }
    bool PhysicIsActive() const override { return false; }
    bool IsBoss() const override { return isBoss; }
    // There is no body, so code that is given this enemy has to cope with null here.
    Engine::Rigidbody* MainRigidBody() const override { return nullptr; }
    Engine::Transform& Transform() const override { return transform(); }
    void AddRemoveRopesAction(RemoveRopesHandler) override {}
    void RemoveRemoveRopesAction(const RemoveRopesHandler&) override {}
    void AddEnemyDie(EnemyDieHandler) override {}
    void RemoveEnemyDie(const EnemyDieHandler&) override {}
    void Activate(int) override {}
    void ActivateEnemy(Engine::Transform&) override {}
    void ActivatePhysic() override {}
    void ActivateFire() override {}
    void DeactivateFire() override {}
    void ActivateElectric() override {}
    void ActivateShock(int) override {}
    void ActivateDeadlyShock() override {}
    void DeactivateDeadlyShock() override {}
    void ActivateIce() override {}
    void SetDamage() override {}
    void SetElectricDamage() override {}
    void ConnectWithTrampoline(Engine::Vector3) override {}

    static void Describe(Engine::TypeBuilder<TestEnemy>& t);
};

}  // namespace Vantle::Testing

#include "game/bot/tie_rig.h"

#include <algorithm>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/loop/game_loop.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/physic_controller.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Bot {

using Controllers::Enemy::EnemyBase;
using Controllers::Player::RopeController;
using Engine::Vector3;

/// Notes the first moment an enemy body part touches the hazard's deadly part.
class HazardTouchRecorder final : public Engine::Component {
    VANTLE_COMPONENT(HazardTouchRecorder)
public:
    double touchedAt = -1;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        if (collision.gameObject) Note(*collision.gameObject);
    }
    void OnTriggerEnter(Engine::Collider& other) override { Note(other.gameObject()); }

private:
    void Note(const Engine::GameObject& other) {
        if (touchedAt < 0 && other.CompareTag("Enemy")) touchedAt = Engine::Time::GameTime();
    }
};

namespace {

// What kills an enemy tied to it: a hazard's deadly part, a pylon, a trampoline (a gas bottle's blast
// volume is "Deadly" too).
constexpr const char* KillingTags[] = {"Deadly", "Electricity", "Trampoline"};
// The hand hangs above the hazard, high enough that both shots clear it and short enough that an end
// reaches an enemy 12 units away within its 15-unit flight.
constexpr Vector3 HandPoint{0, 7, 0};

Engine::GameObject* FindKilling(Engine::Transform& root) {
    for (const char* tag : KillingTags)
        if (root.CompareTag(tag)) return &root.gameObject();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (Engine::GameObject* found = FindKilling(*root.GetChild(i))) return found;
    return nullptr;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::vector<std::string> TieRig::HazardKinds() {
    std::vector<std::string> kinds;
    for (const char* folder : {"Hazards", "Obstacles"}) {
        for (const std::string& path : Engine::Resources::List(folder)) {
            auto* root = Engine::Resources::Load<Engine::GameObject>(path);
            if (!root || !FindKilling(root->transform())) continue;
            // A rope end holds only what a tap's ray meets: a kind made of triggers alone (the mini
            // gun's bullet) kills by flying into an enemy, not by being tied to one.
            const auto colliders = root->GetComponentsInChildren<Engine::Collider>(true);
            if (std::any_of(colliders.begin(), colliders.end(),
                            [](const Engine::Collider* c) { return !c->IsTrigger(); }))
                kinds.push_back(path);
        }
    }
    return kinds;
}

TieRig::TieRig(const TieRigSettings& s) : settings(s) {
    Engine::GameObject* platform = Engine::GameObject::Create("Platform");
    Engine::GameObject* floor = Engine::GameObject::Create("Floor", &platform->transform());
    floor->transform().SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});

    // High above, looking down: every enemy of the trial stays in view.
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag(Engine::Camera::MainCameraTag);
    camera->transform().SetPosition({0, 40, -30});
    camera->transform().LookAt({0, 0, 0});
    camera->AddComponent<Engine::Camera>();

    const float angle = settings.angleDegrees * 3.14159265f / 180;
    const Vector3 outwards{std::sin(angle), 0, -std::cos(angle)};
    // The player the walker goes for stands beyond it, away from the hazard: the walk never carries
    // the enemy into the hazard by itself.
    player = Engine::GameObject::Create("Player");
    player->transform().SetPosition(outwards * (settings.distance + 12));

    if (const auto* original = Engine::Resources::Load<Engine::GameObject>(settings.hazard)) {
        hazard = Engine::Instantiate(*original, &platform->transform());
        hazard->transform().SetPosition({0, 0, 0});
        if (Engine::GameObject* killing = FindKilling(hazard->transform()))
            recorder = killing->AddComponent<HazardTouchRecorder>();
    }
    const char* enemyPath = settings.walking ? "Enemies/Humanoid" : "Enemies/Standing Humanoid";
    if (const auto* original = Engine::Resources::Load<Engine::GameObject>(enemyPath)) {
        Engine::GameObject* copy = Engine::Instantiate(*original, &platform->transform());
        copy->transform().SetPosition(outwards * settings.distance);
        copy->transform().SetRotation(Engine::Quaternion::LookRotation(-outwards));
        enemy = copy->GetComponent<EnemyBase>();
    }
    hand = Engine::GameObject::Create("Hand");
    hand->transform().SetPosition(HandPoint);
    if (const auto* ropeTemplate = Engine::Resources::Load<RopeController>("Ropes/Default Rope")) {
        rope = Engine::Instantiate(*ropeTemplate, HandPoint, Engine::Quaternion{});
        rope->Initialize(nullptr);
        rope->SetSpawnTarget(&hand->transform());
    }
}

EnemyBase* TieRig::Enemy() const {
    return enemy.Get();
}

Vector3 TieRig::EnemyAim(Vector3 velocity) const {
    EnemyBase* e = enemy.Get();
    Engine::Rigidbody* body = e ? e->MainRigidBody() : nullptr;
    if (!body) return {};
    const Vector3 now = body->transform().Position();
    // A finger taps where the walker will be: the end flies at its own speed.
    const float flight = Vector3::Distance(now, HandPoint) / Controllers::Player::EndOfRopeController::Force;
    return now + velocity * flight;
}

bool TieRig::Tied() const {
    RopeController* r = rope.Get();
    EnemyBase* e = enemy.Get();
    if (!r || !e || !hazard || r->HitCount() < 2) return false;
    auto holdsEnemy = [&](const Controllers::Player::EndOfRopeController* end) {
        auto* part =
            end ? dynamic_cast<Controllers::Enemy::BodyController*>(end->GetActiveObject()) : nullptr;
        return part && part->Enemy() == static_cast<Controllers::Enemy::IEnemy*>(e);
    };
    auto holdsHazard = [&](const Controllers::Player::EndOfRopeController* end) {
        if (!end) return false;
        const Engine::Transform* held = end->StaticObjectTransform();
        if (const ActiveObject* object = end->GetActiveObject()) held = &object->transform();
        return held && held->IsChildOf(hazard->transform());
    };
    auto* first = r->EndOfRopeControllerFirst();
    auto* second = r->EndOfRopeControllerSecond();
    return (holdsEnemy(first) && holdsHazard(second)) || (holdsEnemy(second) && holdsHazard(first));
}

Vector3 TieRig::HazardAim() const {
    // The killing part when it is solid and there (a pylon, a trampoline's bed, a trap), else the
    // object's own body (a gas bottle's tank, whose blast volume only comes on when it blows).
    if (recorder && recorder->gameObject().ActiveInHierarchy())
        if (auto* collider = recorder->GetComponent<Engine::Collider>(); collider && !collider->IsTrigger())
            return collider->Bounds().center;
    if (hazard)
        if (auto* collider = hazard->GetComponentInChildren<Engine::Collider>())
            return collider->Bounds().center;
    return hazard ? hazard->transform().Position() : Vector3{};
}

void TieRig::Shoot(Vector3 at) {
    if (RopeController* r = rope.Get()) r->Shoot((at - HandPoint).Normalized());
}

TieResult TieRig::Run(Engine::GameLoop& loop, double seconds) {
    TieResult result;
    loop.Frame();  // the enemy dresses its body parts before it wakes
    if (EnemyBase* e = enemy.Get()) e->ActivateEnemy(player->transform());
    loop.Frame();
    const Vector3 before = EnemyAim({});
    loop.Frame();
    const Vector3 velocity = (EnemyAim({}) - before) / static_cast<float>(Engine::Time::DeltaTime());
    const double start = Engine::Time::GameTime();
    Shoot(EnemyAim(velocity));
    bool secondShot = false;
    double secondAt = 0;
    while (Engine::Time::GameTime() - start < seconds) {
        if (!secondShot && Engine::Time::GameTime() - start >= settings.tapGap - 1e-6) {
            Shoot(HazardAim());
            secondShot = true;
            secondAt = Engine::Time::GameTime();
        }
        loop.Frame();
        if (RopeController* r = rope.Get(); r && r->HitCount() >= 2 && !result.connected) {
            result.connected = true;
            result.tied = Tied();
        }
        EnemyBase* e = enemy.Get();
        if (!e) break;
        if (e->physicController) {
            for (const auto& body : e->physicController->RigidBodies) {
                if (!body) continue;
                result.fastest = std::max(result.fastest, body->Velocity().Magnitude());
                result.finite = result.finite && Finite(body->transform().Position());
            }
        }
        if (RopeController* r = rope.Get()) {
            for (auto* end : {r->EndOfRopeControllerFirst(), r->EndOfRopeControllerSecond()}) {
                if (!end || !end->RigidBody() || end->RigidBody()->IsKinematic()) continue;
                result.fastest = std::max(result.fastest, end->RigidBody()->Velocity().Magnitude());
                result.finite = result.finite && Finite(end->transform().Position());
            }
        }
        if (secondShot && recorder && recorder->touchedAt >= 0 && result.secondsToTouch < 0)
            result.secondsToTouch = std::max(0.0, recorder->touchedAt - secondAt);
        if (e->IsDead()) {
            result.killed = true;
            result.secondsToKill = secondShot ? Engine::Time::GameTime() - secondAt : 0;
            break;
        }
    }
    return result;
}

}  // namespace Vantle::Scripts::Game::Bot

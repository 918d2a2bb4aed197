#pragma once
// Small scene pieces for the physics tests.
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"

namespace Vantle::Testing {

/// A static box, `size` wide, centred at `position`.
inline Engine::BoxCollider* AddGround(Engine::Vector3 position = {0, -0.5f, 0},
                                      Engine::Vector3 size = {20, 1, 20}) {
    auto* o = Engine::GameObject::Create("Ground");
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

/// A 1 kg ball of radius 0.5 at `position`.
inline Engine::Rigidbody* AddBall(Engine::Vector3 position, const char* name = "Ball") {
    auto* o = Engine::GameObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<Engine::SphereCollider>();
    return o->AddComponent<Engine::Rigidbody>();
}

}  // namespace Vantle::Testing

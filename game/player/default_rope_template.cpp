/*
 * Assembles a rope template from components in code. Create makes the root with its controller,
 * rope and color component, has AddEnd build both ends beneath it, and finally wires them together
 * through the controller's SetUp. The root must exist first because the ends are its children, and
 * the color component because each end adds its mesh to it.
 */
#include "game/player/default_rope_template.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/transform.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/initialize_rope_color.h"
#include "game/player/rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

namespace {
EndOfRopeController* AddEnd(Engine::GameObject& root, const char* name,
                            const DefaultRopeTemplate::Settings& s, InitializeRopeColor& color) {
    Engine::GameObject* end = Engine::GameObject::Create(name, &root.transform());
    end->SetTag(EndOfRopeController::EndOfRopeTag);
    end->SetLayer(s.endLayer);
    // A unit sphere (radius 0.5) scaled to the end's size, so that mesh and collider agree.
    auto* collider = end->AddComponent<Engine::SphereCollider>();
    auto* body = end->AddComponent<Engine::Rigidbody>();
    body->SetMass(s.endMass);
    // Kinematic bodies ignore forces and gravity, so an end stays where it is put until this is
    // switched off.
    body->SetIsKinematic(true);
    auto* link = end->AddComponent<Engine::RopeRigidbody>();
    auto* mesh = end->AddComponent<Engine::MeshRenderer>();
    mesh->SetPrimitive(Engine::PrimitiveMesh::Sphere);
    // The default radius of 0.2 gives a scale of 0.4, and 0.5 * 0.4 is 0.2 again.
    end->transform().SetLocalScale(Engine::Vector3::One() * (2 * s.endRadius));
    color.meshRenderers.emplace_back(mesh);
    auto* controller = end->AddComponent<EndOfRopeController>();
    controller->SetUp(collider, body, link);
    return controller;
}
}  // namespace

std::unique_ptr<Engine::GameObject> DefaultRopeTemplate::Create(const Settings& settings) {
    auto root = Engine::GameObject::CreateAsset("Default Rope");
    auto* controller = root->AddComponent<RopeController>();
    auto* rope = root->AddComponent<Engine::Rope>();
    rope->SetRestLength(settings.restLength);
    auto* color = root->AddComponent<InitializeRopeColor>();
    EndOfRopeController* first = AddEnd(*root, "End Of Rope First", settings, *color);
    EndOfRopeController* second = AddEnd(*root, "End Of Rope Second", settings, *color);
    // Comes last because it needs both ends and the rope. These raw pointers refer to parts of the
    // root, which the caller owns through the returned pointer.
    controller->SetUp(first, second, rope, settings.damage);
    return root;
}

RopeController* DefaultRopeTemplate::Controller(const Engine::GameObject& root) {
    return root.GetComponent<RopeController>();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player

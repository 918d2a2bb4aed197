#pragma once
// The pose in which the obstacles leave their bodies when they are switched off or caught: shared
// by every attachable obstacle.

namespace Vantle::Engine {
class Rigidbody;
}

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A body switched off: kinematic, with speculative contacts (cheap and without tunnelling).
void Park(Engine::Rigidbody* body);
/// A body handed to physics: non-kinematic with continuous dynamic contacts (it may fly fast).
void Release(Engine::Rigidbody* body);

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles

#pragma once
// What the bot knows about obstacles: which objects kill an enemy tied to them. Kept apart from the
// bot's core so that new obstacles teach the bot here.

namespace Vantle::Engine {
class Collider;
}

namespace Vantle::Scripts::Game::Bot {

/// True when an enemy tied to the object of `collider` dies of it: a "Deadly" hazard, an electric
/// pylon ("Electricity"), a trampoline, or a gas bottle that lifts the enemy and blows up with it.
bool IsTieTarget(const Engine::Collider& collider);

}  // namespace Vantle::Scripts::Game::Bot

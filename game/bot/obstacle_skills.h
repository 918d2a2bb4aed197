#pragma once
// What the bot knows about obstacles: which objects kill an enemy tied to them. Kept apart from the
// bot's core so that new obstacles teach the bot here.

namespace Vantle::Engine {
class Collider;
}

namespace Vantle::Scripts::Game::Controllers::Player {
class RopeController;
}

namespace Vantle::Scripts::Game::Bot {

/// Seconds a catapult's core must still wait in its cup for a rope to it to be worth shooting.
inline constexpr float CoreLeadSeconds = 1.2f;

/// True when an enemy tied to the object of `collider` dies of it: a "Deadly" hazard (a pendulum's
/// ball, a hopping wheel), an electric pylon ("Electricity"), a trampoline, a gas bottle that lifts
/// the enemy and blows up with it, a catapult's core that flings it away, a crate that strikes it.
bool IsTieTarget(const Engine::Collider& collider);

/// True when an enemy already tied to the object of `collider` is on its way to die of it: a tie
/// target, or a catapult's core however soon it flies.
bool KillsWhatItHolds(const Engine::Collider& collider);

/// True when a rope made from `rope` kills the enemy its first end sticks to by itself (the fire
/// and electric ropes): its second end needs only to hold on somewhere for the rope to connect.
bool KillsByItsFirstEnd(const Controllers::Player::RopeController* rope);

}  // namespace Vantle::Scripts::Game::Bot

/*
 * Turns an attack clip's event into a failed level: the event name is matched, the attack
 * subscribers run, the defeat is reported, and the game state changes last.
 */
#include "game/enemies/enemy_attack.h"

#include "framework/core/game_state_manager.h"
#include "game/session/play_events.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void EnemyAttack::LevelFailed() {
    // Several attackers may land blows in one failed level; only the first counts.
    if (GameStateManager::CurrentState() == GameState::LevelFailed) return;
    attack();
    PlayEvents::PlayerDefeated("EnemyAttack");
    // Until this assignment the guard above lets a blow through; after it, further blows return
    // early.
    GameStateManager::SetCurrentState(GameState::LevelFailed);
}

bool EnemyAttack::OnAnimationEvent(std::string_view function, const Engine::AnimationClip& clip) {
    (void)clip;
    if (function != LevelFailedEvent) return false;
    LevelFailed();
    return true;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy

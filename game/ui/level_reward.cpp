/*
 * Turns the session's kill counts into money and a percentage, keeping no state of its own.
 */
#include "game/ui/level_reward.h"

#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Managers::GameManager;

int LevelReward::ForWin() {
    // Builds on ForLoss, so a change to the kill prices reaches both results.
    return GameDataManager::MoneyForLevel + ForLoss();
}

int LevelReward::ForLoss() {
    return GameDataManager::MoneyForEnemy * GameManager::EnemiesDead() +
           GameDataManager::MoneyForBoss * GameManager::BossesDead();
}

int LevelReward::LossProgress() {
    const int count = GameManager::EnemiesCount();
    // Prevents a division by zero. Otherwise the fraction is cut: 3 of 7 gives 42.
    if (count <= 0) return 0;
    return static_cast<int>(static_cast<float>(GameManager::EnemiesDead()) * 100.0f /
                            static_cast<float>(count));
}

}  // namespace Vantle::Scripts::UI

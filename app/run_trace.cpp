#include "app/run_trace.h"

#include <string>

#include "engine/core/trace.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"

namespace Vantle::App {
namespace {
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void OnState(GameState state) { Engine::Trace::Write("state", {{"state", std::string(ToString(state))}}); }
void OnMoney(float amount, float delta) { Engine::Trace::Write("money", {{"amount", amount}, {"delta", delta}}); }
}  // namespace

void RunTrace::Attach() {
    GameStateManager::OnGameStateChange += &OnState;
    GameCurrencyManager::OnGameCurrencyChange += &OnMoney;
}

void RunTrace::Detach() {
    GameStateManager::OnGameStateChange -= &OnState;
    GameCurrencyManager::OnGameCurrencyChange -= &OnMoney;
}

}  // namespace Vantle::App

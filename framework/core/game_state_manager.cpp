/*
 * Keeps one current state for the whole program and converts states to names and back. The name
 * lookup and the name list both walk AllGameStates and take their text from ToString. A new state
 * therefore has to enter the enum, that array, the switch and the range assertion together.
 */
#include "framework/core/game_state_manager.h"

#include "base/assert.h"

namespace Tolvar::Scripts::Systems::GameStateSystem {

std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Menu:
            return "Menu";
        case GameState::PreGame:
            return "PreGame";
        case GameState::Game:
            return "Game";
        case GameState::LevelComplete:
            return "LevelComplete";
        case GameState::LevelFailed:
            return "LevelFailed";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "Unknown";
}

std::optional<GameState> GameStateNamed(std::string_view name) {
    for (GameState state : AllGameStates)
        if (ToString(state) == name) return state;
    return std::nullopt;
}

std::string GameStateNameList() {
    std::string list;
    for (GameState state : AllGameStates) {
        if (!list.empty()) list += ", ";
        list += ToString(state);
    }
    return list;
}

void GameStateManager::SetCurrentState(GameState state) {
    // A state read from a number (a script, a cast) must be one of the game's.
    VANTLE_ASSERT(state >= GameState::None && state <= GameState::LevelFailed);
    if (state == currentState) return;
    // Stored before the call, so a handler that asks for CurrentState already gets the new one.
    currentState = state;
    OnGameStateChange(state);
}

void GameStateManager::Reset() {
    currentState = GameState::None;
    OnGameStateChange = GameStateChangeDelegate::DoNothing();
}

}  // namespace Tolvar::Scripts::Systems::GameStateSystem

#pragma once
// The names content uses for game states ("state": "LevelComplete"), found by the field reader
// beside the enum.
#include "engine/reflection/enum_builder.h"
#include "framework/core/game_state_manager.h"

namespace Tolvar::Scripts::Systems::GameStateSystem {

/// Names every `GameState` value as written in content.
inline void Describe(Vantle::Engine::EnumBuilder<GameState>& e) {
    e.Value("None", GameState::None)
        .Value("Menu", GameState::Menu)
        .Value("PreGame", GameState::PreGame)
        .Value("Game", GameState::Game)
        .Value("LevelComplete", GameState::LevelComplete)
        .Value("LevelFailed", GameState::LevelFailed);
}

}  // namespace Tolvar::Scripts::Systems::GameStateSystem

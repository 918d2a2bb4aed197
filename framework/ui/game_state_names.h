#pragma once
// The names content uses for game states ("state": "LevelComplete"), found by the field reader
// beside the enum: the names `ToString` gives.
#include "engine/reflection/enum_builder.h"
#include "framework/core/game_state_manager.h"

namespace Tolvar::Scripts::Systems::GameStateSystem {

/// Names every `GameState` value as written in content: its `ToString` name.
inline void Describe(Vantle::Engine::EnumBuilder<GameState>& e) {
    for (GameState state : AllGameStates) e.Value(std::string(ToString(state)), state);
}

}  // namespace Tolvar::Scripts::Systems::GameStateSystem

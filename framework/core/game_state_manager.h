#pragma once
#include <cstdint>
#include <string_view>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Tolvar::Scripts::Systems::GameStateSystem {

/// The global game state.
enum class GameState : std::int32_t {
    None = 0,
    Menu = 1,
    PreGame = 2,
    Game = 3,
    LevelComplete = 4,
    LevelFailed = 5
};

/// The state's name as written in logs and traces ("LevelComplete").
std::string_view ToString(GameState state);

using GameStateChangeDelegate = Vantle::Engine::Delegate<void(GameState)>;

/// Holds the game state and tells listeners of each change.
class GameStateManager {
public:
    static GameState CurrentState() { return currentState; }
    /// Stores `state` and raises `OnGameStateChange`, but only when it differs from the current one.
    static void SetCurrentState(GameState state);

    /// Raised with the new state after each change. Starts with a handler that does nothing.
    static inline GameStateChangeDelegate OnGameStateChange = GameStateChangeDelegate::DoNothing();

    /// Back to `None` with only the do-nothing handler (shutdown and tests).
    static void Reset();

private:
    static inline GameState currentState = GameState::None;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Engine::ResetRegistry::Join("GameStateManager", &GameStateManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::GameStateSystem

#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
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

/// Every state, in the order of their values.
inline constexpr std::array<GameState, 6> AllGameStates{GameState::None,          GameState::Menu,
                                                        GameState::PreGame,       GameState::Game,
                                                        GameState::LevelComplete, GameState::LevelFailed};

/// The state's name as written in logs, traces, content and on the command line ("LevelComplete").
/// The one place the names are written.
std::string_view ToString(GameState state);
/// The state named `name` exactly (as `ToString` writes it), or nothing.
std::optional<GameState> GameStateNamed(std::string_view name);
/// Every state's name, in the order of `AllGameStates`, joined by ", " (for messages).
std::string GameStateNameList();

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
        Vantle::Base::ResetRegistry::Join("GameStateManager", &GameStateManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::GameStateSystem

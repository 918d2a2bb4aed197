#pragma once
// The notification fields of the level session, apart from the session itself, so that enemies,
// hazards, the player and the screens can raise and hear them without the session's header.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::Game::Managers {

/// The notification fields of `GameManager` (read as `GameManager::ReviveAction` too).
struct GameManagerEvents {
    using Action = Engine::Delegate<void()>;
    using EnemyDieDelegate = Engine::Delegate<void(bool)>;

    /// Report of a kill with the enemy's boss flag; every enemy raises it once when it dies. Set to
    /// the live level session's `EnemyDie` while one exists.
    static inline EnemyDieDelegate EnemyDieAction = EnemyDieDelegate::DoNothing();
    /// Raised after each kill; the in-level progress bar listens.
    static inline Action UpdateBar = Action::DoNothing();
    /// Starts the progress timer; set to the live level session's
    /// `ActivateTimerForSaveGamePlayProgress`, raised when a level starts.
    static inline Action ActivateTimerForSaveGamePlayProgressAction = Action::DoNothing();
    /// Raised when the player is revived; enemies, hazards and the player movement listen while
    /// they exist.
    static inline Action ReviveAction = Action::DoNothing();

    /// Back to the do-nothing handlers (shutdown and tests).
    static void Reset() {
        EnemyDieAction = EnemyDieDelegate::DoNothing();
        UpdateBar = Action::DoNothing();
        ActivateTimerForSaveGamePlayProgressAction = Action::DoNothing();
        ReviveAction = Action::DoNothing();
    }
};

/// Joins the reset registry wherever these fields are used.
[[maybe_unused]] inline const bool gameManagerEventsResetJoined =
    Base::ResetRegistry::Join("GameManagerEvents", &GameManagerEvents::Reset);

}  // namespace Vantle::Scripts::Game::Managers

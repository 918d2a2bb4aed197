#pragma once
// How the bot gets past every screen that waits for the player between two levels: the menu and its
// popups (the shop, the special-skin offer), the result screens and the rate-us popup, and the
// advertisements on the way. It presses the buttons a player would, by the handlers they call, and
// always takes the way that costs nothing: it declines offers that need a video and closes popups.

#include "framework/core/game_state_manager.h"

namespace Vantle::Scripts::Game::Bot {

/// What stands on screen waiting for the player.
enum class Modal {
    None,              ///< nothing to press (the game is played, or a screen is still coming in)
    Advert,            ///< an advertisement is on screen: wait for it to end
    Menu,              ///< the main menu with its Play button
    Shop,              ///< the shop opened over the menu
    SpecialSkinOffer,  ///< the special-skin wheel: decline, or go on after a claimed spin
    RateUs,            ///< the rate-us popup over the level complete screen
    LevelComplete,     ///< the reward panel with Next
    Revive,            ///< the revive offer
    LevelFailed,       ///< the loss panel with Restart
};

/// Reads what waits on screen and presses on past it, after a patience that gives a script the first
/// word (`SetPatience`).
class ModalScreens {
public:
    /// What waits on screen now, in `state`.
    static Modal Current(Tolvar::Scripts::Systems::GameStateSystem::GameState state);
    /// Presses the button that gets past `modal` once it has been up for the patience. Returns true
    /// when a button took the press.
    static bool PressOn(Modal modal);
    /// Seconds of unscaled time a screen or popup must have been up before the bot acts (0 by
    /// default; 3 when a script runs beside the bot).
    static void SetPatience(double seconds);
    /// Back to no patience and no screen seen.
    static void Reset();
    /// Presses the interactable button calling `handler` (or named so) through the interface, as a
    /// finger would; false when there is none or something covers it.
    static bool Press(const char* handler);
};

}  // namespace Vantle::Scripts::Game::Bot

#pragma once

namespace Vantle::Scripts::Game::Debug {

/// The developer console's default entries: actions that reset the game, unlock every skin and hide
/// or show the interface, and integer variables that add money, jump to a level and switch the
/// special rope. Everything goes through the framework (save file, currency, event bus), so the
/// entries act the same with or without the console window.
class ConsoleDefaultActionsAndVariables {
public:
    /// The console's names for the entries, as the developers see them.
    static constexpr const char* ResetGameAction = "Reset Game (Restart Required)";
    static constexpr const char* UnlockAllSkinsAction = "Unlock All Skins";
    static constexpr const char* ActivateDeactivateUIAction = "Activate/Deactivate UI";
    static constexpr const char* MoneyAmount = "Money Amount";
    static constexpr const char* Level = "Level";
    static constexpr const char* SpecialRope = "SpecialRope";

    /// Launch method (after `InputManager`): registers the actions and the variables (all starting at
    /// 0), and lets the corner gesture hide or show the interface.
    static void Initialize();

    /// "Money Amount" changed to `amount`: adds it to the player's money.
    static void AddMoney(int amount);
    /// "Level" changed to `level`: publishes `LevelSetEvent`.
    static void SetLevel(int level);
    /// "SpecialRope" changed to `rope`: publishes `SpecialRopeSetEvent`.
    static void ActivateSpecialRope(int rope);
    /// Deletes the whole save file and asks the application to quit: the managers hold the old
    /// values in memory, so only a fresh start reads the empty file.
    static void ResetGame();
    /// Publishes `UnlockAllSkinsEvent`.
    static void UnlockAllSkins();
    /// Publishes `ActivateDeactivateUIEvent`.
    static void ActivateDeactivateUI();
};

}  // namespace Vantle::Scripts::Game::Debug

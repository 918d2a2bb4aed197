#pragma once
// The built-in player of headless runs, tests and benchmarks. It plays through the same doors as a
// person: taps at screen points (through the camera, into the rope shooting) and presses the
// buttons of every screen that waits between levels (`ModalScreens`). In a scene without an
// interface it does what the screens' buttons would do.

#include "game/bot/bot_settings.h"

namespace Vantle::Engine {
class GameLoop;
}

namespace Vantle::Scripts::Game::Bot {

/// Plays the game: presses Play, ties each living enemy to the nearest "Deadly" hazard around it that
/// a tap reaches (never one a connected rope already ties to a hazard: that pull is on), ties each
/// armed hazard that comes for the character to the ground, retries when a rope misses, and leaves
/// the result of each level for the next level or a retry.
class AutoplayBot {
public:
    /// Starts playing from the next frame on (adds the bot's frame hook). Installing twice does nothing.
    static void Install(Engine::GameLoop& loop);
    static void Uninstall();
    static bool Installed();
    /// Stops moving on after `levels` completed levels: the last result is recorded, the next level is
    /// not loaded.
    static void SetLevelLimit(int levels);
    /// Seconds the bot leaves a script beside it on each screen or popup before it presses on.
    static constexpr double ScriptPatienceSeconds = 3;
    /// Waits `seconds` of unscaled time on every menu, result screen and popup before pressing on
    /// (0 by default), so that a script running beside the bot acts there first.
    static void SetModalPatience(double seconds);

    /// Plays with a person's thumb and pause (see `BotSettings`); the default settings play as a
    /// machine. Takes effect from the next rope on.
    static void SetSettings(const BotSettings& settings);

    /// Levels completed since `Install`.
    static int LevelsCompleted();
    /// Levels failed since `Install` (each is played again).
    static int LevelsFailed();
};

}  // namespace Vantle::Scripts::Game::Bot

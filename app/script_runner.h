#pragma once
// Timed actions for automated runs, one per line (the README gives the whole grammar):
//
//   # when               action      arguments
//   1.5                  tap         270 480        screen pixels, origin bottom-left
//   2.0                  press       Play Button    the active button of that object name
//   3                    press       OnShopButtonClick      or of the handler it calls
//   LevelComplete+1.5    press       OnGetX2ButtonClick     1.5 s into a stay in that state
//   LevelComplete+1      press       OnStarButtonClick 5    the button handing 5 to its handler
//   20                   background                 the application loses focus and pauses
//   29                   foreground                 and comes back
//   LevelComplete+2      ad          close          the ad on screen is closed early, no reward
//                                                   (watch: to the end; fail: it fails to play);
//                                                   with none on screen, the next one shown
//   Menu+3               store       cancel         the open purchase dialog is cancelled
//                                                   (complete, fail); with none open, the next one
//
// A plain time is seconds of unscaled game time since start; STATE+SECONDS is seconds of unscaled
// time since the game entered STATE. Lines run once each, in file order: a line comes up when the one
// before it has run. Blank lines and '#' comments are skipped.
#include <optional>
#include <string>
#include <vector>

#include "base/bounded_read.h"
#include "framework/core/game_state_manager.h"

namespace Vantle::Engine {
class GameLoop;
}

namespace Vantle::App {

class ScriptRunner {
public:
    /// How large a script may be: a line is a few words, and a million lines would outlast any run.
    static constexpr Engine::ReadLimits ScriptLimits{16u << 20, 4096};

    using GameState = Tolvar::Scripts::Systems::GameStateSystem::GameState;

    struct Action {
        /// Seconds since the start, or since entering `since` when it is set.
        double time = 0;
        /// The state whose stay the time counts from; empty for times since the start.
        std::optional<GameState> since;
        std::string verb;
        std::vector<std::string> arguments;
        /// The point of a tap in screen pixels, read once when the script is parsed.
        float x = 0, y = 0;
        int line = 0;
    };

    /// Reads a script file. Throws std::runtime_error naming the file, line and field on bad input.
    static std::vector<Action> Parse(const std::string& text, const std::string& file);
    /// Reads and parses a script file within `ScriptLimits`. Throws std::runtime_error naming the
    /// file (and the line and field) when it cannot be read or is malformed.
    static std::vector<Action> Read(const std::string& file);
    /// Starts running the actions read from `file` from the next frame on.
    static void Install(Engine::GameLoop& loop, const std::string& file, std::vector<Action> actions);
    static void Uninstall();
    /// Actions not yet run.
    static std::size_t Pending();
    /// Why the script stopped the run (a press that found no button), or empty.
    static const std::string& Failure();

private:
    static void Frame();
    static bool Due(const Action& action);
    static void Run(const Action& action);
    static void Press(const Action& action);
    static void OnStateChange(GameState state);
};

}  // namespace Vantle::App

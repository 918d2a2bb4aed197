#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "game/bot/bot_settings.h"

namespace Vantle::App {

/// What the command line asked for.
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    /// The data folder was named (`--data-dir`): one that cannot be used stops the run, where the
    /// default folder falls back to a run that saves nothing.
    bool dataDirGiven = false;
    /// The folder holding the content's "Resources/" (`--content`); empty: found at start.
    std::string contentDir;
    std::optional<std::uint64_t> seed;
    std::optional<Base::DateTime> clock;
    std::optional<long long> frames;
    std::string traceFile;
    std::string screenshotFile;
    std::optional<int> level;
    /// Resource path of a location template played in every level instead of the level's own.
    std::string location;
    bool bot = false;
    /// The bot's human model (`--aim-noise`, `--reaction`, `--human`); all zero: the bot as a machine.
    Scripts::Game::Bot::BotSettings botSettings;
    /// The random tapper plays instead of the bot (`--tapper`).
    bool tapper = false;
    /// The developer tools (frame-rate counter, console, corner gestures) and the full log in a
    /// release build; debug builds always have them.
    bool dev = false;
    std::string scriptFile;
    /// Stop when the game state becomes this one ("LevelComplete" ...).
    std::string untilState;
    /// Stop after this many completed levels.
    std::optional<int> levels;
    /// Window runs in frames of exactly 1/60 s of game time, as headless runs, so that a seeded run plays
    /// the same with a window as without (`--fixed-step`).
    bool fixedStep = false;
    /// Write every rendered frame as a PNG into this folder (`--record`; implies `fixedStep`).
    std::string recordDir;
    /// The window's size in pixels (`--window-size WxH`; portrait 540 x 960 by default).
    int windowWidth = 540;
    int windowHeight = 960;
    /// Pixels at the top and the bottom of the screen that a phone's notch and home bar would cover
    /// (`--safe-area TOP,BOTTOM`): the interface keeps its controls off them.
    int safeAreaTop = 0;
    int safeAreaBottom = 0;
    /// How the local ad network answers ("fill", "nofill", "fail", "skip"); empty: as its settings say.
    std::string ads;
    /// Window runs wait for the target frame rate; benchmarks turn that off to measure frame cost.
    bool paced = true;
};

/// The result of parsing: the options, or an exit code with the text to print (help, version, or a
/// usage error).
struct ParseResult {
    CommandLine options;
    std::optional<int> exitCode;
    std::string message;
};

/// Parses `argv`. Bad arguments give exit code 2 and a usage message; --help and --version give 0.
ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The user's data folder: $XDG_DATA_HOME/vantle, else ~/.local/share/vantle.
std::string DefaultDataDir();

}  // namespace Vantle::App

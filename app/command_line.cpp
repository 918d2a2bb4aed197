#include "app/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "app/content_locator.h"
#include "app/file_arguments.h"
#include "framework/core/game_state_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace Vantle::App {
namespace {
// A whole number in decimal that fits T; none for anything else (a sign where T has none, digits
// beyond its range, a fraction, trailing text).
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vantle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vantle";
    return "vantle-data";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    CommandLine& o = result.options;
    CLI::App app{"Vantle: tap to shoot ropes that tie enemies to hazards.", "vantle"};
    app.set_version_flag("--version", VersionText());
    app.add_flag("--headless", o.headless, "No window, GPU or audio device; frames of exactly 1/60 s");
    app.add_option("--data-dir", o.dataDir, "Save file, logs and trace (default: the user's data folder)");
    app.add_option("--content", o.contentDir,
                   "Folder holding the game's Resources/ (default: $VANTLE_CONTENT, else beside the "
                   "executable, else ../share/vantle from it)");
    // Read as text and converted here: the option parser wraps numbers beyond the type round.
    std::string seed;
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random numbers (0 to 2^64 - 1)");
    std::string clock;
    auto* clockOption = app.add_option("--clock", clock,
                                       "Local date-time at start, ISO 8601 (then it advances with the game)");
    std::string frames;
    auto* framesOption = app.add_option("--frames", frames, "Stop after N frames");
    app.add_option(
        "--trace", o.traceFile,
        "Write JSON lines to FILE: state changes, money, kills, rope shots and connections, level results");
    app.add_option("--screenshot", o.screenshotFile,
                   "Write the last rendered frame as PNG to FILE (window runs)");
    int level = 0;
    auto* levelOption = app.add_option("--level", level, "Jump to level N before start");
    app.add_option(
        "--location", o.location,
        "Play the location template at resource path PATH in every level (e.g. \"Test Locations/Tesla\")");
    auto* botFlag =
        app.add_flag("--bot", o.bot, "The built-in player: presses Play, ties enemies to hazards, moves on");
    app.add_flag("--tapper", o.tapper,
                 "A player who does not aim: moves on past screens like --bot, taps random points in play")
        ->excludes(botFlag);
    auto& human = o.botSettings;
    auto* noiseOption =
        app.add_option("--aim-noise", human.aimNoisePx,
                       "The bot's taps scatter PX pixels (Gaussian, per axis, of a 540x960 view)")
            ->check(CLI::Range(0.0, 540.0))
            ->needs(botFlag);
    std::string reaction;
    auto* reactionOption =
        app.add_option("--reaction", reaction, "The bot waits MIN,MAX seconds before each rope's first tap")
            ->needs(botFlag);
    bool humanPreset = false;
    auto* humanFlag =
        app.add_flag("--human", humanPreset, "The bot as a person: --aim-noise 25 --reaction 0.3,0.6")
            ->needs(botFlag);
    app.add_flag("--dev", o.dev,
                 "Developer tools: frame-rate counter, console, corner gestures and the full log (always "
                 "on in debug builds)");
    app.add_option("--script", o.scriptFile, "Timed actions from FILE: taps, background, foreground");
    app.add_option("--until", o.untilState,
                   "Stop when the game state becomes STATE (Menu, Game, LevelComplete, LevelFailed)");
    app.add_option("--ads", o.ads,
                   "How the local ad network answers: fill (default), nofill, fail (shows fail), skip "
                   "(closed early, no reward)")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "skip"}));
    int levels = 0;
    auto* levelsOption = app.add_option("--levels", levels, "Stop after N completed levels");
    app.add_flag("--fixed-step", o.fixedStep,
                 "Window runs in frames of exactly 1/60 s, as headless: the same seed plays the same");
    app.add_option("--record", o.recordDir,
                   "Write every rendered frame as DIR/frame_NNNNN.png (window runs; implies --fixed-step)");
    std::string windowSize;
    auto* windowSizeOption =
        app.add_option("--window-size", windowSize, "The window's size in pixels, WxH (default 540x960)");
    std::string safeArea;
    auto* safeAreaOption = app.add_option("--safe-area", safeArea,
                                          "Pixels at the top and bottom a phone's notch and home bar cover, "
                                          "TOP,BOTTOM: the interface keeps off them");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.exitCode = 0;
        result.message = VersionText() + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("vantle: ") + e.what() + "\n" + app.help();
        return result;
    }
    if (*seedOption) {
        o.seed = WholeNumber<std::uint64_t>(seed);
        if (!o.seed) {
            result.exitCode = 2;
            result.message = "vantle: --seed: '" + seed + "' is not a whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max()) + "\n" + app.help();
            return result;
        }
    }
    if (*humanFlag) {
        human = Scripts::Game::Bot::BotSettings::Human();
        if (*noiseOption) app.get_option("--aim-noise")->results(human.aimNoisePx);
    }
    if (*reactionOption) {
        char comma = 0, rest = 0;
        if (std::sscanf(reaction.c_str(), "%f%c%f%c", &human.reactionMinSeconds, &comma,
                        &human.reactionMaxSeconds, &rest) != 3 ||
            comma != ',' ||
            !(human.reactionMinSeconds >= 0 && human.reactionMinSeconds <= human.reactionMaxSeconds &&
              human.reactionMaxSeconds <= 10)) {
            result.exitCode = 2;
            result.message = "vantle: --reaction: '" + reaction +
                             "' is not MIN,MAX in seconds (such as 0.3,0.6; 0 <= MIN <= MAX <= 10)\n" +
                             app.help();
            return result;
        }
    }
    human.seed = o.seed.value_or(0);
    human.traceSpots = *noiseOption || *reactionOption || *humanFlag;
    if (*framesOption) {
        o.frames = WholeNumber<long long>(frames);
        if (!o.frames || *o.frames < 1) {
            result.exitCode = 2;
            result.message = "vantle: --frames: '" + frames + "' is not a number of frames from 1 to " +
                             std::to_string(std::numeric_limits<long long>::max()) + "\n" + app.help();
            return result;
        }
    }
    if (*clockOption) {
        o.clock = Base::DateTime::Parse(clock);
        if (!o.clock) {
            result.exitCode = 2;
            result.message = "vantle: --clock: '" + clock +
                             "' is not an ISO 8601 date-time (use e.g. 2026-12-23T09:30:00)\n" + app.help();
            return result;
        }
    }
    auto positive = [&](CLI::Option* option, int value, const char* name, std::optional<int>& out) {
        if (!*option) return true;
        if (value < 1) {
            result.exitCode = 2;
            result.message = std::string("vantle: ") + name + ": give a number, 1 or more\n" + app.help();
            return false;
        }
        out = value;
        return true;
    };
    if (!positive(levelOption, level, "--level", o.level) ||
        !positive(levelsOption, levels, "--levels", o.levels))
        return result;
    namespace States = Tolvar::Scripts::Systems::GameStateSystem;
    if (!o.untilState.empty() && !States::GameStateNamed(o.untilState)) {
        result.exitCode = 2;
        result.message = "vantle: --until: '" + o.untilState + "' is not a game state (" +
                         States::GameStateNameList() + ")\n" + app.help();
        return result;
    }
    if (o.headless && !o.screenshotFile.empty()) {
        result.exitCode = 2;
        result.message =
            "vantle: --screenshot needs a rendered frame: leave out --headless (use "
            "SDL_VIDEODRIVER=offscreen for a run without a screen)\n" +
            app.help();
        return result;
    }
    if (o.headless && !o.recordDir.empty()) {
        result.exitCode = 2;
        result.message =
            "vantle: --record needs rendered frames: leave out --headless (use "
            "SDL_VIDEODRIVER=offscreen for a run without a screen)\n" +
            app.help();
        return result;
    }
    if (!o.recordDir.empty()) o.fixedStep = true;
    if (*windowSizeOption) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        if (std::sscanf(windowSize.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') ||
            w < 64 || h < 64 || w > 8192 || h > 8192) {
            result.exitCode = 2;
            result.message = "vantle: --window-size: '" + windowSize +
                             "' is not a size such as 540x960 (64 to 8192 pixels a side)\n" + app.help();
            return result;
        }
        o.windowWidth = w;
        o.windowHeight = h;
    }
    if (*safeAreaOption) {
        int top = 0, bottom = 0;
        char comma = 0, rest = 0;
        if (std::sscanf(safeArea.c_str(), "%d%c%d%c", &top, &comma, &bottom, &rest) != 3 || comma != ',' ||
            top < 0 || bottom < 0 || top + bottom >= o.windowHeight / 2) {
            result.exitCode = 2;
            result.message =
                "vantle: --safe-area: '" + safeArea +
                "' is not TOP,BOTTOM in pixels (such as 60,40; together under half the window's height)\n" +
                app.help();
            return result;
        }
        o.safeAreaTop = top;
        o.safeAreaBottom = bottom;
    }
    if (!o.contentDir.empty() && !IsContentFolder(o.contentDir)) {
        result.exitCode = 2;
        result.message = "vantle: --content: '" + o.contentDir +
                         "' is not a content folder (it must hold Resources/)\n" + app.help();
        return result;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (auto problem = CheckFileArguments(o)) {
        result.exitCode = 2;
        result.message = "vantle: " + *problem + "\n" + app.help();
    }
    return result;
}

}  // namespace Vantle::App

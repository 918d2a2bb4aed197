/*
 * Turns the arguments into a filled CommandLine, or into an exit code with text to print. Plain
 * options write straight into the result, while whole numbers, the clock and paired values are
 * first kept as text. Once the options have passed their own checks, a final callback converts
 * that text, builds the bot's settings and then tests the options against one another, in that
 * order. Help, the version and usage errors travel as CLI11 exceptions, which are turned into the
 * result in one place.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "app/file_arguments.h"
#include "app/option_checks.h"

#include <cstdlib>

namespace Vantle::App {
namespace {

namespace Checks = OptionChecks;

// What --help prints after the options: the grammar of a script, every verb named.
constexpr const char* ScriptHelp =
    "\nA script (--script FILE) has one timed action a line: WHEN VERB [ARGUMENTS], WHEN being seconds since "
    "the start or STATE+SECONDS since the game entered STATE.\nVerbs: tap X Y (screen pixels), press "
    "NAME|HANDLER [N], background, foreground, ad watch|close|fail, store complete|fail|cancel.\n";

// The values kept as text by the option parser: it wraps numbers beyond their type round, so they are
// checked and converted here.
struct RawValues {
    // An empty string means the option was not given, and Convert then leaves the field's default
    // alone.
    std::string seed, clock, frames, level, levels, windowSize, safeArea, reaction;
};

// The checks that look at several options at once, after each has passed its own.
void CheckTogether(CommandLine& o) {
    // Recording needs the fixed clock, so it is switched on even without --fixed-step.
    if (!o.recordDir.empty()) o.fixedStep = true;
    // The default has to be filled in before the file checks below, which compare the named files
    // with those in the data folder.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    // Thrown as a CLI11 error so that it reaches the same handler as a bad single option: exit
    // code 2 and the usage text.
    if (auto problem = CheckFileArguments(o)) throw CLI::ValidationError(*problem);
}

// Runs after the options' own checks have accepted the text, so it reports no errors itself. An
// option left out keeps its optional empty, which later code tells apart from a given 0.
void Convert(const RawValues& raw, CommandLine& o) {
    if (!raw.seed.empty()) o.seed = WholeNumber<std::uint64_t>(raw.seed);
    if (!raw.frames.empty()) o.frames = WholeNumber<long long>(raw.frames);
    if (!raw.clock.empty()) o.clock = Base::DateTime::Parse(raw.clock);
    if (!raw.level.empty()) o.level = WholeNumber<int>(raw.level);
    if (!raw.levels.empty()) o.levels = WholeNumber<int>(raw.levels);
    // The size goes before the insets, because SafeArea is handed the final window height: 960
    // unless --window-size changed it.
    if (auto size = WindowSize(raw.windowSize)) std::tie(o.windowWidth, o.windowHeight) = *size;
    if (auto insets = SafeArea(raw.safeArea, o.windowHeight))
        std::tie(o.safeAreaTop, o.safeAreaBottom) = *insets;
}

// The bot's human model: the preset first, then what was given on its own, then the seed.
void ApplyBotSettings(const RawValues& raw, const CLI::Option& noise, const CLI::Option& reaction,
                      bool humanPreset, float noisePx, CommandLine& o) {
    auto& human = o.botSettings;
    // The preset replaces the whole settings object, so it must come before the single values.
    // With --human --aim-noise 10 the preset's reaction times stay and only the noise becomes 10.
    if (humanPreset) human = Scripts::Game::Bot::BotSettings::Human();
    // Asks whether the option was given, not whether its value is above zero, so --human
    // --aim-noise 0 does turn the preset's scatter off.
    if (noise.count() > 0) human.aimNoisePx = noisePx;
    if (auto range = ReactionRange(raw.reaction))
        std::tie(human.reactionMinSeconds, human.reactionMaxSeconds) = *range;
    // Set after the preset, which would overwrite it. Without --seed the bot's own seed is 0.
    human.seed = o.seed.value_or(0);
    human.traceSpots = noise.count() > 0 || reaction.count() > 0 || humanPreset;
}

}  // namespace

// A variable that is set but empty counts as unset, since using it would give a path at the root,
// such as "/vantle".
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vantle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vantle";
    // With neither variable the folder is relative, so it depends on the working directory.
    return "vantle-data";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    // The options below are bound to fields of the result itself and to locals of this function,
    // so these must all stay alive until parse has returned.
    CommandLine& o = result.options;
    RawValues raw;
    CLI::App app{"Vantle: tap to shoot ropes that tie enemies to hazards.", "vantle"};
    app.footer(ScriptHelp);
    app.set_version_flag("--version", VersionText());
    // The handle is kept for the checks of --screenshot and --record, which depend on whether the
    // run is headless.
    auto* headless =
        app.add_flag("--headless", o.headless, "No window, GPU or audio device; frames of exactly 1/60 s");
    auto* dataDir =
        app.add_option("--data-dir", o.dataDir, "Save file, logs and trace (default: the user's data folder)")
            ->type_name("DIR")
            ->check(Checks::NotEmpty("a folder"));
    app.add_option("--content", o.contentDir,
                   "Folder holding the game's Resources/ (default: $VANTLE_CONTENT, else beside the "
                   "executable, else ../share/vantle from it)")
        ->type_name("DIR")
        ->check(Checks::ContentFolder());
    app.add_option("--seed", raw.seed, "Seed of the random numbers (0 to 2^64 - 1)")
        ->type_name("INT")
        ->check(Checks::Seed());
    app.add_option("--clock", raw.clock,
                   "Local date-time at start, ISO 8601 (then it advances with the game)")
        ->type_name("TIME")
        ->check(Checks::Clock());
    app.add_option("--frames", raw.frames, "Stop after N frames")->type_name("INT")->check(Checks::Frames());
    app.add_option(
           "--trace", o.traceFile,
           "Write JSON lines to FILE: state changes, money, kills, rope shots and connections, level results")
        ->type_name("FILE")
        ->check(Checks::NotEmpty("a file"));
    app.add_option("--screenshot", o.screenshotFile,
                   "Write the last rendered frame as PNG to FILE (window runs)")
        ->type_name("FILE")
        ->check(Checks::NotEmpty("a file"))
        ->check(Checks::NeedsFrames(headless, "a rendered frame"));
    app.add_option("--level", raw.level, "Jump to level N before start")
        ->type_name("INT")
        ->check(Checks::Positive());
    app.add_option(
           "--location", o.location,
           "Play the location template at resource path PATH in every level (e.g. \"Test Locations/Tesla\")")
        ->type_name("PATH")
        ->check(Checks::NotEmpty("a location's resource path"));
    // The handle lets --tapper exclude the bot, and lets the options that tune the bot demand it.
    auto* botFlag =
        app.add_flag("--bot", o.bot, "The built-in player: presses Play, ties enemies to hazards, moves on");
    app.add_flag("--tapper", o.tapper,
                 "A player who does not aim: moves on past screens like --bot, taps random points in play")
        ->excludes(botFlag);
    // Held in a local rather than in the bot's settings, where the preset would overwrite it.
    float noisePx = 0;
    auto* noise = app.add_option("--aim-noise", noisePx,
                                 "The bot's taps scatter PX pixels (Gaussian, per axis, of a 540x960 view)")
                      ->type_name("PX")
                      ->check(CLI::Range(0.0, 540.0))
                      ->needs(botFlag);
    auto* reaction = app.add_option("--reaction", raw.reaction,
                                    "The bot waits MIN,MAX seconds before each rope's first tap")
                         ->type_name("MIN,MAX")
                         ->check(Checks::Reaction())
                         ->needs(botFlag);
    bool humanPreset = false;
    app.add_flag("--human", humanPreset, "The bot as a person: --aim-noise 25 --reaction 0.3,0.6")
        ->needs(botFlag);
    app.add_flag("--dev", o.dev,
                 "Developer tools: frame-rate counter, console, corner gestures and the full log (always "
                 "on in debug builds)");
    app.add_option("--script", o.scriptFile,
                   "Timed actions from FILE: tap, press, background, foreground, ad, store (below)")
        ->type_name("FILE")
        ->check(Checks::NotEmpty("a file"));
    app.add_option("--until", o.untilState,
                   "Stop when the game state becomes STATE (Menu, Game, LevelComplete, LevelFailed)")
        ->type_name("STATE")
        ->check(Checks::GameStateName());
    // Names must match exactly, so "Fill" is refused. Without the option the field stays empty.
    app.add_option("--ads", o.ads,
                   "How the local ad network answers: fill (default), nofill, fail (shows fail), skip "
                   "(closed early, no reward)")
        ->type_name("ANSWER")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "skip"}));
    app.add_option("--levels", raw.levels, "Stop after N completed levels")
        ->type_name("INT")
        ->check(Checks::Positive());
    app.add_flag("--fixed-step", o.fixedStep,
                 "Window runs in frames of exactly 1/60 s, as headless: the same seed plays the same");
    app.add_option("--record", o.recordDir,
                   "Write every rendered frame as DIR/frame_NNNNN.png (window runs; implies --fixed-step)")
        ->type_name("DIR")
        ->check(Checks::NotEmpty("a folder"))
        ->check(Checks::NeedsFrames(headless, "rendered frames"));
    // Handed to the --safe-area check, so that the insets can be judged against the window size
    // asked for.
    auto* windowSize =
        app.add_option("--window-size", raw.windowSize, "The window's size in pixels, WxH (default 540x960)")
            ->type_name("WxH")
            ->check(Checks::Size());
    app.add_option("--safe-area", raw.safeArea,
                   "Pixels at the top and bottom a phone's notch and home bar cover, TOP,BOTTOM: the "
                   "interface keeps off them")
        ->type_name("TOP,BOTTOM")
        ->check(Checks::Insets(windowSize));
    // CLI11 calls this at the end of a successful parse, inside parse itself, so an error thrown
    // here is caught by the handlers below.
    app.final_callback([&] {
        Convert(raw, o);
        ApplyBotSettings(raw, *noise, *reaction, humanPreset, noisePx, o);
        // Taken from the option's count, because CheckTogether fills an empty folder name with the
        // default and the text alone could no longer tell who chose it.
        o.dataDirGiven = dataDir->count() > 0;
        CheckTogether(o);
    });
    try {
        // The help and version exceptions derive from ParseError, so their handlers must stand
        // before the general one. Otherwise --help would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = app.help();
    } catch (const CLI::CallForVersion&) {
        result.exitCode = 0;
        result.message = VersionText() + "\n";
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("vantle: ") + e.what() + "\n" + app.help();
    }
    // After a successful parse the exit code is still empty, which tells the caller to go on with
    // the options.
    return result;
}

}  // namespace Vantle::App

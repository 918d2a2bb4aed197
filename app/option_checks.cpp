/*
 * Turns command-line text into checked values and wraps those checks as CLI11 validators. The
 * functions at the top parse text and return an empty optional for what they refuse; most of the
 * validators below call one of them and build a message that quotes the refused text. A validator
 * yields no parsed value, so the same functions serve whoever needs the value itself. Two
 * validators also look at another option of the same command line, so they keep a pointer to it
 * and read it when the check runs.
 */
#include "app/option_checks.h"

#include "framework/core/game_state_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "app/content_locator.h"
#include "base/date_time.h"

namespace Vantle::App {

// `from_chars` stops at the first character that does not fit and skips no leading space, so
// comparing `r.ptr` with the end is what refuses trailing text: "12.5" reads 12, stops at the
// point and gives none. For the unsigned type "-1" gives none as well, since a minus is only read
// for signed types.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
// The template's body is in this source file, so other files can link only against the types
// instantiated here; a new type needs its own line.
template std::optional<std::uint64_t> WholeNumber<std::uint64_t>(const std::string&);
template std::optional<long long> WholeNumber<long long>(const std::string&);
template std::optional<int> WholeNumber<int>(const std::string&);

std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The last `%c` is there to fail: exactly 3 conversions means nothing follows the height.
    // "540x960" gives 3, "540x960p" gives 4 and "540x" gives 2.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 ||
        h < 64 || w > 8192 || h > 8192)
        return std::nullopt;
    return std::pair{w, h};
}

std::optional<std::pair<int, int>> SafeArea(const std::string& text, int windowHeight) {
    int top = 0, bottom = 0;
    char comma = 0, rest = 0;
    // Bounding each inset by the height first keeps the sum small enough not to overflow. The half
    // is an integer division and the limit itself is refused: at height 960, 240,239 passes and
    // 240,240 does not.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &top, &comma, &bottom, &rest) != 3 || comma != ',' || top < 0 ||
        bottom < 0 || top > windowHeight || bottom > windowHeight || top + bottom >= windowHeight / 2)
        return std::nullopt;
    return std::pair{top, bottom};
}

std::optional<std::pair<float, float>> ReactionRange(const std::string& text) {
    float low = 0, high = 0;
    char comma = 0, rest = 0;
    // The range is tested as a negated whole because `%f` also reads "nan": each comparison with
    // NaN is false, so the negation refuses it.
    if (std::sscanf(text.c_str(), "%f%c%f%c", &low, &comma, &high, &rest) != 3 || comma != ',' ||
        !(low >= 0 && low <= high && high <= 10))
        return std::nullopt;
    return std::pair{low, high};
}

namespace OptionChecks {
namespace {
std::string Quoted(const std::string& value) {
    return "'" + value + "'";
}
// A validator with no description of its own: the option's type name says what it takes.
CLI::Validator Check(std::function<std::string(const std::string&)> check) {
    // CLI11 hands a validator a string it may change; passing it on as const keeps these checks
    // from altering the option's value.
    return CLI::Validator([check = std::move(check)](std::string& value) { return check(value); }, "");
}
}  // namespace

CLI::Validator NotEmpty(const char* what) {
    // Copies `what` into the closure, so the check does not depend on the caller's pointer when it
    // runs later.
    return Check([what = std::string(what)](const std::string& value) {
        return value.empty() ? "'' is empty; give " + what : std::string();
    });
}

CLI::Validator Seed() {
    return Check([](const std::string& value) {
        // Tests whether a number was read, not its value, so seed 0 passes.
        return WholeNumber<std::uint64_t>(value)
                   ? std::string()
                   : Quoted(value) + " is not a whole number from 0 to " +
                         std::to_string(std::numeric_limits<std::uint64_t>::max());
    });
}

CLI::Validator Frames() {
    return Check([](const std::string& value) {
        const auto frames = WholeNumber<long long>(value);
        // "0" and "-5" parse as whole numbers and are refused by the second test; the first must
        // come before it, as an empty optional has no value to compare.
        return frames && *frames >= 1 ? std::string()
                                      : Quoted(value) + " is not a number of frames from 1 to " +
                                            std::to_string(std::numeric_limits<long long>::max());
    });
}

CLI::Validator Positive() {
    return Check([](const std::string& value) {
        const auto n = WholeNumber<int>(value);
        return n && *n >= 1 ? std::string()
                            : Quoted(value) + ": give a number, 1 or more (up to " +
                                  std::to_string(std::numeric_limits<int>::max()) + ")";
    });
}

CLI::Validator Clock() {
    return Check([](const std::string& value) {
        return Base::DateTime::Parse(value)
                   ? std::string()
                   : Quoted(value) + " is not an ISO 8601 date-time (use e.g. 2026-12-23T09:30:00)";
    });
}

CLI::Validator GameStateName() {
    return Check([](const std::string& value) {
        namespace States = Tolvar::Scripts::Systems::GameStateSystem;
        return States::GameStateNamed(value)
                   ? std::string()
                   : Quoted(value) + " is not a game state (" + States::GameStateNameList() + ")";
    });
}

CLI::Validator Reaction() {
    return Check([](const std::string& value) {
        return ReactionRange(value)
                   ? std::string()
                   : Quoted(value) + " is not MIN,MAX in seconds (such as 0.3,0.6; 0 <= MIN <= MAX <= 10)";
    });
}

CLI::Validator Size() {
    return Check([](const std::string& value) {
        return WindowSize(value)
                   ? std::string()
                   : Quoted(value) + " is not a size such as 540x960 (64 to 8192 pixels a side)";
    });
}

CLI::Validator Insets(const CLI::Option* windowSize) {
    // The pointer is kept, not the option's value, so the option must outlive this validator.
    return Check([windowSize](const std::string& value) {
        // This height holds when no size was given, and also when the size text does not parse; a
        // bad size is thus not reported as a fault of the insets.
        int height = 960;
        if (windowSize->count())
            if (auto size = WindowSize(windowSize->results().front())) height = size->second;
        return SafeArea(value, height) ? std::string()
                                       : Quoted(value) +
                                             " is not TOP,BOTTOM in pixels (such as 60,40; "
                                             "together under half the window's height)";
    });
}

CLI::Validator ContentFolder() {
    return Check([](const std::string& value) {
        return IsContentFolder(value) ? std::string()
                                      : Quoted(value) + " is not a content folder (it must hold Resources/)";
    });
}

CLI::Validator NeedsFrames(const CLI::Option* headless, const char* what) {
    // The value is ignored: the outcome hangs only on whether `headless` has been counted by the
    // time this check runs, and `headless` must outlive the validator.
    return Check([headless, message = std::string(what)](const std::string&) {
        return headless->count() ? "needs " + message +
                                       ": leave out --headless (use SDL_VIDEODRIVER=offscreen for a run "
                                       "without a screen)"
                                 : std::string();
    });
}

}  // namespace OptionChecks
}  // namespace Vantle::App

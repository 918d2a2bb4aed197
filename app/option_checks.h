#pragma once
// The checks of the command line's values, as CLI11 validators: each gives an empty string for a
// good value and otherwise the reason, which CLI11 puts after the option's name ("--seed: ...").
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Vantle::App {

/// A whole number in decimal that fits T; none for anything else (a sign where T has none, digits
/// beyond its range, a fraction, trailing text).
template <class T>
std::optional<T> WholeNumber(const std::string& text);

/// A size "WxH" of 64 to 8192 pixels a side; none for anything else.
std::optional<std::pair<int, int>> WindowSize(const std::string& text);
/// "TOP,BOTTOM" in pixels, together under half of `windowHeight`; none for anything else.
std::optional<std::pair<int, int>> SafeArea(const std::string& text, int windowHeight);
/// "MIN,MAX" in seconds, 0 <= MIN <= MAX <= 10; none for anything else.
std::optional<std::pair<float, float>> ReactionRange(const std::string& text);

namespace OptionChecks {

/// Refuses an empty value: "" names no file, folder, state or place.
CLI::Validator NotEmpty(const char* what);
/// A seed: 0 to 2^64 - 1.
CLI::Validator Seed();
/// A count of frames: 1 to 2^63 - 1.
CLI::Validator Frames();
/// A level or a count of levels: 1 to 2^31 - 1.
CLI::Validator Positive();
/// A local date-time in ISO 8601 without an offset.
CLI::Validator Clock();
/// One of the game's states, by name.
CLI::Validator GameStateName();
/// "MIN,MAX": the bot's reaction time in seconds.
CLI::Validator Reaction();
/// "WxH".
CLI::Validator Size();
/// "TOP,BOTTOM" against the window's height from `windowSize` (the default when not given).
CLI::Validator Insets(const CLI::Option* windowSize);
/// A folder that holds "Resources/".
CLI::Validator ContentFolder();
/// Refuses the option when `headless` was given: `what` needs rendered frames.
CLI::Validator NeedsFrames(const CLI::Option* headless, const char* what);

}  // namespace OptionChecks
}  // namespace Vantle::App

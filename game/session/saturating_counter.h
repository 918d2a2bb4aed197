#pragma once
// Counters kept in the save grow by one at a time and never wrap round: a damaged or absurd saved
// value stops at the top instead of turning negative.
#include <limits>

namespace Vantle::Scripts::Game::Managers {

/// `value` + 1, or `max` when that would pass it.
constexpr int SaturatingIncrement(int value, int max = std::numeric_limits<int>::max()) {
    return value < max ? value + 1 : max;
}

/// `value` + `step` (a positive step), or `max` when that would pass it.
constexpr int SaturatingAdd(int value, int step, int max = std::numeric_limits<int>::max()) {
    return value <= max - step ? value + step : max;
}

}  // namespace Vantle::Scripts::Game::Managers

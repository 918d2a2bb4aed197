#pragma once
// The one report of a saved value the game data cannot use.
#include <string>
#include <string_view>

namespace Vantle::Scripts::Game::Managers {

/// Logs that the save file's `key` holds `value`, which cannot be right, and what is used instead.
/// The stored value stays as it is until the game next changes it.
void ReportDamagedSaveValue(std::string_view key, const std::string& value, const std::string& usedInstead);

}  // namespace Vantle::Scripts::Game::Managers

/*
 * Puts a rejected saved value and its replacement into one error line of the log.
 */
#include "game/session/damaged_save_value.h"

#include "base/log.h"
#include "framework/core/save/save_manager.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void ReportDamagedSaveValue(std::string_view key, const std::string& value, const std::string& usedInstead) {
    // The key is copied into a string first so that `+` can join it.
    Base::Log::Error("Save file " + SaveManager::FileName() + ": \"" + std::string(key) + "\" holds " +
                     value + ", which the game data cannot use; using " + usedInstead + " instead");
}

}  // namespace Vantle::Scripts::Game::Managers

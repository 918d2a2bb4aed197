#pragma once
// Checks of the files named on the command line against the data folder: a trace, a screenshot or a
// script must never be the save file (a trace opened on it truncates the player's progress before
// the save is even read), its journal, the log, or a folder.
#include <optional>
#include <string>

#include "app/command_line.h"

namespace Vantle::App {

/// Why the files of `options` (--trace, --screenshot, --script) cannot be used, as a usage message
/// naming the option; none when they can. `options.dataDir` must be set.
std::optional<std::string> CheckFileArguments(const CommandLine& options);

}  // namespace Vantle::App

#pragma once
// Checks of the files named on the command line: an output (a trace, a screenshot, the recorded
// frames) must never be a file the game keeps in its data folder (the save and its journal, the log,
// the receipts, the ad and analytics records ...), an input of the same run (the script, the
// content), or a folder; a script must not be one of the game's files either.
#include <optional>
#include <string>

#include "app/command_line.h"

namespace Vantle::App {

/// Why the files of `options` (--trace, --screenshot, --record, --script) cannot be used, as a usage
/// message naming the option; none when they can. `options.dataDir` must be set.
std::optional<std::string> CheckFileArguments(const CommandLine& options);

}  // namespace Vantle::App

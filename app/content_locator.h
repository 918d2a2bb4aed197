#pragma once
#include <filesystem>
#include <string>

namespace Vantle::App {

/// Where to look for the game's authored content: a content folder is one that holds "Resources/".
struct ContentSearch {
    /// The `--content DIR` argument, empty when not given.
    std::string flag;
    /// The value of the environment variable VANTLE_CONTENT, empty when unset.
    std::string environment;
    /// The folder of the running executable; empty when it cannot be told.
    std::filesystem::path executableDir;
};

/// True when `folder` holds a "Resources" folder.
bool IsContentFolder(const std::filesystem::path& folder);

/// The content folder, tried in this order: the flag, the environment variable, "content" beside
/// the executable (the build tree), "../share/vantle" from the executable (an installed game). A flag
/// or variable that is given but names no content folder is an error rather than a reason to look
/// further, so a typo never silently plays other content. Throws `std::runtime_error` listing every
/// place it looked.
std::filesystem::path LocateContent(const ContentSearch& search);

/// The folder of the running executable (from /proc/self/exe), or empty when it cannot be told.
std::filesystem::path ExecutableDir();

/// The search a plain run makes: no flag, VANTLE_CONTENT from the environment, this executable.
ContentSearch DefaultContentSearch(std::string flag = {});

}  // namespace Vantle::App

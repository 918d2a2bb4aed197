/*
 * Refuses output and script paths that would hit a folder or one of the data folder's own files.
 * CheckFileArguments passes each named file to Check, which compares it with the guarded names
 * through SameFile. The first problem found is returned.
 */
#include "app/file_arguments.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace Vantle::App {
namespace fs = std::filesystem;

namespace {

// The same file: by identity when both exist (links included), else by the normalised path.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    // weakly_canonical resolves the part of a path that exists and normalises the rest, so a save
    // file not yet created is still recognised when spelt differently.
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

std::optional<std::string> Check(const char* option, const std::string& file, const fs::path& dataDir) {
    // An option that was not given has nothing to check.
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path path(file);
    // The trailing slash catches a folder that does not exist yet, which is_directory cannot see.
    if (fs::is_directory(path, ec) || (!file.empty() && file.back() == '/'))
        return std::string(option) + ": '" + file + "' is a folder; give a file";
    // The files of the data folder that hold the player's progress or the run's log.
    const std::vector<std::pair<const char*, const char*>> guarded{
        {"save.db", "the save file"},
        {"save.db-journal", "the save file's journal"},
        {"save.db-wal", "the save file's log"},
        {"vantle.log", "the game's log"}};
    for (const auto& [name, what] : guarded)
        if (SameFile(path, dataDir / name))
            return std::string(option) + ": '" + file + "' is " + what + "; give another file";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFileArguments(const CommandLine& o) {
    const fs::path dataDir(o.dataDir);
    // The pairs point at the strings in `o`, so no path is copied.
    for (const auto& [option, file] : {std::pair<const char*, const std::string*>{"--trace", &o.traceFile},
                                       {"--screenshot", &o.screenshotFile},
                                       {"--script", &o.scriptFile}})
        if (auto problem = Check(option, *file, dataDir)) return problem;
    return std::nullopt;
}

}  // namespace Vantle::App

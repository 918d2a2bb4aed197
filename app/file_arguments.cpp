#include "app/file_arguments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/content_locator.h"
#include "platform/files/data_folder.h"

namespace Vantle::App {
namespace fs = std::filesystem;
using Platform::DataFolder;

namespace {

fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path.lexically_normal() : resolved;
}

// The same file: by identity when both exist (links included), else by the resolved path.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return Resolved(a) == Resolved(b);
}

// `path` is `folder` or lies inside it.
bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path p = Resolved(path), f = Resolved(folder);
    auto [fEnd, pAt] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fEnd == f.end() || (std::next(fEnd) == f.end() && fEnd->empty());
}

// Which of the game's files in `dataDir` `path` is, or empty: a name that begins with one the game
// owns, anything in its analytics folder, and any file in the folder that is the same as such a one
// (a hard link).
std::string OwnedFile(const fs::path& path, const fs::path& dataDir) {
    // "the save file" for save.db itself, "kept with the save file" for its journal or a copy.
    const auto describe = [](const DataFolder::OwnedName& owned, const std::string& name) {
        const std::string what(owned.what);
        return name == owned.name ? what + " (" + name + ")" : "kept with " + what + " (" + name + ")";
    };
    const fs::path resolved = Resolved(path);
    if (Inside(resolved, dataDir / DataFolder::AnalyticsFolderName))
        return "in the folder of " + std::string(DataFolder::OwnedNames.back().what);
    const bool inFolder = Resolved(resolved.parent_path()) == Resolved(dataDir);
    const std::string name = resolved.filename().string();
    for (const auto& owned : DataFolder::OwnedNames)
        if (inFolder && name.compare(0, owned.name.size(), owned.name) == 0) return describe(owned, name);
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        for (const auto& owned : DataFolder::OwnedNames) {
            const std::string other = entry.path().filename().string();
            if (other.compare(0, owned.name.size(), owned.name) == 0 && SameFile(path, entry.path()))
                return describe(owned, other);
        }
    return {};
}

// The content folder the run will read, or empty when it cannot be found (the start says why).
fs::path ContentFolder(const CommandLine& o) {
    try {
        return LocateContent(DefaultContentSearch(o.contentDir));
    } catch (const std::exception&) {
        return {};
    }
}

struct Named {
    const char* option;
    const std::string* file;
};

std::optional<std::string> CheckOutput(const Named& out, const CommandLine& o, const fs::path& content) {
    const std::string& file = *out.file;
    const std::string head = std::string(out.option) + ": '" + file + "' ";
    const bool folderWanted = out.file == &o.recordDir;
    std::error_code ec;
    if (!folderWanted && (fs::is_directory(file, ec) || file.back() == '/'))
        return head + "is a folder; give a file";
    if (std::string owned = OwnedFile(file, o.dataDir); !owned.empty())
        return head + "is " + owned + "; give another file";
    if (!o.scriptFile.empty() && SameFile(file, o.scriptFile))
        return head + "is the run's script; give another file";
    if (!content.empty() && Inside(file, content))
        return head + "is in the game's content; give another file";
    if (folderWanted && Resolved(file) == Resolved(o.dataDir))
        return head + "is the game's data folder; give another folder";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFileArguments(const CommandLine& o) {
    if (!o.scriptFile.empty()) {
        const std::string head = "--script: '" + o.scriptFile + "' ";
        std::error_code ec;
        if (fs::is_directory(o.scriptFile, ec) || o.scriptFile.back() == '/')
            return head + "is a folder; give a file";
        if (std::string owned = OwnedFile(o.scriptFile, o.dataDir); !owned.empty())
            return head + "is " + owned + "; give a script";
    }
    const fs::path content = ContentFolder(o);
    for (const Named& out : {Named{"--trace", &o.traceFile}, Named{"--screenshot", &o.screenshotFile},
                             Named{"--record", &o.recordDir}})
        if (!out.file->empty())
            if (auto problem = CheckOutput(out, o, content)) return problem;
    return std::nullopt;
}

}  // namespace Vantle::App

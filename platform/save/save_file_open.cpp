// SaveFile::Open: finds out whether the save file in the data folder can be used, moves a file that
// cannot aside, and leaves a file alone that the user may not read or write.
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/log.h"
#include "platform/save/damaged_file_mover.h"
#include "platform/save/save_file.h"
#include "platform/save/save_file_inspector.h"

namespace Vantle::Platform {
namespace fs = std::filesystem;
using Base::Log;

namespace {

// What keeps this user from reading and writing the file and from creating its journal beside it,
// with what to do about it; none when both are allowed. The file is never touched for this.
std::optional<std::string> AccessProblem(const fs::path& file, const fs::path& folder) {
    auto refusal = [](const fs::path& p, const char* what, const char* fix) -> std::optional<std::string> {
        const int error = errno;
        if (error == EROFS)
            return fmt::format(
                "{} \"{}\" is on a read-only file system; use a data folder that can be written", what,
                p.string());
        return fmt::format("this user may not {} \"{}\" ({}); {}", what, p.string(), std::strerror(error),
                           fix);
    };
    std::error_code ec;
    if (fs::exists(file, ec)) {
        if (!fs::is_regular_file(file, ec))
            return fmt::format("\"{}\" is not a regular file; move it out of the way", file.string());
        if (access(file.c_str(), R_OK | W_OK) != 0)
            return refusal(file, "read and write",
                           fmt::format("give the user read and write permission on it (chmod u+rw \"{}\")",
                                       file.string())
                               .c_str());
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return refusal(folder, "create files in",
                       fmt::format("the save's journal is written there; give the user write permission on "
                                   "the folder (chmod u+wx \"{}\")",
                                   folder.string())
                           .c_str());
    return std::nullopt;
}

std::string_view Kind(SaveOpenProblem problem) {
    switch (problem) {
        case SaveOpenProblem::Denied:
            return "cannot be read or written";
        case SaveOpenProblem::Busy:
            return "is held by another program (another copy of the game?)";
        default:
            return "cannot be opened";
    }
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::Open(const fs::path& dataDir) {
    const fs::path path = dataDir / FileName;
    const std::string name = path.string();
    const std::string memoryName = name + " (in memory)";
    auto keepInMemory = [&](std::string_view what, std::string_view why) {
        Base::Log::Error(
            fmt::format("Save file \"{}\" {} ({}); it is left as it is and values are kept in memory "
                        "for this run",
                        name, what, why));
        return InMemoryFallback(memoryName);
    };

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return keepInMemory("cannot be created", fmt::format("its folder: {}", ec.message()));
    if (auto problem = AccessProblem(path, dataDir)) return keepInMemory("cannot be used", *problem);

    SaveFileInspector::Finding finding = SaveFileInspector::Inspect(path);
    SaveDatabase::Opened opened;
    if (finding.problem == SaveOpenProblem::None) {
        opened = SaveDatabase::Open(name);
        finding = {opened.problem, opened.why};
    }
    if (finding.problem == SaveOpenProblem::Damaged) {
        MoveAsideResult moved = DamagedFileMover::MoveAside(path, Base::LocalClock::Now());
        if (moved.movedTo.empty())
            return keepInMemory(fmt::format("is damaged ({}) and could not be moved aside", finding.why),
                                moved.error);
        Base::Log::Error(
            fmt::format("Save file \"{}\" is damaged ({}); moved it to \"{}\" and starting from defaults",
                        name, finding.why, moved.movedTo.string()));
        opened = SaveDatabase::Open(name);
        finding = {opened.problem, opened.why};
    }
    if (!opened.database) return keepInMemory(Kind(finding.problem), finding.why);
    return std::unique_ptr<SaveFile>(new SaveFile(std::move(opened.database), name, false));
}

}  // namespace Vantle::Platform

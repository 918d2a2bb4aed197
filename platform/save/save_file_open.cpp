// SaveFile::Open: finds out whether the save file in the data folder can be used; salvages what can be
// read of a damaged file into a fresh one, keeping the damaged copy beside it; plays on in memory from
// a file the user may read but not write; and leaves a file alone that the user may not read.
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/log.h"
#include "base/save_comes_first.h"
#include "platform/save/damaged_file_mover.h"
#include "platform/save/save_file.h"
#include "platform/save/save_file_inspector.h"
#include "platform/save/save_salvage.h"

namespace Vantle::Platform {
namespace fs = std::filesystem;
using Base::Log;

namespace {

// What keeps this user from reading and writing the file and from creating its journal beside it,
// with what to do about it; none when both are allowed. `readable` tells whether the file exists and
// may at least be read. The file is never touched for this.
std::optional<std::string> AccessProblem(const fs::path& file, const fs::path& folder, bool& readable) {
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
    readable = false;
    if (fs::exists(file, ec)) {
        if (!fs::is_regular_file(file, ec))
            return fmt::format("\"{}\" is not a regular file; move it out of the way", file.string());
        readable = access(file.c_str(), R_OK) == 0;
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

// The phrase completes the sentence in keepInMemory: Save file "..." is held by another program
// (why).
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

std::unique_ptr<SaveFile> SaveFile::ReadOnlyInMemory(const fs::path& path, const std::string& memoryName,
                                                     const std::string& problem) {
    // Without a log beside it the file is read as it stands, so that SQLite makes no side file in a
    // folder that is not ours to write; a log left by a killed run is read with it when SQLite can.
    std::error_code ec;
    const bool logBeside = fs::exists(path.string() + "-wal", ec);
    SavedRows rows = ReadSavedRows(path, !logBeside);
    if (logBeside && rows.kept.empty() && !rows.readError.empty()) rows = ReadSavedRows(path, true);
    auto file = InMemoryFallback(memoryName);
    if (file->database) file->database->Write(false, rows.kept);
    Log::Error(
        fmt::format("Save file \"{}\" can be read but not written ({}); it is left as it is, its values "
                    "are loaded and the game plays on in memory: nothing saved in this run is kept ({})",
                    path.string(), problem, rows.Describe()));
    return file;
}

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
    bool readable = false;
    if (auto problem = AccessProblem(path, dataDir, readable)) {
        if (!readable) return keepInMemory("cannot be used", *problem);
        return ReadOnlyInMemory(path, memoryName, *problem);
    }

    SaveFileInspector::Finding finding;
    SaveDatabase::Opened opened;
    auto inspectAndOpen = [&] {
        finding = SaveFileInspector::Inspect(path);
        if (finding.problem != SaveOpenProblem::None) return;
        opened = SaveDatabase::Open(name);
        finding = {opened.problem, opened.why, opened.outOfRoom};
    };
    inspectAndOpen();
    // Short of room, the game's logs give up their older copies, and the save is opened again.
    if (finding.outOfRoom) {
        for (const fs::path& copy : DataFolder::RotatedCopies(dataDir))
            Base::SaveComesFirst::AddSpareFile(copy);
        if (Base::SaveComesFirst::SaveRefused(name)) inspectAndOpen();
    }
    if (finding.problem == SaveOpenProblem::Damaged) {
        // Read before the move: what still reads goes into the fresh file.
        const std::string damage = finding.why;
        const SavedRows rows = ReadSavedRows(path);
        MoveAsideResult moved = DamagedFileMover::MoveAside(path, Base::LocalClock::Now());
        if (moved.movedTo.empty()) {
            auto file = keepInMemory(fmt::format("is damaged ({}) and could not be moved aside", damage),
                                     moved.error);
            file->database->Write(false, rows.kept);
            return file;
        }
        opened = SaveDatabase::Open(name);
        finding = {opened.problem, opened.why};
        std::string salvaged = rows.Describe();
        if (opened.database && !rows.kept.empty()) {
            if (auto error = opened.database->Write(false, rows.kept))
                salvaged = fmt::format("the keys that could be read were not written ({})", *error);
        }
        Log::Error(fmt::format(
            "Save file \"{}\" is damaged ({}); moved it to \"{}\" and started a fresh save with what "
            "still reads: {}",
            name, damage, moved.movedTo.string(), salvaged));
    }
    if (!opened.database && finding.problem == SaveOpenProblem::Failed) {
        // The disk itself refuses (full, or failing): what the file holds is played on in memory, and
        // whatever this run changes counts as lost, so that the run can say so at its end.
        std::unique_ptr<SaveFile> file = readable ? ReadOnlyInMemory(path, memoryName, finding.why)
                                                  : keepInMemory(Kind(finding.problem), finding.why);
        file->diskRefused = true;
        return file;
    }
    if (!opened.database) return keepInMemory(Kind(finding.problem), finding.why);
    return std::unique_ptr<SaveFile>(new SaveFile(std::move(opened.database), name, false));
}

}  // namespace Vantle::Platform

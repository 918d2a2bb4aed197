#pragma once
// Moves a damaged save file out of the way so that a fresh one can take its place, keeping every
// byte of the old one for a later look.
#include <filesystem>
#include <optional>
#include <string>

#include "base/date_time.h"

namespace Vantle::Platform {

/// Where a damaged file was moved, or why it could not be.
struct MoveAsideResult {
    /// The new path of the file; empty when nothing was moved.
    std::filesystem::path movedTo;
    /// The reason the move failed (nothing was moved then); empty on success.
    std::string error;
};

/// Moves damaged files aside under a time-stamped name, never replacing an existing file.
class DamagedFileMover {
public:
    /// Renames `file` to "<file>.damaged-YYYYMMDD-HHMMSS" (with "-2", "-3" ... added when that name is
    /// taken), together with its SQLite side files ("-wal", "-journal"), which hold part of its data.
    /// The shared-memory index ("-shm") holds no data and is removed.
    static MoveAsideResult MoveAside(const std::filesystem::path& file, Base::DateTime now);
    /// The name `MoveAside` tries first for `file` at `now`.
    static std::filesystem::path StampedName(const std::filesystem::path& file, Base::DateTime now);
};

}  // namespace Vantle::Platform

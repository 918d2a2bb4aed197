#pragma once
// Reads what can still be read of a save file that cannot be used as it is: a damaged one, before a
// fresh file takes its place, and one this user may read but not write, to play on in memory.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/save/save_database.h"

namespace Vantle::Platform {

/// The rows SQLite could read from a save file, each checked.
struct SavedRows {
    /// The rows that read whole and hold a value of a known type in the form that type is stored in.
    SaveChanges kept;
    /// The rows that were read but refused, each as "key (why)".
    std::vector<std::string> refused;
    /// Why reading stopped before the end of the table (rows may be missing then); empty when every
    /// row was read.
    std::string readError;

    /// "kept N key(s) (a, b, ...); refused M (k (why), ...); ..." for a log line.
    std::string Describe() const;
};

/// Reads every row of the save table of `file` without writing to it: the table in its own order,
/// then, when that read stops at damage, backwards from its other end, so the rows on both sides of a
/// damaged page are found. A row whose type is unknown or whose value does not decode as its type is
/// refused. With `immutable`, SQLite takes the file as it is (no lock, no log): for a folder where
/// not even the log's index can be created.
SavedRows ReadSavedRows(const std::filesystem::path& file, bool immutable = false);

}  // namespace Vantle::Platform

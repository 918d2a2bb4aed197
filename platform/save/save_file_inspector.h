#pragma once
// Looks at an existing save file without changing it, to tell a readable save file from a damaged one
// or from a file that is not ours, before anything is allowed to write to it.
#include <filesystem>
#include <string>

#include "platform/save/save_database.h"

namespace Vantle::Platform {

/// Read-only checks of a save file on disk.
class SaveFileInspector {
public:
    /// What the checks found: `None` for a usable, empty or absent file; `Damaged` with why ("file is
    /// not a database", the integrity check's first finding, "not a save file: ..."); `Denied`, `Busy`
    /// or `Failed` when the file could not be looked at, which says nothing about its content.
    struct Finding {
        SaveOpenProblem problem = SaveOpenProblem::None;
        std::string why;
        /// Whether the disk had no room for what looking at the file needs (the log's index).
        bool outOfRoom = false;
    };
    /// Checks `file`: its header, SQLite's full integrity check, and the shape of its save table.
    static Finding Inspect(const std::filesystem::path& file);
};

}  // namespace Vantle::Platform

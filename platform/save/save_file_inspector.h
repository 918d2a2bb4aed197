#pragma once
// Looks at an existing save file without changing it, to tell a readable save file from a damaged one
// or from a file that is not ours, before anything is allowed to write to it.
#include <filesystem>
#include <optional>
#include <string>

namespace Vantle::Platform {

/// Read-only checks of a save file on disk.
class SaveFileInspector {
public:
    /// Why `file` cannot be used as a save file ("file is not a database", the integrity check's first
    /// finding, "not a save file: ..."), or none when it is fine, empty or absent. Errors that say
    /// nothing about the content (a lock, a permission) also give none: opening reports those.
    static std::optional<std::string> FindDamage(const std::filesystem::path& file);
};

}  // namespace Vantle::Platform

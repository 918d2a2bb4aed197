#pragma once
// The folder the local service layers keep their files in (ads.jsonl, analytics/, store.json,
// notifications.json). The application sets it from --data-dir before the services start; left
// empty (tests), the services keep everything in memory.
#include <filesystem>

namespace Vantle::Platform {

class DataFolder {
public:
    /// Sets the folder; an empty path keeps the services' files in memory only.
    static void Set(std::filesystem::path folder) { path = std::move(folder); }
    /// The folder, or empty.
    static const std::filesystem::path& Path() { return path; }
    /// `name` inside the folder, or empty when there is no folder.
    static std::filesystem::path File(const std::filesystem::path& name) {
        return path.empty() ? std::filesystem::path() : path / name;
    }

private:
    // Not in the reset registry: the application sets it for a run and clears it at the run's end.
    static inline std::filesystem::path path;
};

}  // namespace Vantle::Platform

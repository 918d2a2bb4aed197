#pragma once
// The folder the local service layers keep their files in (ads.jsonl, analytics/, store.json,
// notifications.json). The application sets it from --data-dir before the services start; left
// empty (tests), the services keep everything in memory.
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Vantle::Platform {

class DataFolder {
public:
    /// The save file (its journal, write-ahead log and shared memory beside it take its name and a
    /// suffix).
    static constexpr std::string_view SaveFileName = "save.db";
    /// The game's log.
    static constexpr std::string_view LogFileName = "vantle.log";
    /// The game's older log lines, once the log grew past its size (`Base::Log::RotatedFile`).
    static constexpr std::string_view OlderLogFileName = "vantle.1.log";
    /// The local ad network's record of requests and outcomes.
    static constexpr std::string_view AdsFileName = "ads.jsonl";
    /// The local billing store's receipts.
    static constexpr std::string_view StoreFileName = "store.json";
    /// The device's pending local notifications.
    static constexpr std::string_view NotificationsFileName = "notifications.json";
    /// The folder of the analytics services' files ("analytics/firebase.jsonl" ...).
    static constexpr std::string_view AnalyticsFolderName = "analytics";
    /// A file or folder of the game's and what it holds, for messages.
    struct OwnedName {
        std::string_view name;
        std::string_view what;
    };
    /// Every name above: a file in the folder whose name begins with one of them is the game's (a
    /// journal, a copy moved aside, a rotated log), and so is everything in the analytics folder.
    static constexpr std::array<OwnedName, 7> OwnedNames = {
        {{SaveFileName, "the save file"},
         {LogFileName, "the game's log"},
         {OlderLogFileName, "the game's older log"},
         {AdsFileName, "the ad network's record"},
         {StoreFileName, "the purchase receipts"},
         {NotificationsFileName, "the pending notifications"},
         {AnalyticsFolderName, "the analytics records"}}};

    /// The older, rotated copies of the logs in `folder` ("vantle.1.log", "ads.jsonl.1",
    /// "analytics/<service>.jsonl.1") that are there now: the first files to go when the save needs
    /// their room.
    static std::vector<std::filesystem::path> RotatedCopies(const std::filesystem::path& folder);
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

#pragma once
// When the disk runs short of room the save comes first: the game's own logs (the log file, the ad
// and analytics records) give up their older, rotated copies and stop appending once a save could
// not be written for lack of room, and go on once a save is written again. The save store reports
// to it; the logs ask it before every line. It lives below both, knowing neither.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Vantle::Base {

class SaveComesFirst {
public:
    /// Registers a file a log may lose to make room for the save (its rotated copy), by path.
    static void AddSpareFile(const std::filesystem::path& path);
    /// Forgets a file `AddSpareFile` registered (its log is closed).
    static void RemoveSpareFile(const std::filesystem::path& path);

    /// The save `saveName` could not be written for lack of room. The first time (until a save is
    /// written again) it removes the spare files, says once in the log that the logs hold back, and
    /// holds them back from then on. Returns whether it removed a file, so that the caller can try
    /// the save again at once.
    static bool SaveRefused(const std::string& saveName);
    /// A save went to disk: the logs, if held back, go on, and the log says so once.
    static void SaveWritten();
    /// Whether the logs hold back now; a log that holds back writes nothing and calls `HeldBack`.
    static bool LogsHoldBack();
    /// Counts one line or record a log left out.
    static void HeldBack();
    /// Lines and records left out since the logs began to hold back (tests).
    static std::uint64_t HeldBackCount();

    /// Ends any holding back and forgets the spare files (between tests).
    static void Reset();
};

}  // namespace Vantle::Base

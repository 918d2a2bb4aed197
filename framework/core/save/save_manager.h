#pragma once
// The one way the program persists anything: typed values under string keys, written straight through
// to the save file on every Save and read from it on every Load (nothing is cached here).
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "framework/core/save/save_record.h"
#include "platform/save/save_file.h"

namespace Tolvar::Scripts::Systems::SaveSystem {

/// The types `SaveManager` saves and loads: bool, int, float, double, DateTime, std::string, a
/// `SaveRecord` and an optional `SaveRecord`.
template <class T>
concept SaveValue = (Vantle::Platform::SaveFileValue<T> && !std::same_as<T, nlohmann::json>) ||
                    SaveRecord<T> || OptionalSaveRecord<T>;

/// Static facade over the save file. Main thread only.
class SaveManager {
public:
    /// Opens "save.db" in `dataDir` (the bootstrap calls this once, before any manager loads).
    static void Open(const std::filesystem::path& dataDir);
    /// Closes the file; everything saved is already on disk. A later use works as before `Open`. The
    /// write listener goes with it.
    static void Close();
    /// Drops the current store and starts an empty one in memory, silently (tests).
    static void Reset();
    /// The save file's path as written in log lines.
    static const std::string& FileName();
    /// True when nothing saved survives the run (the file could not be used, or before `Open`).
    static bool InMemory();
    /// Changes the file does not hold yet: those of an open batch and those the disk refused (they
    /// read back as saved and go with the next write). 0 before `Open`.
    static std::size_t UnsavedChanges();

    /// Stores `value` under `identifier`, replacing any value of any type. Saving an empty optional
    /// record stores the "none" record.
    template <SaveValue T>
    static void Save(std::string_view identifier, const T& value);
    /// Stores a string given as a literal.
    static void Save(std::string_view identifier, const char* value) { Save(identifier, std::string(value)); }
    /// The value under `identifier`, or `defaultValue` when it is absent. A value saved with another type
    /// or a damaged one is logged and gives `defaultValue`. The "none" record loads as none (or as
    /// `defaultValue` when a plain record is asked for).
    template <SaveValue T>
    static T Load(std::string_view identifier, const T& defaultValue);
    /// Whether `identifier` holds a value (a saved false or none counts).
    static bool Exists(std::string_view identifier);
    /// Removes one key.
    static void Delete(std::string_view identifier);
    /// Removes every key.
    static void DeleteAll();
    /// Removes every key from the file and leaves it alone for the rest of the run: what the game
    /// saves afterwards is kept in memory only. For a reset that ends the run (the developer console's),
    /// so that nothing done in the same frame, before the run ends, writes a key back. Not inside a
    /// batch.
    static void DeleteAllUntilRestart();
    /// Starts a batch of saves written as one transaction (use `SaveBatch`, which ends it).
    static void BeginBatch();
    /// Ends a batch; returns whether its changes are on disk.
    static bool EndBatch();
    /// Copies the save's write-ahead log into the file in the background once the current batch is
    /// written, so that the log holds at most one level's saves (the game calls it at each level's
    /// end).
    static void Checkpoint();
    /// Called just before each transaction reaches the file, with the keys it changes (the run trace
    /// records them). It stays until `Close` or `Reset`; an empty function removes it.
    static void SetWriteListener(std::function<void(const std::vector<std::string>& keys)> listener);

private:
    static Vantle::Platform::SaveFile& File();
    /// Logs why a stored record could not be read as a record with the fields of `expected`.
    static void ReportBadRecord(std::string_view identifier, const nlohmann::json& stored,
                                const nlohmann::json& expected, const char* what);

    static void Install(std::unique_ptr<Vantle::Platform::SaveFile> opened);

    // Not in the reset registry: the save outlives a run's reset (a restart reads it back), so its
    // owner opens and closes it (the application, the test fixtures).
    static inline std::unique_ptr<Vantle::Platform::SaveFile> file;
    static inline std::function<void(const std::vector<std::string>&)> writeListener;
};

template <SaveValue T>
void SaveManager::Save(std::string_view identifier, const T& value) {
    if constexpr (OptionalSaveRecord<T>) {
        File().Save(identifier, value ? nlohmann::json(*value) : nlohmann::json(nullptr));
    } else if constexpr (SaveRecord<T>) {
        File().Save(identifier, nlohmann::json(value));
    } else {
        File().Save(identifier, value);
    }
}

template <SaveValue T>
T SaveManager::Load(std::string_view identifier, const T& defaultValue) {
    if constexpr (SaveRecord<T> || OptionalSaveRecord<T>) {
        using Record = typename RecordTypeOf<T>::type;
        // "discarded" marks absent, mistyped or unreadable; the file has logged the last two.
        const nlohmann::json absent(nlohmann::json::value_t::discarded);
        nlohmann::json stored = File().Load(identifier, absent);
        if (stored.is_discarded()) return defaultValue;
        if (stored.is_null()) {
            if constexpr (OptionalSaveRecord<T>)
                return std::nullopt;
            else
                return defaultValue;
        }
        try {
            return stored.get<Record>();
        } catch (const nlohmann::json::exception& e) {
            ReportBadRecord(identifier, stored, nlohmann::json(Record{}), e.what());
            return defaultValue;
        }
    } else {
        return File().Load(identifier, defaultValue);
    }
}

}  // namespace Tolvar::Scripts::Systems::SaveSystem

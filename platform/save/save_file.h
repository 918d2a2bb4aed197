#pragma once
// The game's save file: typed values under string keys in one SQLite database ("save.db") in the data
// folder. Every Save is one transaction and is on disk when it returns. A file that SQLite cannot read
// is moved aside under a time-stamped name and the store starts again from defaults.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"
#include "platform/save/save_value_type.h"

namespace Vantle::Platform {

/// The C++ types the save file stores: bool, 32-bit int, float, double, date-time, string, and a record
/// as a JSON object of named fields (JSON null is the "none" record).
template <class T>
concept SaveFileValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, Engine::DateTime> || std::same_as<T, std::string> ||
    std::same_as<T, nlohmann::json>;

/// A key-value store in one SQLite file. Main thread only.
class SaveFile {
public:
    /// The file's name inside the data folder.
    static constexpr std::string_view FileName = "save.db";

    /// Opens (creating as needed) "save.db" in `dataDir`. A damaged file or one that is not a database
    /// is moved aside and a fresh file is started; if the file cannot be used at all the store keeps its
    /// values in memory for this run. Each case is logged with the file's path. Never returns null.
    static std::unique_ptr<SaveFile> Open(const std::filesystem::path& dataDir);
    /// A store that lives in memory only (tests, and use before the data folder is known).
    static std::unique_ptr<SaveFile> OpenInMemory();

    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// The file's path as used in log lines ("(memory)" for a store in memory).
    const std::string& Name() const;
    /// True when values are lost at the end of the run.
    bool InMemory() const;

    /// Stores `value` under `key`, replacing any value of any type, as one durable transaction. A record
    /// must be a JSON object or null. Returns false (and logs why) when nothing was stored.
    template <SaveFileValue T>
    bool Save(std::string_view key, const T& value);
    /// The value under `key`, or `defaultValue` when the key is absent. A value saved with another type,
    /// or a malformed stored value, logs the key and gives `defaultValue`; the stored value stays.
    template <SaveFileValue T>
    T Load(std::string_view key, const T& defaultValue);
    /// Whether `key` holds a value of any type.
    bool Exists(std::string_view key);
    /// Removes `key`; a missing key is not an error.
    bool Delete(std::string_view key);
    /// Removes every key in one transaction; the file stays, empty.
    bool DeleteAll();

private:
    struct Connection;
    explicit SaveFile(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection;
};

}  // namespace Vantle::Platform

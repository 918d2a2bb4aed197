#pragma once
// The game's save file: typed values under string keys in one SQLite database ("save.db") in the data
// folder. Every save is one transaction, committed to the write-ahead log when it returns (it survives
// the process being killed; only a power cut or an OS crash can take the commits since the last
// checkpoint); a batch makes the changes of one event a single transaction. A damaged file is moved
// aside under a time-stamped name and what still reads of it starts a fresh file; a file the user may
// not write is left alone.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "platform/files/data_folder.h"
#include "platform/save/save_database.h"
#include "platform/save/save_value_type.h"
#include "platform/save/stored_value.h"

namespace Vantle::Platform {

/// A key-value store in one SQLite file. Main thread only.
class SaveFile {
public:
    /// The file's name inside the data folder.
    static constexpr std::string_view FileName = DataFolder::SaveFileName;

    /// Opens (creating as needed) "save.db" in `dataDir`. A damaged file, one that is not a database
    /// or one of another program is moved aside and a fresh file is started with every row of it that
    /// still reads and holds a well-formed value; a file the user may read but not write (or whose
    /// folder is read-only) is loaded into memory and played on there; a file the user may not read
    /// is left as it is and the store starts from defaults in memory, as it does whenever the file
    /// cannot be used at all. Each case is logged once with the file's path and what to do about it.
    /// Never returns null.
    static std::unique_ptr<SaveFile> Open(const std::filesystem::path& dataDir);
    /// A store that lives in memory only (tests, and use before the data folder is known).
    static std::unique_ptr<SaveFile> OpenInMemory();

    /// Writes what is still waiting, if it can.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// The file's path as used in log lines ("(memory)" for a store in memory).
    const std::string& Name() const;
    /// True when values are lost at the end of the run.
    bool InMemory() const;

    /// Stores `value` under `key`, replacing any value of any type. Outside a batch it is one durable
    /// transaction; inside one it is written when the batch ends. Returns false (and logs why) when it
    /// is not on disk: a value that cannot be stored is dropped, a write the disk refused (it is full)
    /// waits in memory, reads back as saved, and is written again with the next save.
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

    /// Starts a batch: saves and deletes wait until the matching `EndBatch`, then go to the file as one
    /// transaction, so that a crash keeps all of them or none. Batches nest; the outermost one writes.
    void BeginBatch();
    /// Ends a batch; returns whether its changes are on disk (true for an inner batch).
    bool EndBatch();
    /// Copies the write-ahead log into the file on a worker thread once what is waiting is written
    /// (at the end of the outermost batch, or now outside one), so that the log never holds more than
    /// what was saved since: a damaged log can lose only that. Called at each level's end.
    void Checkpoint();
    /// Waits until the copy `Checkpoint` started is done (tests).
    void WaitForCheckpoint();
    /// Changes not yet on disk: those of an open batch, those the disk refused, and, in a store kept
    /// in memory because the disk refused the file itself (full, or failing), every key changed.
    std::size_t WaitingChanges() const;
    /// Called just before each transaction is written, with the keys it changes ("*" first when it
    /// removes every key); for traces and tests. An empty function removes it.
    void SetWriteListener(std::function<void(const std::vector<std::string>& keys)> listener);

private:
    SaveFile(std::unique_ptr<SaveDatabase> database, std::string name, bool inMemory);
    static std::unique_ptr<SaveFile> InMemoryFallback(const std::string& name);
    static std::unique_ptr<SaveFile> ReadOnlyInMemory(const std::filesystem::path& path,
                                                      const std::string& memoryName,
                                                      const std::string& problem);
    bool Stage(std::string_view key, std::optional<StoredValue> change);
    bool Flush();
    void StartWantedCheckpoint();
    /// The waiting change of `key`: null when none waits; else it holds the value or none (removed).
    const std::optional<StoredValue>* Waiting(std::string_view key) const;
    bool Read(std::string_view key, StoredValue& value);

    std::unique_ptr<SaveDatabase> database;
    std::string name;
    bool inMemory = false;
    int batchDepth = 0;
    bool clearAll = false;
    SaveChanges waiting;
    int failedWrites = 0;
    bool checkpointWanted = false;
    /// Kept in memory because the disk refused the file: what is written here is lost at exit.
    bool diskRefused = false;
    std::set<std::string, std::less<>> keptInMemoryOnly;
    std::function<void(const std::vector<std::string>&)> writeListener;
};

}  // namespace Vantle::Platform

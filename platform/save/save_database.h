#pragma once
// The SQLite side of the save file: one connection, its prepared statements, reads of one key and
// writes of a set of changes as one transaction.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/save/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Vantle::Platform {

/// What kept a save file from being used.
enum class SaveOpenProblem {
    None,
    /// The content cannot be used: not a database, damaged, an unknown format, somebody else's tables.
    Damaged,
    /// The file system refuses: permissions, a read-only file system.
    Denied,
    /// Another process holds the file.
    Busy,
    /// Anything else (a device error, no memory): the file is not to blame.
    Failed,
};

/// The problem an SQLite result code stands for, when it comes from opening or reading a file.
SaveOpenProblem ProblemOfResult(int code);

/// Whether the last error of `db` is the disk's lack of room: a full disk, a quota, a file-size limit.
bool DiskHadNoRoom(sqlite3* db);

/// The value in `column` of the row `s` stands on, in its storage class.
StoredValue::Content ColumnContent(sqlite3_stmt* s, int column);

/// Changes waiting to be written: a value, or none for a removed key.
using SaveChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// One open save database. Main thread only.
class SaveDatabase {
public:
    /// An open database, or the problem that kept it closed and its message.
    struct Opened {
        std::unique_ptr<SaveDatabase> database;
        SaveOpenProblem problem = SaveOpenProblem::None;
        std::string why;
        /// Whether the disk had no room for what opening writes (the log, the table).
        bool outOfRoom = false;
    };
    /// Opens (creating it) the database at `path`, or one in memory when `path` is empty, with the
    /// save table ready.
    static Opened Open(const std::string& path);
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    /// How a read ended.
    enum class Read { Found, Absent, Failed };
    /// Reads `key` into `value`.
    Read Load(std::string_view key, StoredValue& value);
    /// Writes, as one transaction, the removal of every key when `clearAll` and then `changes`.
    /// Returns none when it is on disk, else why not; nothing of it is written then.
    std::optional<std::string> Write(bool clearAll, const SaveChanges& changes);
    /// Whether the last `Write` was refused for lack of room on the disk.
    bool OutOfRoom() const;
    /// The connection's last error message.
    std::string Error() const;

    /// The journal mode of save files on disk ("WAL" unless the build names another).
    static std::string_view JournalMode();
    /// Whether that mode is the write-ahead log.
    static bool UsesLog();
    /// Starts copying the write-ahead log into the file on a worker thread with its own connection,
    /// unless a copy is still running (it takes the newest commits as well). Nothing for a database
    /// in memory or without a log. The destructor waits for it.
    void CheckpointInBackground();
    /// Waits for a copy `CheckpointInBackground` started (tests, benchmarks).
    void WaitForCheckpoint();

private:
    SaveDatabase() = default;
    bool Exec(const char* sql);
    static int OnLogGrown(void* self, sqlite3* db, const char* name, int pages);
    bool Apply(bool clearAll, const SaveChanges& changes);

    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3* db = nullptr;
    std::string path;
    std::thread checkpointer;
    std::atomic<bool> checkpointing{false};
    bool outOfRoom = false;
    Statement upsert, select, remove, removeAll;
};

}  // namespace Vantle::Platform

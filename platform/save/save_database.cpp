#include "platform/save/save_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <utility>

// The journal mode of save files. The write-ahead log by default; a build whose file system cannot
// hold a log beside the database (the browser's) names another mode here, and the rest follows.
#ifndef VANTLE_SAVE_JOURNAL_MODE
#define VANTLE_SAVE_JOURNAL_MODE "WAL"
#endif

namespace Vantle::Platform {
namespace {
constexpr std::string_view kJournalMode = VANTLE_SAVE_JOURNAL_MODE;

// The value column is declared without a type, so it has no affinity: SQLite keeps every value in the
// storage class it was bound with (a REAL stays an 8-byte double, -0.0 included; text is never turned
// into a number), which is what makes the round trips exact.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kSelect = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";

// Resets a cached statement when the call that used it ends: a statement left mid-step would keep a
// read transaction open; cleared bindings drop the borrowed text.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : statement(s) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The text outlives the step (the caller's key or value); StatementUse clears the binding after.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

void BindContent(sqlite3_stmt* s, int index, const StoredValue::Content& content) {
    if (const auto* integer = std::get_if<std::int64_t>(&content))
        sqlite3_bind_int64(s, index, *integer);
    else if (const auto* real = std::get_if<double>(&content))
        sqlite3_bind_double(s, index, *real);
    else if (const auto* text = std::get_if<std::string>(&content))
        BindText(s, index, *text);
    else if (std::holds_alternative<StoredValue::Blob>(content))
        sqlite3_bind_zeroblob(s, index, 0);
    else
        sqlite3_bind_null(s, index);
}

}  // namespace

StoredValue::Content ColumnContent(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(s, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, column);
        case SQLITE_TEXT:
            return ColumnText(s, column);
        case SQLITE_BLOB:
            return StoredValue::Blob{};
        default:
            return std::monostate{};
    }
}
SaveOpenProblem ProblemOfResult(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return SaveOpenProblem::None;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return SaveOpenProblem::Denied;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveOpenProblem::Busy;
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
        case SQLITE_ABORT:
            return SaveOpenProblem::Failed;
        default:
            // NOTADB, CORRUPT, and also a plain ERROR: the SQL is ours and known to work, so an error
            // means the file's own content (an unknown format number, a schema that is not ours).
            return SaveOpenProblem::Damaged;
    }
}

bool DiskHadNoRoom(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int error = sqlite3_system_errno(db);
    return code == SQLITE_FULL ||
           (code == SQLITE_IOERR && (error == ENOSPC || error == EDQUOT || error == EFBIG));
}

SaveDatabase::Opened SaveDatabase::Open(const std::string& path) {
    std::unique_ptr<SaveDatabase> d(new SaveDatabase);
    const bool inMemory = path.empty();
    auto failed = [&](int rc, std::string why) {
        const SaveOpenProblem problem = ProblemOfResult(rc);
        return Opened{nullptr, problem == SaveOpenProblem::None ? SaveOpenProblem::Failed : problem,
                      std::move(why), d->db && DiskHadNoRoom(d->db)};
    };
    int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &d->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(rc, d->Error());
    sqlite3_extended_result_codes(d->db, 1);
    // Another copy of the game on the same folder holds its lock only for one short write.
    sqlite3_busy_timeout(d->db, 2000);

    auto exec = [&](const char* sql) { return sqlite3_exec(d->db, sql, nullptr, nullptr, nullptr); };
    if (!inMemory) {
        if ((rc = exec(fmt::format("PRAGMA journal_mode={}", kJournalMode).c_str())) != SQLITE_OK)
            return failed(rc, d->Error());
        // In the write-ahead log a commit is an append to the log, synced only when the log is copied
        // into the file (a checkpoint): a commit survives the process being killed at once, and only
        // a power cut or an OS crash before the next checkpoint can take the last commits back. Any
        // other mode keeps the full sync, so every commit is in the file itself when it returns.
        const char* sync = d->UsesLog() ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
        if ((rc = exec(sync)) != SQLITE_OK) return failed(rc, d->Error());
        d->path = path;
        // The log is copied into the file by the worker, never inside a commit of the main thread:
        // this takes the place of SQLite's own checkpoint after a commit that leaves 1000 pages in
        // the log.
        if (UsesLog()) sqlite3_wal_hook(d->db, &SaveDatabase::OnLogGrown, d.get());
    }
    if ((rc = exec(kCreateTable)) != SQLITE_OK) return failed(rc, d->Error());

    const std::pair<Statement*, const char*> statements[] = {
        {&d->upsert, kUpsert}, {&d->select, kSelect}, {&d->remove, kDelete}, {&d->removeAll, kDeleteAll}};
    for (auto [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(d->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return failed(rc, fmt::format("not a save file: {}", d->Error()));
    }
    return {std::move(d), SaveOpenProblem::None, {}};
}

void SaveDatabase::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SaveDatabase::~SaveDatabase() {
    WaitForCheckpoint();
    // Statements must be finalised before the connection closes, or sqlite3_close refuses.
    upsert.reset();
    select.reset();
    remove.reset();
    removeAll.reset();
    sqlite3_close(db);
}

std::string_view SaveDatabase::JournalMode() {
    return kJournalMode;
}

bool SaveDatabase::UsesLog() {
    std::string mode(kJournalMode);
    for (char& c : mode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return mode == "wal";
}

void SaveDatabase::CheckpointInBackground() {
    if (path.empty() || !UsesLog()) return;
    if (checkpointing.load()) return;  // the one still running copies these commits as well
    if (checkpointer.joinable()) checkpointer.join();
    checkpointing = true;
    // Its own connection on its own thread: a passive checkpoint takes no lock a writer waits for, so
    // the saves of the main thread go on while the log is copied into the file and both are synced.
    // Once every frame is copied, the next commit starts the log again from its beginning.
    checkpointer = std::thread([this, file = path] {
        sqlite3* own = nullptr;
        if (sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(own, 2000);
            // A new connection learns that the file has a log when it first reads it.
            sqlite3_exec(own, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        sqlite3_close_v2(own);
        checkpointing = false;
    });
}

int SaveDatabase::OnLogGrown(void* self, sqlite3*, const char*, int pages) {
    constexpr int kLogPagesBeforeCheckpoint = 1000;
    if (pages >= kLogPagesBeforeCheckpoint) static_cast<SaveDatabase*>(self)->CheckpointInBackground();
    return SQLITE_OK;
}

void SaveDatabase::WaitForCheckpoint() {
    if (checkpointer.joinable()) checkpointer.join();
}

std::string SaveDatabase::Error() const {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

SaveDatabase::Read SaveDatabase::Load(std::string_view key, StoredValue& value) {
    sqlite3_stmt* s = select.get();
    StatementUse use(s);
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return Read::Absent;
    if (rc != SQLITE_ROW) return Read::Failed;
    value.type = ColumnText(s, 0);
    value.content = ColumnContent(s, 1);
    return Read::Found;
}

bool SaveDatabase::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveDatabase::Apply(bool clearAll, const SaveChanges& changes) {
    if (clearAll) {
        StatementUse use(removeAll.get());
        if (sqlite3_step(removeAll.get()) != SQLITE_DONE) return false;
    }
    for (const auto& [key, change] : changes) {
        sqlite3_stmt* s = change ? upsert.get() : remove.get();
        StatementUse use(s);
        BindText(s, 1, key);
        if (change) {
            BindText(s, 2, change->type);
            BindContent(s, 3, change->content);
        }
        if (sqlite3_step(s) != SQLITE_DONE) return false;
    }
    return true;
}

bool SaveDatabase::OutOfRoom() const {
    return outOfRoom;
}

std::optional<std::string> SaveDatabase::Write(bool clearAll, const SaveChanges& changes) {
    outOfRoom = false;
    auto refused = [&] {
        outOfRoom = DiskHadNoRoom(db);
        return Error();
    };
    if (!Exec("BEGIN IMMEDIATE")) return refused();
    if (Apply(clearAll, changes) && Exec("COMMIT")) return std::nullopt;
    std::string why = refused();
    // After a failed statement or commit SQLite may or may not have rolled back already.
    if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
    return why;
}

}  // namespace Vantle::Platform

#include "platform/save/save_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace Vantle::Platform {
namespace {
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
}  // namespace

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

SaveDatabase::Opened SaveDatabase::Open(const std::string& path) {
    std::unique_ptr<SaveDatabase> d(new SaveDatabase);
    const bool inMemory = path.empty();
    auto failed = [&](int rc, std::string why) {
        const SaveOpenProblem problem = ProblemOfResult(rc);
        return Opened{nullptr, problem == SaveOpenProblem::None ? SaveOpenProblem::Failed : problem,
                      std::move(why)};
    };
    int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &d->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(rc, d->Error());
    sqlite3_extended_result_codes(d->db, 1);
    // Another copy of the game on the same folder holds its lock only for one short write.
    sqlite3_busy_timeout(d->db, 2000);

    auto exec = [&](const char* sql) { return sqlite3_exec(d->db, sql, nullptr, nullptr, nullptr); };
    if (!inMemory) {
        // The rollback journal with a full sync: every commit is in the database file itself when it
        // returns, so nothing the game has saved waits in a side file that damage could silently cut
        // short (SQLite drops the tail of a write-ahead log after its first bad checksum without a
        // word). TRUNCATE empties the journal at commit instead of deleting it; with FULL that
        // truncation is synced, so a power cut cannot bring the journal back and undo the commit.
        if ((rc = exec("PRAGMA journal_mode=TRUNCATE")) != SQLITE_OK) return failed(rc, d->Error());
        if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return failed(rc, d->Error());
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
    // Statements must be finalised before the connection closes, or sqlite3_close refuses.
    upsert.reset();
    select.reset();
    remove.reset();
    removeAll.reset();
    sqlite3_close(db);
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

std::optional<std::string> SaveDatabase::Write(bool clearAll, const SaveChanges& changes) {
    if (!Exec("BEGIN IMMEDIATE")) return Error();
    if (Apply(clearAll, changes) && Exec("COMMIT")) return std::nullopt;
    std::string why = Error();
    // After a failed statement or commit SQLite may or may not have rolled back already.
    if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
    return why;
}

}  // namespace Vantle::Platform

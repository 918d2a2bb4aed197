#include "platform/save/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/save/damaged_file_mover.h"
#include "platform/save/save_file_inspector.h"

namespace Vantle::Platform {
namespace fs = std::filesystem;
using Engine::Log;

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
constexpr const char* kExists = "SELECT 1 FROM entries WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement when the call that used it ends: a statement left mid-step would keep a
// read transaction open and hold back WAL checkpoints; cleared bindings drop the borrowed key text.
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

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

template <class T>
constexpr SaveValueType TypeOf() {
    if constexpr (std::same_as<T, bool>) return SaveValueType::Bool;
    if constexpr (std::same_as<T, std::int32_t>) return SaveValueType::Int;
    if constexpr (std::same_as<T, float>) return SaveValueType::Float;
    if constexpr (std::same_as<T, double>) return SaveValueType::Double;
    if constexpr (std::same_as<T, Engine::DateTime>) return SaveValueType::DateTime;
    if constexpr (std::same_as<T, std::string>) return SaveValueType::String;
    if constexpr (std::same_as<T, nlohmann::json>) return SaveValueType::Record;
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The text outlives the step (the caller's key or value); StatementUse clears the binding after.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindReal(sqlite3_stmt* s, int index, double value) {
    // SQLite has no NaN: it stores one as NULL. Binding NULL ourselves makes that explicit, and the
    // reader turns a NULL real back into NaN.
    if (std::isnan(value))
        sqlite3_bind_null(s, index);
    else
        sqlite3_bind_double(s, index, value);
}

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string_view();
}

std::string_view StorageClassName(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "a null";
    }
}

// Reads the value column as T; on a malformed value returns none and says what was found.
template <class T>
std::optional<T> Decode(sqlite3_stmt* s, int column, std::string& problem) {
    const int storage = sqlite3_column_type(s, column);
    auto fail = [&](std::string why) {
        problem = std::move(why);
        return std::nullopt;
    };
    auto found = [&](std::string_view expected) {
        return fail(fmt::format("expected {}, found {} value", expected, StorageClassName(storage)));
    };
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::int32_t>) {
        if (storage != SQLITE_INTEGER) return found("an integer");
        const sqlite3_int64 v = sqlite3_column_int64(s, column);
        if constexpr (std::same_as<T, bool>) {
            if (v != 0 && v != 1) return fail(fmt::format("expected 0 or 1, found {}", v));
            return v == 1;
        } else {
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return fail(fmt::format("{} is outside the 32-bit range", v));
            return static_cast<std::int32_t>(v);
        }
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        if (storage == SQLITE_NULL) return std::numeric_limits<T>::quiet_NaN();
        if (storage != SQLITE_FLOAT) return found("a real");
        return static_cast<T>(sqlite3_column_double(s, column));
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        if (storage != SQLITE_INTEGER) return found("an integer tick count");
        return Engine::DateTime{sqlite3_column_int64(s, column)};
    } else if constexpr (std::same_as<T, std::string>) {
        if (storage != SQLITE_TEXT) return found("a text");
        return std::string(ColumnText(s, column));
    } else {
        if (storage != SQLITE_TEXT) return found("a JSON text");
        nlohmann::json record = nlohmann::json::parse(ColumnText(s, column), nullptr, false);
        if (record.is_discarded()) return fail("not valid JSON");
        if (!record.is_object() && !record.is_null())
            return fail(fmt::format("expected a JSON object, found {}", record.type_name()));
        return record;
    }
}
}  // namespace

struct SaveFile::Connection {
    sqlite3* db = nullptr;
    std::string name;
    bool inMemory = false;
    Statement upsert, select, exists, remove, removeAll;

    ~Connection() {
        // Statements must be finalised before the connection closes, or sqlite3_close refuses.
        upsert.reset();
        select.reset();
        exists.reset();
        remove.reset();
        removeAll.reset();
        sqlite3_close(db);
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    /// One attempt at opening: the connection, or why there is none and whether the file is damaged.
    struct Attempt {
        std::unique_ptr<Connection> connection;
        bool damaged = false;
        std::string why;
    };

    static Attempt Open(const std::string& path, const std::string& name, bool inMemory) {
        if (!inMemory)
            if (auto damage = SaveFileInspector::FindDamage(path)) return {nullptr, true, *damage};
        auto c = std::make_unique<Connection>();
        c->name = name;
        c->inMemory = inMemory;
        int rc = sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &c->db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return {nullptr, IsDamage(rc), c->Error()};
        sqlite3_extended_result_codes(c->db, 1);
        // Another copy of the game on the same folder holds its lock only for one short write.
        sqlite3_busy_timeout(c->db, 2000);

        auto exec = [&](const char* sql) { return sqlite3_exec(c->db, sql, nullptr, nullptr, nullptr); };
        if (!inMemory) {
            // WAL with synchronous=FULL: a commit is one append to the WAL plus one fsync, where the
            // rollback journal needs the journal written, synced, the database written, synced and the
            // journal deleted. Both are durable when the commit returns; on this machine a one-key save
            // took ~0.36 ms with WAL against ~1.0 ms with the journal. The game saves on every change,
            // so the cheaper commit wins; WAL's only drawback, no network file systems, does not apply.
            if ((rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK)
                return {nullptr, IsDamage(rc), c->Error()};
            if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK)
                return {nullptr, IsDamage(rc), c->Error()};
        }
        if ((rc = exec(kCreateTable)) != SQLITE_OK) return {nullptr, IsDamage(rc), c->Error()};

        const std::pair<Statement*, const char*> statements[] = {
            {&c->upsert, kUpsert}, {&c->select, kSelect},       {&c->exists, kExists},
            {&c->remove, kDelete}, {&c->removeAll, kDeleteAll},
        };
        for (auto [statement, sql] : statements) {
            sqlite3_stmt* raw = nullptr;
            rc = sqlite3_prepare_v3(c->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            statement->reset(raw);
            // A plain SQL error here means an "entries" table of another shape: a database, but not
            // one of our save files. It is treated like a damaged file, so it is kept, not altered.
            if (rc != SQLITE_OK)
                return {nullptr, IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR,
                        fmt::format("not a save file: {}", c->Error())};
        }
        return {std::move(c), false, {}};
    }
};

SaveFile::SaveFile(std::unique_ptr<Connection> c) : connection(std::move(c)) {}
SaveFile::~SaveFile() = default;

std::unique_ptr<SaveFile> SaveFile::OpenInMemory() {
    // An in-memory database only fails to open when memory runs out; the store then does nothing.
    return std::unique_ptr<SaveFile>(new SaveFile(Connection::Open({}, "(memory)", true).connection));
}

std::unique_ptr<SaveFile> SaveFile::Open(const fs::path& dataDir) {
    const fs::path path = dataDir / FileName;
    const std::string name = path.string();
    auto inMemoryFallback = [&] {
        return std::unique_ptr<SaveFile>(
            new SaveFile(Connection::Open({}, name + " (in memory)", true).connection));
    };

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error(
            fmt::format("Save file \"{}\": cannot create its folder ({}); values are kept in memory "
                        "for this run",
                        name, ec.message()));
        return inMemoryFallback();
    }

    Connection::Attempt attempt = Connection::Open(name, name, false);
    if (!attempt.connection && attempt.damaged) {
        MoveAsideResult moved = DamagedFileMover::MoveAside(path, Engine::Time::Now());
        if (moved.movedTo.empty()) {
            Log::Error(
                fmt::format("Save file \"{}\" is damaged ({}) and could not be moved aside ({}); it is "
                            "left as it is and values are kept in memory for this run",
                            name, attempt.why, moved.error));
            return inMemoryFallback();
        }
        Log::Error(
            fmt::format("Save file \"{}\" is damaged ({}); moved it to \"{}\" and starting from defaults",
                        name, attempt.why, moved.movedTo.string()));
        attempt = Connection::Open(name, name, false);
    }
    if (!attempt.connection) {
        Log::Error(
            fmt::format("Save file \"{}\" cannot be opened ({}); values are kept in memory for this run",
                        name, attempt.why));
        return inMemoryFallback();
    }
    return std::unique_ptr<SaveFile>(new SaveFile(std::move(attempt.connection)));
}

const std::string& SaveFile::Name() const {
    static const std::string unavailable = "(unavailable)";
    return connection ? connection->name : unavailable;
}

bool SaveFile::InMemory() const {
    return !connection || connection->inMemory;
}

template <SaveFileValue T>
bool SaveFile::Save(std::string_view key, const T& value) {
    if (!connection) return false;
    sqlite3_stmt* s = connection->upsert.get();
    StatementUse use(s);
    BindText(s, 1, key);
    BindText(s, 2, ToString(TypeOf<T>()));

    std::string recordText;  // bound without a copy, so it lives until the step below
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::int32_t>) {
        sqlite3_bind_int(s, 3, static_cast<int>(value));
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        BindReal(s, 3, static_cast<double>(value));
    } else if constexpr (std::same_as<T, Engine::DateTime>) {
        sqlite3_bind_int64(s, 3, value.ticks);
    } else if constexpr (std::same_as<T, std::string>) {
        BindText(s, 3, value);
    } else {
        if (!value.is_object() && !value.is_null()) {
            Log::Error(
                fmt::format("Save file \"{}\": key \"{}\" not saved: a record must be a JSON object, "
                            "not {}",
                            connection->name, key, value.type_name()));
            return false;
        }
        try {
            recordText = value.dump();
        } catch (const nlohmann::json::exception& e) {
            // dump() throws on strings that are not UTF-8; the previous value stays in the file.
            Log::Error(
                fmt::format("Save file \"{}\": key \"{}\" not saved: {}", connection->name, key, e.what()));
            return false;
        }
        BindText(s, 3, recordText);
    }

    if (sqlite3_step(s) != SQLITE_DONE) {
        Log::Error(fmt::format("Save file \"{}\": could not save key \"{}\" ({})", connection->name, key,
                               connection->Error()));
        return false;
    }
    return true;
}

template <SaveFileValue T>
T SaveFile::Load(std::string_view key, const T& defaultValue) {
    if (!connection) return defaultValue;
    sqlite3_stmt* s = connection->select.get();
    StatementUse use(s);
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) {
        Log::Error(fmt::format("Save file \"{}\": could not read key \"{}\" ({}); using the default",
                               connection->name, key, connection->Error()));
        return defaultValue;
    }

    const std::string_view storedType = ColumnText(s, 0);
    constexpr SaveValueType wanted = TypeOf<T>();
    if (ParseSaveValueType(storedType) != wanted) {
        Log::Warning(
            fmt::format("Save file \"{}\": key \"{}\" holds a value of type {}, not {}; using the "
                        "default and keeping the stored value",
                        connection->name, key, storedType, ToString(wanted)));
        return defaultValue;
    }
    std::string problem;
    std::optional<T> value = Decode<T>(s, 1, problem);
    if (!value) {
        Log::Error(
            fmt::format("Save file \"{}\": key \"{}\" has a malformed {} value ({}); using the default "
                        "and keeping the stored value",
                        connection->name, key, storedType, problem));
        return defaultValue;
    }
    return std::move(*value);
}

bool SaveFile::Exists(std::string_view key) {
    if (!connection) return false;
    sqlite3_stmt* s = connection->exists.get();
    StatementUse use(s);
    BindText(s, 1, key);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error(fmt::format("Save file \"{}\": could not look up key \"{}\" ({})", connection->name, key,
                               connection->Error()));
    return rc == SQLITE_ROW;
}

bool SaveFile::Delete(std::string_view key) {
    if (!connection) return false;
    sqlite3_stmt* s = connection->remove.get();
    StatementUse use(s);
    BindText(s, 1, key);
    if (sqlite3_step(s) != SQLITE_DONE) {
        Log::Error(fmt::format("Save file \"{}\": could not delete key \"{}\" ({})", connection->name, key,
                               connection->Error()));
        return false;
    }
    return true;
}

bool SaveFile::DeleteAll() {
    // One DELETE is one transaction: a crash leaves either every key or none, which removing and
    // re-creating the file (and its WAL) could not promise.
    if (!connection) return false;
    sqlite3_stmt* s = connection->removeAll.get();
    StatementUse use(s);
    if (sqlite3_step(s) != SQLITE_DONE) {
        Log::Error(fmt::format("Save file \"{}\": could not delete all keys ({})", connection->name,
                               connection->Error()));
        return false;
    }
    return true;
}

#define VANTLE_SAVE_FILE_TYPE(T)                                 \
    template bool SaveFile::Save<T>(std::string_view, const T&); \
    template T SaveFile::Load<T>(std::string_view, const T&);
VANTLE_SAVE_FILE_TYPE(bool)
VANTLE_SAVE_FILE_TYPE(std::int32_t)
VANTLE_SAVE_FILE_TYPE(float)
VANTLE_SAVE_FILE_TYPE(double)
VANTLE_SAVE_FILE_TYPE(Engine::DateTime)
VANTLE_SAVE_FILE_TYPE(std::string)
VANTLE_SAVE_FILE_TYPE(nlohmann::json)
#undef VANTLE_SAVE_FILE_TYPE

}  // namespace Vantle::Platform

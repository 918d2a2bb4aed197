#include "platform/save/save_file_inspector.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/save/save_file_length.h"

namespace Vantle::Platform {
namespace {
constexpr std::string_view kMagic{"SQLite format 3\0", 16};

// Closes the read-only connection however the checks end.
struct ReadOnlyDb {
    sqlite3* db = nullptr;
    ~ReadOnlyDb() { sqlite3_close_v2(db); }
};

// The integrity check answers in several lines; a log line is one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

struct Rows {
    int code = SQLITE_OK;
    std::vector<std::vector<std::string>> rows;
};

Rows Query(sqlite3* db, const char* sql) {
    Rows result;
    sqlite3_stmt* s = nullptr;
    result.code = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (result.code != SQLITE_OK) return result;
    while ((result.code = sqlite3_step(s)) == SQLITE_ROW) {
        auto& row = result.rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            row.emplace_back(text ? text : "");
        }
    }
    if (result.code == SQLITE_DONE) result.code = SQLITE_OK;
    sqlite3_finalize(s);
    return result;
}

using Finding = SaveFileInspector::Finding;

Finding Failure(sqlite3* db, int code) {
    return {ProblemOfResult(code), sqlite3_errmsg(db), DiskHadNoRoom(db)};
}

// The save table is "entries" with the columns key (the primary key), type and value. Anything else
// is some other program's database and must not be written to.
Finding CheckSchema(sqlite3* db) {
    Rows columns = Query(db, "PRAGMA table_info(entries)");
    if (columns.code != SQLITE_OK) return Failure(db, columns.code);
    if (columns.rows.empty()) {
        // No save table: fine for a new, empty database, not for one that holds something else.
        Rows objects = Query(db, "SELECT name FROM sqlite_master");
        if (objects.code != SQLITE_OK) return Failure(db, objects.code);
        if (!objects.rows.empty())
            return {SaveOpenProblem::Damaged,
                    fmt::format("not a save file: it holds \"{}\" and no entries table", objects.rows[0][0])};
        return {};
    }
    // table_info rows: cid, name, type, notnull, default, pk.
    const std::array<std::pair<const char*, const char*>, 3> expected{
        {{"key", "1"}, {"type", "0"}, {"value", "0"}}};
    bool same = columns.rows.size() == expected.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i)
        same = columns.rows[i].size() > 5 && columns.rows[i][1] == expected[i].first &&
               columns.rows[i][5] == expected[i].second;
    if (!same) return {SaveOpenProblem::Damaged, "not a save file: its entries table has another shape"};
    return {};
}

// A crash in the middle of a commit leaves a hot journal beside the file, holding the pages as they
// were before it. A read-only connection may not play it back (SQLITE_READONLY_ROLLBACK), so one
// read-write connection reads the schema, which makes SQLite restore the last commit, and closes.
bool RollBackHotJournal(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

SaveFileInspector::Finding InspectDatabase(const std::filesystem::path& file, bool mayRollBack);
}  // namespace

SaveFileInspector::Finding SaveFileInspector::Inspect(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || ec) return {};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {SaveOpenProblem::Failed, ec.message()};
    if (size == 0) return {};

    // Checked by hand first: given a file that is not a database but has a journal beside it, SQLite
    // would take the journal for its own.
    std::array<char, kMagic.size()> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {SaveOpenProblem::Denied, "it cannot be read"};
    in.read(header.data(), header.size());
    if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0)
        return {SaveOpenProblem::Damaged, "file is not a database"};

    return InspectDatabase(file, true);
}

namespace {
SaveFileInspector::Finding InspectDatabase(const std::filesystem::path& file, bool mayRollBack) {
    // Read-only, so that nothing is written while the file is in doubt: no journal-mode change, no
    // table created in somebody else's database.
    ReadOnlyDb ro;
    int rc = sqlite3_open_v2(file.c_str(), &ro.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return Failure(ro.db, rc);
    sqlite3_extended_result_codes(ro.db, 1);

    // The full check: the quick one skips the order of keys, and a key scribbled out of order is a
    // key that can no longer be found (a level read as 1). A save file is a handful of pages, so
    // the full check costs the same well under a millisecond.
    Rows check = Query(ro.db, "PRAGMA integrity_check(1)");
    if (check.code == SQLITE_READONLY_ROLLBACK && mayRollBack) {
        sqlite3_close_v2(ro.db);
        ro.db = nullptr;
        if (RollBackHotJournal(file)) return InspectDatabase(file, false);
        return {SaveOpenProblem::Failed, "the journal of an interrupted save could not be played back"};
    }
    // SQLite reads the missing end of a file cut short as zeros and finds nothing wrong when the cut
    // falls inside a page. Once a journal is played back the file has its whole length; with a log
    // beside it, the header may count pages the log still holds.
    if (!SaveFileLength::HasLogBeside(file)) {
        if (auto cut = SaveFileLength::Of(file).CutShort()) return {SaveOpenProblem::Damaged, *cut};
    }
    if (check.code != SQLITE_OK) return Failure(ro.db, check.code);
    if (check.rows.empty() || check.rows[0].empty() || check.rows[0][0] != "ok")
        return {SaveOpenProblem::Damaged,
                fmt::format("integrity check: {}", check.rows.empty() || check.rows[0].empty()
                                                       ? "no result"
                                                       : OneLine(check.rows[0][0]))};
    return CheckSchema(ro.db);
}

}  // namespace

}  // namespace Vantle::Platform

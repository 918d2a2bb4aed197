#include "platform/save/save_file_inspector.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace Vantle::Platform {
namespace {
constexpr std::string_view kMagic{"SQLite format 3\0", 16};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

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
    std::vector<std::string> firstColumn;
};

Rows Query(sqlite3* db, const char* sql, int column) {
    Rows rows;
    sqlite3_stmt* s = nullptr;
    rows.code = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rows.code != SQLITE_OK) return rows;
    while ((rows.code = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        rows.firstColumn.emplace_back(text ? text : "");
    }
    if (rows.code == SQLITE_DONE) rows.code = SQLITE_OK;
    sqlite3_finalize(s);
    return rows;
}
}  // namespace

std::optional<std::string> SaveFileInspector::FindDamage(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec)
        return std::nullopt;

    // Checked by hand first: given a file that is not a database but has a WAL beside it, SQLite would
    // take the WAL for its own and empty it when the connection closes.
    std::array<char, kMagic.size()> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) return "file is not a database";

    // Read-only, so that nothing is written while the file is in doubt: no journal-mode change, no
    // checkpoint of a WAL into a damaged file, no table created in somebody else's database.
    ReadOnlyDb ro;
    int rc = sqlite3_open_v2(file.c_str(), &ro.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    sqlite3_extended_result_codes(ro.db, 1);

    // A truncated or scribbled file often keeps a valid header; the quick check walks every page once
    // (a save file is a handful of pages, so this costs well under a millisecond).
    Rows check = Query(ro.db, "PRAGMA quick_check(1)", 0);
    if (IsDamage(check.code)) return sqlite3_errmsg(ro.db);
    if (check.code != SQLITE_OK) return std::nullopt;
    if (check.firstColumn.empty() || check.firstColumn[0] != "ok")
        return fmt::format("integrity check: {}",
                           check.firstColumn.empty() ? "no result" : OneLine(check.firstColumn[0]));

    Rows columns = Query(ro.db, "PRAGMA table_info(entries)", 1);
    if (IsDamage(columns.code)) return sqlite3_errmsg(ro.db);
    if (columns.code != SQLITE_OK) return std::nullopt;
    if (columns.firstColumn.empty()) {
        // No save table: fine for a new, empty database, not for one that holds something else.
        Rows objects = Query(ro.db, "SELECT name FROM sqlite_master", 0);
        if (objects.code == SQLITE_OK && !objects.firstColumn.empty())
            return fmt::format("not a save file: it holds \"{}\" and no entries table",
                               objects.firstColumn[0]);
        return std::nullopt;
    }
    if (columns.firstColumn != std::vector<std::string>{"key", "type", "value"})
        return "not a save file: its entries table has other columns";
    return std::nullopt;
}

}  // namespace Vantle::Platform

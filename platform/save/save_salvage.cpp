#include "platform/save/save_salvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>

#include "base/date_time.h"
#include "platform/save/stored_value.h"

namespace Vantle::Platform {
namespace {

// Whether `value` is a well-formed value of the type it names; else why not.
template <SaveFileValue T>
bool DecodesAs(const StoredValue& value, std::string& problem) {
    if (value.type != StoredValue::TypeName<T>()) return false;
    return value.Decode<T>(problem).has_value();
}

std::optional<std::string> CheckValue(const StoredValue& value) {
    std::string problem;
    const bool known =
        value.type == StoredValue::TypeName<bool>() || value.type == StoredValue::TypeName<std::int32_t>() ||
        value.type == StoredValue::TypeName<float>() || value.type == StoredValue::TypeName<double>() ||
        value.type == StoredValue::TypeName<Base::DateTime>() ||
        value.type == StoredValue::TypeName<std::string>() ||
        value.type == StoredValue::TypeName<nlohmann::json>();
    if (!known) return fmt::format("unknown type \"{}\"", value.type);
    if (DecodesAs<bool>(value, problem) || DecodesAs<std::int32_t>(value, problem) ||
        DecodesAs<float>(value, problem) || DecodesAs<double>(value, problem) ||
        DecodesAs<Base::DateTime>(value, problem) || DecodesAs<std::string>(value, problem) ||
        DecodesAs<nlohmann::json>(value, problem))
        return std::nullopt;
    return fmt::format("malformed {}: {}", value.type, problem);
}

// Reads the rows `sql` gives until the end or the first error; returns the error, empty at the end.
std::string ReadRows(sqlite3* db, const char* sql, SavedRows& rows) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(s)) != SQLITE_ROW) break;
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            rows.refused.push_back("a row without a text key");
            continue;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        if (rows.kept.contains(key)) continue;
        StoredValue value;
        if (sqlite3_column_type(s, 1) == SQLITE_TEXT)
            value.type = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        value.content = ColumnContent(s, 2);
        if (auto problem = CheckValue(value))
            rows.refused.push_back(fmt::format("{} ({})", key, *problem));
        else
            rows.kept.emplace(std::move(key), std::move(value));
    }
    std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return error;
}

// A path in a URI: the characters that would start the query or fragment, and '%' itself, escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#')
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

}  // namespace

SavedRows ReadSavedRows(const std::filesystem::path& file, bool immutable) {
    SavedRows rows;
    sqlite3* db = nullptr;
    const std::string uri =
        fmt::format("file:{}?mode=ro{}", UriPath(file.string()), immutable ? "&immutable=1" : "");
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        rows.readError = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return rows;
    }
    rows.readError = ReadRows(db, "SELECT key, type, value FROM entries", rows);
    if (!rows.readError.empty()) {
        // The primary key's b-tree read from its far end reaches the rows behind the damage.
        const std::string backwards =
            ReadRows(db, "SELECT key, type, value FROM entries ORDER BY key DESC", rows);
        if (backwards.empty()) rows.readError.clear();
    }
    sqlite3_close_v2(db);
    return rows;
}

std::string SavedRows::Describe() const {
    if (kept.empty() && refused.empty() && !readError.empty())
        return fmt::format("no key could be read ({})", readError);
    std::string text = fmt::format("kept {} key(s)", kept.size());
    if (!kept.empty()) {
        std::string names;
        for (const auto& row : kept) names += (names.empty() ? "" : ", ") + row.first;
        text += fmt::format(" ({})", names);
    }
    if (!refused.empty()) {
        std::string names;
        for (const auto& row : refused) names += (names.empty() ? "" : "; ") + row;
        text += fmt::format("; refused {} row(s) that failed their check: {}", refused.size(), names);
    }
    if (!readError.empty())
        text += fmt::format("; rows past the damage could not be read ({})", readError);
    else if (refused.empty())
        text += "; every row that could be read was kept";
    return text;
}

}  // namespace Vantle::Platform

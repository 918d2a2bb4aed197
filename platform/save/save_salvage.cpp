#include "platform/save/save_salvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/date_time.h"
#include "platform/save/save_file_length.h"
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

// Reads the rows of the open database `db`: in the table's order, then, when damage stops that read,
// from the far end of the primary key's b-tree, which reaches the rows behind the damage.
void ReadAllRows(sqlite3* db, SavedRows& rows) {
    rows.readError = ReadRows(db, "SELECT key, type, value FROM entries", rows);
    if (!rows.readError.empty()) {
        const std::string backwards =
            ReadRows(db, "SELECT key, type, value FROM entries ORDER BY key DESC", rows);
        if (backwards.empty()) rows.readError.clear();
    }
}

// The rows of a database image held in `bytes`, read without a file.
SavedRows ReadImage(std::string& bytes) {
    SavedRows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        rows.readError = "out of memory";
        sqlite3_close_v2(db);
        return rows;
    }
    auto* image = reinterpret_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(db, "main", image, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        rows.readError = sqlite3_errmsg(db);
    else
        ReadAllRows(db, rows);
    sqlite3_close_v2(db);
    return rows;
}

// Two values are the same when they have the same type and the same stored content, bit for bit
// (a NaN is the same NaN).
bool SameStoredValue(const std::optional<StoredValue>& a, const std::optional<StoredValue>& b) {
    if (!a || !b || a->type != b->type) return false;
    const auto* x = std::get_if<double>(&a->content);
    const auto* y = std::get_if<double>(&b->content);
    if (x && y) return std::memcmp(x, y, sizeof(double)) == 0;
    return a->content == b->content;
}

// A key as it may be written in a log line: a key read from bytes that were cut off can hold any byte.
std::string PrintableKey(const std::string& key) {
    std::string out;
    for (unsigned char c : key) out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    return out;
}

// The largest file whose lost end is filled in memory; a save file is a few pages.
constexpr std::uintmax_t kLargestCutFile = 64u << 20;

// A file cut short: SQLite would read its missing end as zeros and take whatever those make of a row
// for the row. The file is read twice, its missing end filled once with zero bytes and once with 0xff
// bytes; a row that reads the same both times lies wholly in what is left of the file and is kept, a
// row that reads differently (or only once) lay partly in the missing end and is refused.
std::optional<SavedRows> ReadCutFile(const std::filesystem::path& file) {
    const SaveFileLength length = SaveFileLength::Of(file);
    if (!length.CutShort() || length.WholeSize() > kLargestCutFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string left(std::istreambuf_iterator<char>(in), {});
    if (!in.eof() && in.fail()) return std::nullopt;
    const std::size_t whole = static_cast<std::size_t>(length.WholeSize());
    // The image in memory has no log: the header's read and write versions (bytes 18 and 19) say
    // "write-ahead log" (2) in a save on disk and must say "rollback journal" (1) there.
    if (left.size() > 19) left[18] = left[19] = 1;
    std::string zeros = left, ones = left;
    zeros.resize(whole, '\x00');
    ones.resize(whole, '\xff');
    SavedRows byZeros = ReadImage(zeros), byOnes = ReadImage(ones);

    SavedRows rows;
    rows.readError = !byZeros.readError.empty() ? byZeros.readError : byOnes.readError;
    rows.refused = byZeros.refused;
    for (auto& [key, value] : byZeros.kept) {
        auto other = byOnes.kept.find(key);
        if (other != byOnes.kept.end() && SameStoredValue(value, other->second))
            rows.kept.emplace(key, std::move(value));
        else
            rows.refused.push_back(fmt::format("{} (it lay partly in the missing end)", PrintableKey(key)));
    }
    for (const auto& [key, value] : byOnes.kept)
        if (!byZeros.kept.contains(key))
            rows.refused.push_back(fmt::format("{} (it lay partly in the missing end)", PrintableKey(key)));
    return rows;
}

}  // namespace

SavedRows ReadSavedRows(const std::filesystem::path& file, bool immutable) {
    if (!SaveFileLength::HasLogBeside(file)) {
        if (auto cut = ReadCutFile(file)) return std::move(*cut);
    }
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
    ReadAllRows(db, rows);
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

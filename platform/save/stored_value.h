#pragma once
// One value as the save file holds it: the name in its "type" column and the SQLite value of its
// "value" column. Values are turned into this form before they are written, so that a change the file
// could not take yet (a full disk) waits in memory exactly as it will be written, and reads of waiting
// and written values go through one decoder.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/date_time.h"

namespace Vantle::Platform {

/// The C++ types the save file stores: bool, 32-bit int, float, double, date-time, string, and a record
/// as a JSON object of named fields (JSON null is the "none" record).
template <class T>
concept SaveFileValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, Base::DateTime> || std::same_as<T, std::string> ||
    std::same_as<T, nlohmann::json>;

/// A value in the file's own terms.
struct StoredValue {
    /// A blob, which no save writes; only a damaged or edited file holds one.
    struct Blob {
        bool operator==(const Blob&) const = default;
    };
    /// SQLite's storage classes: NULL, INTEGER, REAL, TEXT, BLOB.
    using Content = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    /// The type name ("int", "record" ...); a name this version does not know is kept as found.
    std::string type;
    /// The stored value.
    Content content;

    /// The type name T is stored under ("int", "datetime" ...).
    template <SaveFileValue T>
    static std::string_view TypeName();
    /// `value` in the file's form, or none (and why in `problem`) when it cannot be stored.
    template <SaveFileValue T>
    static std::optional<StoredValue> Encode(const T& value, std::string& problem);
    /// The value as T, or none (and what was found in `problem`) when the stored value is malformed.
    /// The caller has checked that `type` is T's type name.
    template <SaveFileValue T>
    std::optional<T> Decode(std::string& problem) const;
};

}  // namespace Vantle::Platform

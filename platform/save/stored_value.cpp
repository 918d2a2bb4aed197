/*
 * Turns C++ values into the pair of type name and SQLite value that a save row holds, and back.
 * Encode picks the name and the content alternative from T at compile time. Decode checks the
 * alternative and the range again, since a row may come from a damaged file, and refuses rather
 * than converts. Both write `problem` only on failure, so a caller must look at the returned
 * optional, not at the text. The templates are defined here and instantiated at the end for the
 * types of SaveFileValue.
 */
#include "platform/save/stored_value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/save/save_value_type.h"

namespace Vantle::Platform {
namespace {

// Each branch matches one type of the SaveFileValue concept. A type added there needs a branch
// here, its own handling in Encode and Decode, and an instantiation line below.
template <class T>
constexpr SaveValueType TypeOf() {
    if constexpr (std::same_as<T, bool>) return SaveValueType::Bool;
    if constexpr (std::same_as<T, std::int32_t>) return SaveValueType::Int;
    if constexpr (std::same_as<T, float>) return SaveValueType::Float;
    if constexpr (std::same_as<T, double>) return SaveValueType::Double;
    if constexpr (std::same_as<T, Base::DateTime>) return SaveValueType::DateTime;
    if constexpr (std::same_as<T, std::string>) return SaveValueType::String;
    if constexpr (std::same_as<T, nlohmann::json>) return SaveValueType::Record;
}

// The numbers are positions in StoredValue::Content, so reordering that variant would make the
// messages name the wrong class. Position 0, the monostate, falls to the default.
std::string_view StorageClassName(const StoredValue::Content& content) {
    switch (content.index()) {
        case 1:
            return "an integer";
        case 2:
            return "a real";
        case 3:
            return "a text";
        case 4:
            return "a blob";
        default:
            return "a null";
    }
}

}  // namespace

template <SaveFileValue T>
std::string_view StoredValue::TypeName() {
    return ToString(TypeOf<T>());
}

template <SaveFileValue T>
std::optional<StoredValue> StoredValue::Encode(const T& value, std::string& problem) {
    // The content starts as monostate, which is NULL; a NaN leaves it that way.
    StoredValue stored{std::string(ToString(TypeOf<T>())), {}};
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::int32_t>) {
        stored.content = static_cast<std::int64_t>(value);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        // SQLite has no NaN: it would store one as NULL anyway. Storing NULL ourselves makes that
        // explicit, and the reader turns a NULL real back into NaN.
        if (!std::isnan(value)) stored.content = static_cast<double>(value);
    } else if constexpr (std::same_as<T, Base::DateTime>) {
        stored.content = value.ticks;
    } else if constexpr (std::same_as<T, std::string>) {
        stored.content = value;
    } else {
        // A null record passes and is dumped as the text "null", so it stays distinct from an SQL
        // NULL, which Decode refuses for a record.
        if (!value.is_object() && !value.is_null()) {
            problem = fmt::format("a record must be a JSON object, not {}", value.type_name());
            return std::nullopt;
        }
        try {
            stored.content = value.dump();
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();  // dump() throws on strings that are not UTF-8
            return std::nullopt;
        }
    }
    return stored;
}

template <SaveFileValue T>
std::optional<T> StoredValue::Decode(std::string& problem) const {
    auto fail = [&](std::string why) -> std::optional<T> {
        problem = std::move(why);
        return std::nullopt;
    };
    // A text found where a bool belongs gives "expected an integer, found a text value".
    auto found = [&](std::string_view expected) {
        return fail(fmt::format("expected {}, found {} value", expected, StorageClassName(content)));
    };
    const auto* integer = std::get_if<std::int64_t>(&content);
    const auto* text = std::get_if<std::string>(&content);
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::int32_t>) {
        if (!integer) return found("an integer");
        if constexpr (std::same_as<T, bool>) {
            if (*integer != 0 && *integer != 1)
                return fail(fmt::format("expected 0 or 1, found {}", *integer));
            return *integer == 1;
        } else {
            // The range is checked before the cast: 2147483648 is refused instead of being
            // narrowed to another number.
            if (*integer < std::numeric_limits<std::int32_t>::min() ||
                *integer > std::numeric_limits<std::int32_t>::max())
                return fail(fmt::format("{} is outside the 32-bit range", *integer));
            return static_cast<std::int32_t>(*integer);
        }
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        // This must come before the check for a real, or a saved NaN would be refused as a null.
        if (std::holds_alternative<std::monostate>(content)) return std::numeric_limits<T>::quiet_NaN();
        const auto* real = std::get_if<double>(&content);
        if (!real) return found("a real");
        // A float was widened to double without loss, so narrowing it here gives back the same
        // float.
        return static_cast<T>(*real);
    } else if constexpr (std::same_as<T, Base::DateTime>) {
        if (!integer) return found("an integer tick count");
        return Base::DateTime{*integer};
    } else if constexpr (std::same_as<T, std::string>) {
        if (!text) return found("a text");
        return *text;
    } else {
        if (!text) return found("a JSON text");
        // With exceptions turned off, a parse error yields a discarded value, which the next line
        // tests.
        nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
        if (record.is_discarded()) return fail("not valid JSON");
        // The same rule as in Encode: the text "[1]" is valid JSON but is refused as an array.
        if (!record.is_object() && !record.is_null())
            return fail(fmt::format("expected a JSON object, found {}", record.type_name()));
        return record;
    }
}

#define VANTLE_STORED_VALUE_TYPE(T)                                                     \
    template std::string_view StoredValue::TypeName<T>();                               \
    template std::optional<StoredValue> StoredValue::Encode<T>(const T&, std::string&); \
    template std::optional<T> StoredValue::Decode<T>(std::string&) const;
// A type without a line here would compile in other files but fail to link.
VANTLE_STORED_VALUE_TYPE(bool)
VANTLE_STORED_VALUE_TYPE(std::int32_t)
VANTLE_STORED_VALUE_TYPE(float)
VANTLE_STORED_VALUE_TYPE(double)
VANTLE_STORED_VALUE_TYPE(Base::DateTime)
VANTLE_STORED_VALUE_TYPE(std::string)
VANTLE_STORED_VALUE_TYPE(nlohmann::json)
#undef VANTLE_STORED_VALUE_TYPE

}  // namespace Vantle::Platform

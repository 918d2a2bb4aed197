#pragma once
// What makes a type a saved record: its public fields are stored by name as one JSON object.
#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "base/date_time.h"

namespace Tolvar::Scripts::Systems::SaveSystem {

/// True for std::optional<U>.
template <class T>
inline constexpr bool IsOptional = false;
template <class U>
inline constexpr bool IsOptional<std::optional<U>> = true;

/// A record type saved field by field: a default-constructible class that nlohmann::json converts both
/// ways. Declare the fields once, next to the type:
///   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CurrentGamePlayProgress, Level_number, Level_name, ...)
/// A default-constructed record also tells `SaveManager` which fields to expect, so that a damaged
/// stored record is reported by the name of the bad field.
template <class R>
concept SaveRecord =
    std::is_class_v<R> && std::default_initializable<R> && !IsOptional<R> && !std::same_as<R, std::string> &&
    !std::same_as<R, Vantle::Base::DateTime> && !std::same_as<R, nlohmann::json> &&
    requires(const R& record, const nlohmann::json& fields) {
    nlohmann::json(record);
    { fields.get<R>() } -> std::same_as<R>;
};

/// The record type of a record or of an optional record.
template <class T>
struct RecordTypeOf {
    using type = T;
};
template <class U>
struct RecordTypeOf<std::optional<U>> {
    using type = U;
};

/// An optional record: saving none stores the "none" record, and loading it gives none back.
template <class T>
concept OptionalSaveRecord = IsOptional<T> && SaveRecord<typename T::value_type>;

}  // namespace Tolvar::Scripts::Systems::SaveSystem

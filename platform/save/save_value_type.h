#pragma once
// The kinds of value the save file holds, and their names as written in its type column.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantle::Platform {

/// The type a value was saved with. The names ("bool", "int" ...) are what the file stores.
enum class SaveValueType : std::int32_t { Bool, Int, Float, Double, DateTime, String, Record };

/// The name stored in the file's type column ("datetime" for `DateTime`).
std::string_view ToString(SaveValueType type);
/// The type of a stored name, or none for a name this version does not know.
std::optional<SaveValueType> ParseSaveValueType(std::string_view name);

}  // namespace Vantle::Platform

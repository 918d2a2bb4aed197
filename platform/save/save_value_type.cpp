/*
 * Translates between value types and the names stored in the save file, using one table for both
 * directions.
 */
#include "platform/save/save_value_type.h"

#include <array>
#include <utility>

namespace Vantle::Platform {
namespace {
// Renaming an entry makes values already saved under the old name load as defaults, because
// SaveFile::Load compares the names exactly.
constexpr std::array<std::pair<SaveValueType, std::string_view>, 7> kNames{{
    {SaveValueType::Bool, "bool"},
    {SaveValueType::Int, "int"},
    {SaveValueType::Float, "float"},
    {SaveValueType::Double, "double"},
    {SaveValueType::DateTime, "datetime"},
    {SaveValueType::String, "string"},
    {SaveValueType::Record, "record"},
}};
}  // namespace

std::string_view ToString(SaveValueType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    return "unknown";
}

std::optional<SaveValueType> ParseSaveValueType(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace Vantle::Platform

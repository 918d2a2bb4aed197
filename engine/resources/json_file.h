#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "base/bounded_read.h"

namespace Vantle::Engine {

/// How large a content file may be: the largest authored one holds some 150 KiB in lines of a few
/// hundred characters, a generated or minified one stays well inside.
inline constexpr ReadLimits ContentFileLimits{16u << 20, 1u << 20};

/// Reads a content JSON file within `ContentFileLimits`; comments are allowed. A file that cannot be read or
/// parsed throws a `ContentError` naming `file` (the path under the resource root) and the parser's position.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& file);

}  // namespace Vantle::Engine

#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Vantle::Engine {

/// Reads a content JSON file; comments are allowed. A file that cannot be read or parsed throws a
/// `ContentError` naming `file` (the path under the resource root) and the parser's position.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& file);

}  // namespace Vantle::Engine

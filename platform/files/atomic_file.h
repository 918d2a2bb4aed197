#pragma once
#include <filesystem>
#include <string>

namespace Vantle::Platform {

/// Writes `text` to `path` through a file beside it that is renamed over it, so that a crash leaves
/// the old contents or the new, never half of them. Creates the folder. False, with `error` set,
/// when it could not write.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error);

}  // namespace Vantle::Platform

#pragma once
#include <filesystem>
#include <string>

namespace Vantle::Engine {

class Texture;

/// Writes RGBA pixels (the top row first) as a PNG file, making its folder if needed. Returns false
/// and says why in `error` when the picture is empty or the file cannot be written.
bool WritePng(const Texture& picture, const std::filesystem::path& file, std::string& error);

}  // namespace Vantle::Engine

#pragma once
// Reads a text file that a person or a tool hands the game (a script, a content file) with a limit on
// its size and on the length of its lines, so that a wrong file (/dev/zero, a log, a disk image)
// stops the read at once with a reason instead of filling the memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Vantle::Engine {

/// How much one file may hold.
struct ReadLimits {
    /// Bytes in the whole file.
    std::size_t maxBytes = 8u << 20;
    /// Bytes in one line, its end not counted.
    std::size_t maxLineLength = 1u << 20;
};

/// The text of a file read within limits, or why it could not be had.
struct BoundedText {
    std::optional<std::string> text;
    /// Why `text` is empty: "cannot be read (...)", "is larger than ...", "line N is longer than ...".
    std::string problem;
};

/// Reads `path` whole, stopping as soon as a limit is passed (the rest is never read).
BoundedText ReadBounded(const std::filesystem::path& path, const ReadLimits& limits);

}  // namespace Vantle::Engine

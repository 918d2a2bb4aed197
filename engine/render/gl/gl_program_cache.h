#pragma once
// Linked GL programs kept between runs, so that a second start skips the compiles: the driver's own
// binaries (glGetProgramBinary, where it offers a format), in one file in the data folder. Each
// entry is keyed by the driver and the program's sources and carries a checksum; a file that is
// stale, damaged or of another driver is ignored (and rewritten), never trusted.
#include "engine/render/gl/gl_api.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantle::Engine {

/// The program binaries of one GL driver, read from and written to one file.
class GlProgramCache {
public:
    /// A cache for `file` (none when empty), read at once if the driver offers a binary format.
    explicit GlProgramCache(std::filesystem::path file);

    /// Whether binaries can be kept at all (a file is named and the driver has a format).
    bool Usable() const { return usable; }
    /// Makes `program` from the binary kept for `sources`, if there is one and the driver takes it.
    bool Restore(GLuint program, std::string_view sources);
    /// Keeps the binary of the linked `program` (made with the retrievable hint) for `sources`.
    void Keep(GLuint program, std::string_view sources);
    /// Writes the file when something was kept since it was read (write and rename: never half a
    /// file). Returns the problem, empty when none.
    std::string Save();
    /// How many programs came from the file, and how many were compiled and kept.
    int Restored() const { return restored; }
    int Kept() const { return kept; }

    /// 64-bit FNV-1a of `bytes`, seeded (the key and the checksum of an entry).
    static std::uint64_t Hash(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);

private:
    struct Entry {
        GLenum format = 0;
        std::vector<char> binary;
    };
    void Read();

    std::filesystem::path file;
    bool usable = false;
    bool changed = false;
    std::uint64_t driver = 0;  // the hash of the GL vendor, renderer and version
    std::unordered_map<std::uint64_t, Entry> entries;
    int restored = 0, kept = 0;
};

}  // namespace Vantle::Engine

#pragma once
// The length a save file should have by its own header, against the length it has on disk: a file cut
// short (a copy that stopped early, a full disk under a tool) reads without an error from SQLite,
// which takes the missing end of its last page for zeros, so it is found here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vantle::Platform {

/// A save file's length on disk and the length its header gives.
struct SaveFileLength {
    /// Bytes on disk.
    std::uintmax_t size = 0;
    /// The page size the header gives; 0 when there is no readable header.
    std::uint32_t pageSize = 0;
    /// The page count the header gives, 0 when the header's count is not kept up to date (a file
    /// that an old library wrote) or there is no header.
    std::uint32_t headerPages = 0;

    /// Measures `file`. The header is taken as it stands on disk: the caller checks only a file
    /// without a write-ahead log beside it, whose newer pages the file itself may not have yet.
    static SaveFileLength Of(const std::filesystem::path& file);
    /// Why the file is shorter than it should be ("it is 8184 bytes, not a whole number of its
    /// 4096-byte pages: ..."), or none.
    std::optional<std::string> CutShort() const;
    /// The length it should have: whole pages, and at least as many as the header counts.
    std::uintmax_t WholeSize() const;
    /// Whether a write-ahead log with frames lies beside `file` (the header may be behind it then).
    static bool HasLogBeside(const std::filesystem::path& file);
};

}  // namespace Vantle::Platform

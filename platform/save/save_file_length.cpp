/*
 * Compares a file's size on disk with the page size and page count in its SQLite header. Of
 * gathers the numbers, leaving zero for what it cannot establish, and CutShort and WholeSize treat
 * those zeros as nothing to check against.
 */
#include "platform/save/save_file_length.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace Vantle::Platform {
namespace {
// The fields of SQLite's 100-byte file header that give the length, all big-endian.
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kValidForAt = 92;

std::uint32_t BigEndian(const std::array<unsigned char, kHeaderBytes>& h, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // The bytes 0x10 0x00 give 16, then 16 * 256 + 0 = 4096.
    for (int i = 0; i < bytes; ++i) value = (value << 8) | h[at + static_cast<std::size_t>(i)];
    return value;
}
}  // namespace

SaveFileLength SaveFileLength::Of(const std::filesystem::path& file) {
    SaveFileLength length;
    std::error_code ec;
    length.size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    std::array<unsigned char, kHeaderBytes> h{};
    std::ifstream in(file, std::ios::binary);
    // A file of fewer than 100 bytes ends here with only its size known, so CutShort reports
    // nothing for it.
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return length;
    // A page size is a power of two from 512 to 65536; 65536 is written as 1.
    std::uint32_t pageSize = BigEndian(h, kPageSizeAt, 2);
    if (pageSize == 1) pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1536 & 1535
    // is 1024 and is turned down.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return length;
    length.pageSize = pageSize;
    // The page count is kept only by libraries that also copy the change counter beside it.
    if (BigEndian(h, kChangeCounterAt, 4) == BigEndian(h, kValidForAt, 4))
        length.headerPages = BigEndian(h, kPageCountAt, 4);
    return length;
}

std::optional<std::string> SaveFileLength::CutShort() const {
    if (pageSize == 0) return std::nullopt;
    if (size % pageSize != 0)
        return fmt::format(
            "it is {} bytes, not a whole number of its {}-byte pages: the end of the file is missing", size,
            pageSize);
    // Widened before multiplying, as the product can exceed 32 bits. An unknown page count gives
    // 0, which no size falls below.
    const std::uintmax_t counted = std::uintmax_t{headerPages} * pageSize;
    if (size < counted)
        return fmt::format(
            "it is {} bytes where its header counts {} pages of {} bytes: the end of the "
            "file is missing",
            size, headerPages, pageSize);
    return std::nullopt;
}

std::uintmax_t SaveFileLength::WholeSize() const {
    if (pageSize == 0) return size;
    // Rounds up to whole pages: 8184 bytes at 4096 a page become 2 pages, 8192 bytes. If the
    // header counts 3 pages, the result is 12288.
    const std::uintmax_t whole = (size + pageSize - 1) / pageSize * pageSize;
    return std::max(whole, std::uintmax_t{headerPages} * pageSize);
}

bool SaveFileLength::HasLogBeside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t logSize = std::filesystem::file_size(file.string() + "-wal", ec);
    // A missing log makes file_size fail and so counts as none, as does an empty one.
    return !ec && logSize > 0;
}

}  // namespace Vantle::Platform

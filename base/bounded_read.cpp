/*
 * Reads a file in chunks of up to 64 KiB, checking each chunk's line lengths and then the total
 * size before keeping it, so the text never grows past the byte limit.
 */
#include "base/bounded_read.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Vantle::Engine {
namespace {

// A larger unit is used only when it divides evenly: 4096 gives "4 KiB", but 5000 gives "5000
// bytes".
std::string Size(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

BoundedText ReadBounded(const std::filesystem::path& path, const ReadLimits& limits) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return {std::nullopt, std::string("cannot be read (") + std::strerror(errno) + ")"};
    std::string text;
    std::size_t line = 1, lineLength = 0;
    char chunk[1 << 16];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
        // A '\r' counts towards the length but cannot fail it, so a line of exactly the limit
        // still passes with a CRLF end.
        for (std::size_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') {
                ++line;
                lineLength = 0;
            } else if (++lineLength > limits.maxLineLength && chunk[i] != '\r') {
                return {std::nullopt, "line " + std::to_string(line) + " is longer than " +
                                          Size(limits.maxLineLength) + " (is it the right file?)"};
            }
        }
        if (text.size() + got > limits.maxBytes)
            return {std::nullopt, "is larger than " + Size(limits.maxBytes) + " (is it the right file?)"};
        text.append(chunk, got);
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get()))
        return {std::nullopt, std::string("cannot be read (") + std::strerror(errno) + ")"};
    return {std::move(text), {}};
}

}  // namespace Vantle::Engine

#pragma once
// An append-only file of JSON lines in the data folder: what the local service layers received, for
// a person or a test to read. Each line is flushed as it is written, so a crash loses nothing.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace Vantle::Platform {

class JsonLinesFile {
public:
    /// A file that writes nothing (tests that only look at callbacks).
    JsonLinesFile() = default;
    /// How large a file grows before it is moved to "<path>.1" (replacing the older one) and begun
    /// afresh: these records must never crowd out the save on a small disk.
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;

    /// Appends to `path`, creating its folder. An empty path writes nothing. A file that cannot be
    /// opened is reported once to stderr and then ignored: a log must never stop the game.
    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes = MaxFileBytes);
    /// Closes the file.
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    /// Writes one record as one line; nothing while a save waits for room on the disk (the older
    /// copy, "<path>.1", is the first file to go then).
    void Write(const nlohmann::json& record);
    /// Writes one record as one line, keys in the order they were added.
    void Write(const nlohmann::ordered_json& record);
    /// Where the lines go (empty when nowhere).
    const std::filesystem::path& Path() const { return path; }

private:
    void WriteLine(const std::string& line);
    void Rotate();
    std::filesystem::path RotatedPath() const;

    std::filesystem::path path;
    std::uintmax_t maxBytes = MaxFileBytes;
    std::uintmax_t size = 0;
    std::ofstream out;
};

}  // namespace Vantle::Platform

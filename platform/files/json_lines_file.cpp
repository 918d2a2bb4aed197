/*
 * Appends records as flushed lines and keeps a byte count to decide when to rotate. Both Write
 * overloads meet in WriteLine, which may call Rotate before it appends. The rotated path is
 * registered as a spare file from construction to destruction.
 */
#include "platform/files/json_lines_file.h"

#include <iostream>
#include <system_error>

#include "base/save_comes_first.h"

namespace Vantle::Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path p, std::uintmax_t max)
    : path(std::move(p)), maxBytes(max) {
    if (path.empty()) return;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const std::uintmax_t existing = std::filesystem::file_size(path, ignored);
    // file_size fails for a file that does not exist yet, so the count starts at 0.
    size = ignored ? 0 : existing;
    out.open(path, std::ios::app);
    if (!out) std::cerr << "cannot write " << path.string() << "; its records are dropped\n";
    Base::SaveComesFirst::AddSpareFile(RotatedPath());
}

JsonLinesFile::~JsonLinesFile() {
    if (!path.empty()) Base::SaveComesFirst::RemoveSpareFile(RotatedPath());
}

std::filesystem::path JsonLinesFile::RotatedPath() const {
    std::filesystem::path older = path;
    older += ".1";
    return older;
}

void JsonLinesFile::Write(const nlohmann::json& record) {
    WriteLine(record.dump());
}

void JsonLinesFile::Write(const nlohmann::ordered_json& record) {
    WriteLine(record.dump());
}

void JsonLinesFile::WriteLine(const std::string& line) {
    if (!out.is_open()) return;
    if (Base::SaveComesFirst::LogsHoldBack()) {
        // The save is waiting for room on the disk: this record gives way to it.
        Base::SaveComesFirst::HeldBack();
        // The record is dropped, not queued.
        return;
    }
    // A write the disk refused: try again now (space may have come back), never throw.
    if (!out) out.clear();
    // The 1 is the newline. With maxBytes 100 and size 90, a 9-character line still fits and a
    // 10-character one rotates first. An empty file takes even an oversized line.
    if (size > 0 && size + line.size() + 1 > maxBytes) Rotate();
    out << line << '\n';
    out.flush();
    if (out) size += line.size() + 1;
}

void JsonLinesFile::Rotate() {
    out.close();
    std::error_code ignored;
    std::filesystem::rename(path, RotatedPath(), ignored);
    out.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace Vantle::Platform

#include "platform/files/json_lines_file.h"

#include <iostream>
#include <system_error>

namespace Vantle::Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path p, std::uintmax_t max)
    : path(std::move(p)), maxBytes(max) {
    if (path.empty()) return;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const std::uintmax_t existing = std::filesystem::file_size(path, ignored);
    size = ignored ? 0 : existing;
    out.open(path, std::ios::app);
    if (!out) std::cerr << "cannot write " << path.string() << "; its records are dropped\n";
}

void JsonLinesFile::Write(const nlohmann::json& record) {
    WriteLine(record.dump());
}

void JsonLinesFile::Write(const nlohmann::ordered_json& record) {
    WriteLine(record.dump());
}

void JsonLinesFile::WriteLine(const std::string& line) {
    if (!out) {
        // A write the disk refused: try again next time (space may have come back), never throw.
        if (!out.is_open()) return;
        out.clear();
    }
    if (size > 0 && size + line.size() + 1 > maxBytes) Rotate();
    out << line << '\n';
    out.flush();
    if (out) size += line.size() + 1;
}

void JsonLinesFile::Rotate() {
    out.close();
    std::error_code ignored;
    std::filesystem::path older = path;
    older += ".1";
    std::filesystem::rename(path, older, ignored);
    out.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace Vantle::Platform

/*
 * Serialises each record to compact JSON and appends it as one line; both overloads end in
 * WriteLine.
 */
#include "platform/files/json_lines_file.h"

#include <iostream>
#include <system_error>

namespace Vantle::Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path p) : path(std::move(p)) {
    if (path.empty()) return;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    out.open(path, std::ios::app);
    if (!out) std::cerr << "cannot write " << path.string() << "; its records are dropped\n";
}

void JsonLinesFile::Write(const nlohmann::json& record) {
    // Without an indent dump() adds no line breaks, and those inside strings are escaped.
    WriteLine(record.dump());
}

void JsonLinesFile::Write(const nlohmann::ordered_json& record) {
    WriteLine(record.dump());
}

void JsonLinesFile::WriteLine(const std::string& line) {
    // A stream that failed to open or write stays failed, so later records stop here.
    if (!out) return;
    out << line << '\n';
    out.flush();
}

}  // namespace Vantle::Platform

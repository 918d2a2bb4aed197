/*
 * Lays out JSON by line width. WriteJson turns the header into comment lines, then Write recurses
 * through the value, asking Inline for the one-line form of each part and opening a container only
 * when that form is too wide.
 */
#include "tools/location_generator/json_writer.h"

#include <sstream>

namespace Vantle::Tools::LocationGenerator {
namespace {

using Json = nlohmann::ordered_json;

// Compact form with a space after separators, as a person would type it.
std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            out += (first ? "" : ", ") + Json(it.key()).dump() + ": " + Inline(it.value());
            first = false;
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
        return out + "]";
    }
    return value.dump();
}

void Write(const Json& value, int indent, int used, int width, std::string& out) {
    std::string flat = Inline(value);
    // Scalars and empty containers stay on one line however wide, as there is nothing to open.
    // Width is counted in bytes, so non-ASCII text breaks sooner.
    if ((!value.is_structured()) || static_cast<int>(flat.size()) + used <= width || value.empty()) {
        out += flat;
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 1), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        int lead = indent + 1;
        if (object) {
            const std::string key = Json(it.key()).dump() + ": ";
            out += key;
            lead += static_cast<int>(key.size());
        }
        // The extra column is kept for the comma that may follow. Under a top-level key "a",
        // indent 1, five characters of key and this one make 7, leaving 103 of 110 for the value.
        Write(it.value(), indent + 1, lead + 1, width, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string WriteJson(const nlohmann::ordered_json& value, const std::string& header, int lineWidth) {
    std::string out;
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) out += "// " + line + "\n";
    Write(value, 0, 0, lineWidth, out);
    return out + "\n";
}

}  // namespace Vantle::Tools::LocationGenerator

#pragma once
// Writes generated content for people to read and tune: nlohmann's dump puts a file either on one
// line or one value per line (a ragdoll becomes thousands of lines), so this writer keeps any value
// that fits the line width on one line and opens up only what does not.
#include <nlohmann/json.hpp>

#include <string>

namespace Vantle::Tools::LocationGenerator {

/// `value` as JSON text, preceded by `header` as "//" comment lines (content files allow comments).
std::string WriteJson(const nlohmann::ordered_json& value, const std::string& header, int lineWidth = 110);

}  // namespace Vantle::Tools::LocationGenerator

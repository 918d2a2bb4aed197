#include "engine/resources/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/reflection/content_error.h"

namespace Vantle::Engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(file, "", "", "the file cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file, "", "", std::string("malformed JSON: ") + e.what());
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double (1e999) stops the parser with a range error, not a parse error.
        throw ContentError(file, "", "", std::string("a number out of range: ") + e.what());
    }
}

}  // namespace Vantle::Engine

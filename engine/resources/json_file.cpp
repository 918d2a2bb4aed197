#include "engine/resources/json_file.h"

#include "base/bounded_read.h"
#include "engine/reflection/content_error.h"

namespace Vantle::Engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& file) {
    BoundedText read = ReadBounded(path, ContentFileLimits);
    if (!read.text) {
        if (read.problem.rfind("cannot be read", 0) == 0)
            throw ContentError(file, "", "", "the file cannot be opened");
        throw ContentError(file, "", "", "the file " + read.problem);
    }
    try {
        return nlohmann::json::parse(*read.text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file, "", "", std::string("malformed JSON: ") + e.what());
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double (1e999) stops the parser with a range error, not a parse error.
        throw ContentError(file, "", "", std::string("a number out of range: ") + e.what());
    }
}

}  // namespace Vantle::Engine

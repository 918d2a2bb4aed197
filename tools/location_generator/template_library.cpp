#include "tools/location_generator/template_library.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Vantle::Tools::LocationGenerator {
namespace {

std::runtime_error Error(const std::string& file, const std::string& field, const std::string& what) {
    return std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + what);
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

const Json& TemplateLibrary::Get(const std::string& resourcePath) {
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    const std::string file = resourcePath + ".json";
    std::ifstream in(root / file);
    if (!in) throw Error(file, "", "cannot open the template under " + root.string());
    std::stringstream text;
    text << in.rdbuf();
    Json parsed;
    try {
        parsed = Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        throw Error(file, "", std::string("not valid JSON: ") + e.what());
    }
    if (!parsed.is_object() || parsed.contains("type") || parsed.contains("roots"))
        throw Error(file, "", "expected a template (an object tree), not a data asset or a scene");
    return cache.emplace(resourcePath, std::move(parsed)).first->second;
}

Json TemplateLibrary::Place(const std::string& resourcePath, const std::string& name,
                            const std::string& objectPath, Json transform) {
    (void)objectPath;  // a placed copy keeps its own paths: its references are resolved inside it
    const Json& original = Get(resourcePath);
    // A reference to the template, not a copy of it: edits to the template reach every level.
    Json placed;
    placed["name"] = name;
    placed["template"] = resourcePath;
    // The template's own offset (a ball resting on its radius) stays on top of the placement.
    if (original.contains("transform") && original["transform"].contains("position") &&
        transform.contains("position"))
        for (std::size_t i = 0; i < 3; ++i)
            transform["position"][i] = std::round((transform["position"][i].get<double>() +
                                                   original["transform"]["position"][i].get<double>()) *
                                                  1000) /
                                       1000;
    placed["transform"] = std::move(transform);
    return placed;
}

}  // namespace Vantle::Tools::LocationGenerator

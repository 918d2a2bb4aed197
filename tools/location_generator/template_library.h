#pragma once
// The content templates a location copies in (enemies, hazards, walls), read from the resource
// folder. A location is one template file, and references inside a template are paths from its
// root, so a copy placed at "Platform 1/Humanoid 2" has every reference of its own rewritten to
// start there ("#PhysicController" becomes "Platform 1/Humanoid 2#PhysicController").
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Vantle::Tools::LocationGenerator {

using Json = nlohmann::ordered_json;

/// Loads templates once and hands out placed copies of them.
class TemplateLibrary {
public:
    /// `resourcesRoot` is the folder resource paths start from (content/Resources).
    explicit TemplateLibrary(std::filesystem::path resourcesRoot);

    /// The template at `resourcePath` ("Hazards/Spikes") as written. Throws `std::runtime_error` naming
    /// the file when it is missing or is not an object tree.
    const Json& Get(const std::string& resourcePath);

    /// A copy of the template named `name`, to be placed at `objectPath` below the location's root,
    /// with its root's transform replaced by `transform` and its references rewritten to start at
    /// `objectPath`. A string field is a reference when it holds a '#' or names an object of the
    /// template; a '#' path that names no object of the template fails, naming the file and field.
    Json Place(const std::string& resourcePath, const std::string& name, const std::string& objectPath,
               Json transform);

private:
    std::filesystem::path root;
    std::map<std::string, Json> cache;
};

}  // namespace Vantle::Tools::LocationGenerator

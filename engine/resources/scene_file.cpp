/*
 * Turns a scene file into a definition whose callback builds the objects. Parsing and the check of
 * the top-level keys happen once, up front; the callback then runs a new ObjectReader over the
 * same parsed document each time.
 */
#include "engine/resources/scene_file.h"

#include <memory>

#include "engine/reflection/content_error.h"
#include "engine/resources/json_file.h"
#include "engine/resources/object_reader.h"
#include "engine/resources/resources.h"

namespace Vantle::Engine {

SceneDefinition SceneFile::Definition(std::string_view path) {
    std::string resourcePath(path);
    // "Scenes/Game.json" and "Scenes/Game" both end up as "Scenes/Game"; 5 is the length of
    // ".json".
    if (resourcePath.ends_with(".json")) resourcePath.resize(resourcePath.size() - 5);
    std::string file = resourcePath + ".json";
    // Shared with the callback, so the document outlives this function and copies of the callback
    // do not duplicate it.
    auto doc = std::make_shared<nlohmann::json>(ReadJsonFile(Resources::Root() / file, file));
    if (!doc->is_object() || !doc->contains("roots"))
        throw ContentError(file, "", "roots", "a scene file is an object with a \"roots\" list");
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it.key() != "roots")
            throw ContentError(file, "", it.key(), "unknown key of a scene file (its key: roots)");
    auto slash = resourcePath.rfind('/');
    std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    return {name, [doc, file](Scene&) {
                // The scene being built is the active one, so new roots land in it.
                ObjectReader reader(file);
                reader.CreateSceneRoots((*doc)["roots"]);
                reader.ReadFields();
            }};
}

std::vector<SceneDefinition> SceneFile::BuildList(const std::vector<std::string>& paths) {
    std::vector<SceneDefinition> list;
    list.reserve(paths.size());
    for (const auto& p : paths) list.push_back(Definition(p));
    return list;
}

}  // namespace Vantle::Engine

#pragma once
// Scenes authored as content: a JSON file under the resource root ("Scenes/Game.json") holding its
// root objects in the template format,
//
//   { "roots": [ { "name": "Main Camera", ... }, { "name": "Player", "children": [...] } ] }
//
// References inside a scene file start with the name of a root object ("Player/Hand").
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace Vantle::Engine {

/// Turns scene files into entries of the build list.
class SceneFile {
public:
    /// The scene at `path` ("Scenes/Game", with or without ".json"), named after the file. The file is
    /// read now, so that a missing or malformed one fails here with a `ContentError`; its objects and
    /// fields are read each time the scene is built.
    static SceneDefinition Definition(std::string_view path);
    /// One definition per path, in order (build index = position): the argument of
    /// `SceneManager::SetBuildList`.
    static std::vector<SceneDefinition> BuildList(const std::vector<std::string>& paths);
};

}  // namespace Vantle::Engine

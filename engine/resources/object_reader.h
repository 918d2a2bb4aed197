#pragma once
// Builds object trees from the template format that templates and scene files share:
//
//   { "name": "Rope", "tag": "End Of Rope", "layer": 3, "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "RopeController", "enabled": true, "damage": 2, "start": "Start" } ],
//     "children": [ { "name": "Start" }, { "template": "VFX/Vfx Manager", "transform": {...} } ] }
//
// A node with "template" is a copy of that template; its other keys adjust the copy (name, pose,
// extra components and children).
//
// Reading is two passes: first every object and component is created, then the fields are read, so
// that a reference may name an object that comes later in the file.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/read_context.h"
#include "engine/reflection/type_registry.h"
#include "engine/scene/game_object.h"

namespace Vantle::Engine {

/// Reads the objects of one content file.
class ObjectReader {
public:
    /// `file` is the file's path under the resource root, for messages.
    explicit ObjectReader(std::string file) : context(std::move(file)) {}

    /// Creates a template root (outside every scene) from `node`, named `defaultName` unless the node
    /// names it. Fields are read by `ReadFields`.
    std::unique_ptr<GameObject> CreateTemplate(const nlohmann::json& node, const std::string& defaultName);
    /// Creates the root objects of a scene file (a list of nodes) in the active scene.
    void CreateSceneRoots(const nlohmann::json& roots);
    /// Reads the fields of every component created so far. Call once, after the create calls.
    void ReadFields();

private:
    /// The object of one node: a new one, or a copy of the template the node names.
    GameObject* CreateObject(const nlohmann::json& node, Transform* parent);

    struct Pending {
        Component* component;
        const TypeInfo* type;
        const nlohmann::json* node;
        std::string objectPath;
    };
    void ReadNode(const nlohmann::json& node, GameObject& object, const std::string& path);
    void ReadTransform(const nlohmann::json& node, GameObject& object);
    void CreateComponents(const nlohmann::json& list, GameObject& object, const std::string& path);
    void CreateChildren(const nlohmann::json& list, GameObject& object, const std::string& path);

    ReadContext context;
    std::vector<Pending> pending;
    GameObject* templateRoot = nullptr;
    std::vector<GameObject*> sceneRoots;
};

}  // namespace Vantle::Engine

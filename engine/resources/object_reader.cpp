/*
 * Builds trees of game objects from JSON nodes, then fills in the component fields in a second
 * step. CreateTemplate or CreateSceneRoots starts a depth-first walk in which ReadNode handles one
 * object and CreateChildren leads back into it for the objects below. CreateComponents queues what
 * it makes in `pending`, with pointers into the JSON, so the document must stay alive and
 * unchanged until ReadFields has run. The shared `context` holds the object path and field that
 * error messages name, so the walk updates it as it moves.
 */
#include "engine/resources/object_reader.h"

#include <cmath>

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

using nlohmann::json;

// ReadNode rejects a key that is not listed here, so a misspelt "childern" is an error and not
// silently skipped. A new key needs an entry here and in that error text.
const char* const objectKeys[] = {"name",      "tag",        "layer",    "active",
                                  "transform", "components", "children", "template"};

// The type check comes first because `contains` is false for a list or a number, which would
// otherwise quietly get the fallback name.
std::string NodeName(const json& node, const std::string& fallback, ReadContext& context) {
    if (!node.is_object())
        context.Fail("expected an object node {\"name\": ..., ...}, got " + ReadContext::Describe(node));
    if (!node.contains("name")) return fallback;
    ReadContext::FieldScope scope(context, "name");
    std::string name;
    FieldCodec<std::string>::Read(node["name"], name, context);
    return name;
}

}  // namespace

std::unique_ptr<GameObject> ObjectReader::CreateTemplate(const json& node, const std::string& defaultName) {
    std::string name = NodeName(node, defaultName, context);
    auto root = GameObject::CreateAsset(name);
    // A plain pointer for ReadFields; the caller owns the tree and must keep it alive until then.
    templateRoot = root.get();
    ReadNode(node, *root, name);
    return root;
}

void ObjectReader::CreateSceneRoots(const json& roots) {
    if (!roots.is_array()) context.Fail("expected \"roots\" to be a list of objects");
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // The object has no name yet, so errors while creating it are reported by position, such
        // as "roots[2]".
        context.SetObjectPath("roots[" + std::to_string(i) + "]");
        GameObject* object = CreateObject(roots[i], nullptr);
        // Asked of the object, not the node: a copied template without a "name" key keeps its own
        // name.
        std::string name = object->Name();
        sceneRoots.push_back(object);
        ReadNode(roots[i], *object, name);
    }
}

GameObject* ObjectReader::CreateObject(const json& node, Transform* parent) {
    if (!node.is_object()) context.Fail("expected an object, got " + ReadContext::Describe(node));
    if (!node.contains("template")) {
        std::string name = NodeName(node, "GameObject", context);
        return parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    }
    // A copy of another template, placed here; the keys beside "template" adjust the copy.
    ReadContext::FieldScope scope(context, "template");
    std::string path;
    FieldCodec<std::string>::Read(node["template"], path, context);
    // Load may read another file through a reader of its own before the copy is made. A template
    // that nests itself finds its cache entry with the root still unset, so Load gives null and
    // the check below ends what would be endless nesting.
    const GameObject* original = Resources::Load<GameObject>(path);
    if (!original) context.Fail("no template at \"" + path + "\"");
    GameObject* copy = Instantiate(*original, parent);
    if (node.contains("name")) copy->SetName(NodeName(node, copy->Name(), context));
    return copy;
}

void ObjectReader::ReadNode(const json& node, GameObject& object, const std::string& path) {
    context.SetObjectPath(path);
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(std::begin(objectKeys), std::end(objectKeys), it.key()) == std::end(objectKeys)) {
            ReadContext::FieldScope scope(context, it.key());
            context.Fail(
                "unknown key of an object (its keys: name, tag, layer, active, transform, components, "
                "children, template)");
        }
    if (node.contains("tag")) {
        ReadContext::FieldScope scope(context, "tag");
        std::string tag;
        FieldCodec<std::string>::Read(node["tag"], tag, context);
        object.SetTag(std::move(tag));
    }
    if (node.contains("layer")) {
        ReadContext::FieldScope scope(context, "layer");
        object.SetLayer(static_cast<int>(Detail::ReadInteger(node["layer"], context, 0, 31)));
    }
    if (node.contains("transform")) ReadTransform(node["transform"], object);
    // Components are queued before the children are visited, so ReadFields handles a parent's
    // fields ahead of its children's, in list order.
    if (node.contains("components")) CreateComponents(node["components"], object, path);
    if (node.contains("children")) CreateChildren(node["children"], object, path);
    if (node.contains("active")) {
        // CreateChildren may have left the context on a descendant, so the path is put back for
        // errors in "active".
        context.SetObjectPath(path);
        ReadContext::FieldScope scope(context, "active");
        bool active = true;
        FieldCodec<bool>::Read(node["active"], active, context);
        // Last, so that the children are created under an object that is still active.
        object.SetActive(active);
    }
}

namespace {
// Limits both position and scale. Just below 1e6, neighbouring floats are 0.0625 apart.
constexpr float kMaxCoordinate = 1e6f;
}  // namespace

// Applies just the keys present, so a template copy given only a "position" keeps its copied
// rotation and scale. The values are local to the parent.
void ObjectReader::ReadTransform(const json& node, GameObject& object) {
    ReadContext::FieldScope scope(context, "transform");
    if (!node.is_object())
        context.Fail("expected {\"position\", \"rotation\", \"scale\"}, got " + ReadContext::Describe(node));
    Transform& t = object.transform();
    for (auto it = node.begin(); it != node.end(); ++it) {
        ReadContext::FieldScope field(context, it.key());
        if (it.key() == "position") {
            Vector3 p;
            FieldCodec<Vector3>::Read(it.value(), p, context);
            // Physics and rendering lose all precision long before this; a level spans tens of units.
            if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate ||
                std::abs(p.z) > kMaxCoordinate)
                context.Fail("the position " + it.value().dump() + " is beyond 1e6 units from its parent");
            // The limit itself is allowed: [0, 1000000, 0] gets here, while [0, -2000000, 0] has
            // failed above.
            t.SetLocalPosition(p);
        } else if (it.key() == "rotation") {
            Quaternion r;
            FieldCodec<Quaternion>::Read(it.value(), r, context);
            t.SetLocalRotation(r);
        } else if (it.key() == "scale") {
            Vector3 s;
            // A single number is a uniform scale.
            if (it.value().is_number()) {
                float k = static_cast<float>(Detail::ReadNumber(it.value(), context, kMaxCoordinate));
                s = {k, k, k};
            } else {
                FieldCodec<Vector3>::Read(it.value(), s, context);
            }
            // Checks both forms of scale: 2 has become {2, 2, 2} and passes, [1, 0, 1] passes too,
            // but [1, -1, 1] fails.
            if (s.x < 0 || s.y < 0 || s.z < 0 || s.x > kMaxCoordinate || s.y > kMaxCoordinate ||
                s.z > kMaxCoordinate)
                context.Fail("the scale " + it.value().dump() + " must be from 0 to 1e6 on each axis");
            t.SetLocalScale(s);
        } else {
            context.Fail("unknown key of a transform (its keys: position, rotation, scale)");
        }
    }
}

void ObjectReader::CreateComponents(const json& list, GameObject& object, const std::string& path) {
    ReadContext::FieldScope scope(context, "components");
    if (!list.is_array()) context.Fail("expected a list of components, got " + ReadContext::Describe(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto item = context.Item(i);
        const json& node = list[i];
        // The order of these tests matters: `[]` on a const JSON object requires the key to exist,
        // so `contains` has to come first.
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
            context.Fail("expected a component {\"type\": \"TypeName\", fields...}, got " +
                         ReadContext::Describe(node));
        const std::string& name = node["type"].get_ref<const std::string&>();
        if (name == "Transform") context.Fail("the Transform is set with the object's \"transform\" key");
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type)
            context.Fail("unknown component type \"" + name +
                         "\" (is it registered with TypeRegistry::Add?)");
        // The static_cast to Component below is unchecked and relies on this test.
        if (type->kind != TypeKind::Component)
            context.Fail("\"" + name + "\" is a data asset type, not a component");
        std::unique_ptr<Object> created = type->create();
        auto component = std::unique_ptr<Component>(static_cast<Component*>(created.release()));
        if (node.contains("enabled")) {
            ReadContext::FieldScope field(context, "enabled");
            bool enabled = true;
            FieldCodec<bool>::Read(node["enabled"], enabled, context);
            // Set before AddComponent, so the object receives the component with its enabled state
            // already decided.
            component->SetEnabled(enabled);
        }
        Component* raw = object.AddComponent(std::move(component));
        // The object owns the component by now; the queue keeps plain pointers to it and to its
        // node. The stored path names both object and type, as in "Player/Hand#RopeController".
        pending.push_back({raw, type, &node, path + "#" + name});
    }
}

void ObjectReader::CreateChildren(const json& list, GameObject& object, const std::string& path) {
    {
        // This scope closes before the loop, so a child's errors are not reported under the
        // parent's "children" field.
        ReadContext::FieldScope scope(context, "children");
        if (!list.is_array())
            context.Fail("expected a list of child objects, got " + ReadContext::Describe(list));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The position serves until the name is known: "Player/children[0]" while the child is
        // created, then "Player/Hand" while it is read.
        context.SetObjectPath(path + "/children[" + std::to_string(i) + "]");
        GameObject* child = CreateObject(list[i], &object.transform());
        ReadNode(list[i], *child, path + "/" + child->Name());
    }
}

// Reading a field may load other assets, but those go through readers of their own, so `pending`
// does not grow under this loop.
void ObjectReader::ReadFields() {
    if (templateRoot) context.SetTemplateRoot(templateRoot);
    if (!sceneRoots.empty()) context.SetSceneRoots(sceneRoots);
    for (const Pending& p : pending) {
        context.SetObjectPath(p.objectPath);
        // "type" and "enabled" are listed because CreateComponents has already dealt with them;
        // they are not fields of the component type.
        TypeRegistry::ApplyFields(p.type->cast(*p.component), *p.type, *p.node, context, {"type", "enabled"});
    }
    pending.clear();
}

}  // namespace Vantle::Engine

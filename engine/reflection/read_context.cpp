/*
 * Tracks where a reader is inside a content file, turns that position into error text, and
 * resolves the object paths that references use. Scopes push a part onto fieldParts and pop it
 * when they end, and FieldPath joins whatever is on that stack when Fail throws. FindObject
 * searches below the template root if one is set, and otherwise among the scene roots.
 */
#include "engine/reflection/read_context.h"

#include "engine/reflection/content_error.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

void ReadContext::Fail(const std::string& problem) const {
    throw ContentError(file, objectPath, FieldPath(), problem);
}

// The parts "ends", "[1]" and "speed" join to "ends[1].speed"; with no open scope the result is
// empty.
std::string ReadContext::FieldPath() const {
    std::string path;
    for (const auto& part : fieldParts) {
        // List items stick to their field; every other part is a member of what came before.
        if (!path.empty() && part.front() != '[') path += '.';
        path += part;
    }
    return path;
}

ReadContext::FieldScope::FieldScope(ReadContext& c, std::string part) : context(c) {
    context.fieldParts.push_back(std::move(part));
}
// Runs during stack unwinding as well, so an error caught further up leaves fieldParts balanced.
// Scopes must end in reverse order of entry, because the last part is removed whichever it is.
ReadContext::FieldScope::~FieldScope() {
    context.fieldParts.pop_back();
}

GameObject* ReadContext::FindObject(std::string_view path, std::string& why) const {
    if (templateRoot) {
        if (path.empty()) return templateRoot;
        if (Transform* t = templateRoot->transform().Find(path)) return &t->gameObject();
        why = "no object at \"" + std::string(path) + "\" below the template root \"" + templateRoot->Name() +
              "\" (paths start below the root; \"\" is the root itself)";
        return nullptr;
    }
    // "Player/Hand" gives first = "Player" and looks up "Hand" below that root. Where roots share
    // a name, a failed lookup below one moves on to the next.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : sceneRoots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    why = sceneRoots.empty() ? "this file holds no objects to refer to; refer to another asset with "
                               "{\"asset\": \"Folder/Name\"}"
                             : "no object at \"" + std::string(path) +
                                   "\" in this scene (paths start with the name of a root object)";
    return nullptr;
}

std::string ReadContext::Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return std::string("bool ") + (v.get<bool>() ? "true" : "false");
        case nlohmann::json::value_t::string:
            return "string " + v.dump();
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(v.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "number " + v.dump();
    }
}

}  // namespace Vantle::Engine

#pragma once
// Where a content reader is while it reads one file: the file, the object, the field. Every error a
// field reader reports goes through `Fail`, which puts that location into the `ContentError`.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Vantle::Engine {

class GameObject;

/// The reading position inside one content file, and the objects its references may name.
class ReadContext {
public:
    /// `file` is the file's path under the resource root, as errors show it.
    explicit ReadContext(std::string file) : file(std::move(file)) {}

    /// Throws a `ContentError` at the current file, object and field.
    [[noreturn]] void Fail(const std::string& problem) const;

    const std::string& File() const { return file; }
    /// The object being read, as errors show it ("Rope/Hand#RopeEnd").
    const std::string& ObjectPath() const { return objectPath; }
    void SetObjectPath(std::string value) { objectPath = std::move(value); }
    /// The field being read ("ends[1].speed").
    std::string FieldPath() const;

    /// Enters a field (".name" is added for record members) or a list item for the life of the scope.
    class FieldScope {
    public:
        FieldScope(ReadContext& context, std::string part);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ReadContext& context;
    };
    /// Enters list item `index`.
    FieldScope Item(std::size_t index) {
        // '[' is a char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "[" + a
        // temporary string wherever this is inlined (GCC bug 105651).
        return FieldScope(*this, '[' + std::to_string(index) + "]");
    }

    /// References inside a template are paths below its root ("Hand/Rope Start"; "" is the root).
    void SetTemplateRoot(GameObject* root) { templateRoot = root; }
    /// References inside a scene file start with the name of one of its roots ("Player/Hand").
    void SetSceneRoots(std::vector<GameObject*> roots) { sceneRoots = std::move(roots); }
    /// The object a path inside this file names, or null (with `why` saying what did not match).
    GameObject* FindObject(std::string_view path, std::string& why) const;
    /// Whether this file holds objects that references can name (data assets do not).
    bool HasObjects() const { return templateRoot || !sceneRoots.empty(); }

    /// A short description of a JSON value for messages: `string "abc"`, `number 2.5`, `a list`.
    static std::string Describe(const nlohmann::json& value);

private:
    std::string file;
    std::string objectPath;
    std::vector<std::string> fieldParts;
    GameObject* templateRoot = nullptr;
    std::vector<GameObject*> sceneRoots;
};

}  // namespace Vantle::Engine

/*
 * Holds the process-wide table of types that content can name, and writes JSON values into their
 * instances. Insert adds an entry, and lookups by name or by C++ type hand out pointers to it.
 * ApplyFields and SetField find a field by name in such an entry and let its read function convert
 * and store the value, while a ReadContext supplies the location for errors.
 */
#include "engine/reflection/type_registry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/reflection/content_error.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// The vector owns the entries and both maps point at them. Each TypeInfo has its own allocation,
// so pointers and references handed out stay valid as the vector grows. std::less<> lets byName be
// searched with a string_view without building a string.
struct Table {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

// Built on the first call, so it exists whichever registration runs first.
Table& T() {
    static Table table;
    return table;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

std::string TypeInfo::FieldNames() const {
    std::string names;
    for (const auto& f : fields) names += (names.empty() ? "" : ", ") + f.name;
    return names.empty() ? "none" : names;
}

// Both checks come before the first change, so a refused type leaves the table as it was. Add has
// already looked for the C++ type in byType, which leaves names to be checked here.
const TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    auto& t = T();
    if (t.byName.count(info.name))
        throw std::logic_error("two types are registered under the name '" + info.name +
                               "'; give one of them another VANTLE_COMPONENT / VANTLE_ASSET name");
    for (const auto& f : info.fields)
        if (f.name == "type" || (info.kind == TypeKind::Component && f.name == "enabled"))
            throw std::logic_error("'" + info.name + "." + f.name + "' uses a name content files reserve");
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    t.types.push_back(std::move(owned));
    t.byName.emplace(raw->name, raw);
    t.byType.emplace(raw->type, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, info] : T().byName) names.push_back(name);
    return names;
}

// Fields are written one at a time: when one fails, those read before it keep their new values.
void TypeRegistry::ApplyFields(void* target, const TypeInfo& type, const nlohmann::json& fields,
                               ReadContext& context, std::initializer_list<std::string_view> reserved) {
    if (!fields.is_object()) context.Fail("expected the fields of " + type.name + " as an object");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (std::find(reserved.begin(), reserved.end(), it.key()) != reserved.end()) continue;
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            ReadContext::FieldScope scope(context, it.key());
            context.Fail("unknown field of " + type.name + " (its fields: " + type.FieldNames() + ")");
        }
        field->read(target, it.value(), context);
    }
}

void TypeRegistry::SetField(Object& object, std::string_view field, const nlohmann::json& value) {
    // typeid gives the object's dynamic type, so an unregistered class derived from a registered
    // one is refused.
    const TypeInfo* type = Find(std::type_index(typeid(object)));
    if (!type)
        throw ContentError("(set by name)", "", std::string(field),
                           ReadableTypeName(typeid(object)) + " is not a registered type");
    ReadContext context("(set by name)");
    if (auto* component = dynamic_cast<Component*>(&object)) {
        // References name objects below the root of the component's tree, as in a template.
        GameObject& root = component->transform().Root().gameObject();
        context.SetTemplateRoot(&root);
        context.SetObjectPath(component->Name() + "#" + type->name);
    } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
        context.SetObjectPath(asset->Name());
    }
    const FieldInfo* info = type->FindField(field);
    if (!info) {
        ReadContext::FieldScope scope(context, std::string(field));
        context.Fail("unknown field of " + type->name + " (its fields: " + type->FieldNames() + ")");
    }
    // The reader casts its void* straight back to the described type, so the address must come
    // from cast, which adjusts it where the Object part does not start at the same place.
    info->read(type->cast(object), value, context);
}

}  // namespace Vantle::Engine

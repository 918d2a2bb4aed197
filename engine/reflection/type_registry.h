#pragma once
// The names under which content files create components and data assets, and the fields each one
// reads. Types are added explicitly, from one registration function per layer (for the engine:
// `RegisterEngineTypes`), never by static initialisers, which the linker drops from static libraries.
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflection/asset.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// What a registered type is.
enum class TypeKind { Component, Asset };

/// One registered component or data-asset type.
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    /// A new default instance (components and assets alike).
    std::function<std::unique_ptr<Object>()> create;
    /// The address of an instance of this type as the field readers expect it.
    std::function<void*(Object&)> cast;

    /// The field of that name, or null.
    const FieldInfo* FindField(std::string_view field) const;
    /// "a, b, c", for messages.
    std::string FieldNames() const;
};

/// The table of component and data-asset types that content can name.
class TypeRegistry {
public:
    /// Registers `T` (a component with `VANTLE_COMPONENT` or an asset with `VANTLE_ASSET`, default
    /// constructible, with an optional static `Describe(TypeBuilder<T>&)`). Adding it again does nothing.
    template <typename T>
    static const TypeInfo& Add();

    /// The type registered under `name`, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The registered type of exactly `type`, or null.
    static const TypeInfo* Find(std::type_index type);
    /// The registered names, sorted, for messages and tools.
    static std::vector<std::string> Names();

    /// Reads every member of the JSON object `fields` into the instance at `target` of `type`, skipping
    /// the keys in `reserved`; an unknown field or a mistyped value fails at `context`.
    static void ApplyFields(void* target, const TypeInfo& type, const nlohmann::json& fields,
                            ReadContext& context, std::initializer_list<std::string_view> reserved = {});
    /// Sets one field of a registered component or asset by name (the command line and tools use
    /// it). References resolve inside the object's tree. Throws `ContentError` on failure.
    static void SetField(Object& object, std::string_view field, const nlohmann::json& value);

private:
    static const TypeInfo& Insert(TypeInfo info);
};

template <typename T>
const TypeInfo& TypeRegistry::Add() {
    static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>,
                  "only components and assets are registered; plain records need only a Describe");
    if (const TypeInfo* known = Find(std::type_index(typeid(T)))) return *known;
    TypeInfo info;
    if constexpr (std::is_base_of_v<Asset, T>) {
        info.name = std::string(T::StaticTypeName());
        info.kind = TypeKind::Asset;
    } else {
        info.name = std::string(T().TypeName());
        info.kind = TypeKind::Component;
    }
    info.type = std::type_index(typeid(T));
    info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    info.cast = [](Object& o) -> void* { return static_cast<T*>(&o); };
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
        TypeBuilder<T> builder(info.fields);
        T::Describe(builder);
    }
    return Insert(std::move(info));
}

}  // namespace Vantle::Engine

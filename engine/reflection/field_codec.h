#pragma once
// Readers of every kind of content field: numbers, bools, strings, enums by name, vectors, rotations,
// colours, lists, plain records, references to objects inside the same file and references to other
// assets by resource path. Each reader checks the JSON value's kind and reports a mismatch at the
// reading position of the `ReadContext`.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/reflection/asset.h"
#include "engine/reflection/enum_builder.h"
#include "engine/reflection/read_context.h"
#include "engine/reflection/type_builder.h"
#include "engine/reflection/type_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

/// Fails to compile for a member type no reader knows, naming the type in the error.
template <typename T>
struct FieldCodec {
    static_assert(sizeof(T) == 0,
                  "this member type cannot be a content field: give it a Describe or a FieldCodec");
};

namespace Detail {
long long ReadInteger(const nlohmann::json& value, ReadContext& context, long long min, long long max);
/// A number whose size is at most `limit` (a float field passes the float range).
double ReadNumber(const nlohmann::json& value, ReadContext& context,
                  double limit = std::numeric_limits<double>::max());

/// What a resource path names: a data asset, or the root of a template.
struct AssetTarget {
    Asset* asset = nullptr;
    GameObject* root = nullptr;
};
/// Loads the asset a reference names (cached); fails at `context` when there is none.
AssetTarget LoadReferencedAsset(const std::string& path, ReadContext& context);
/// The component of `object` named `typeName` that converts to T, or the first that converts.
template <typename T>
T* PickComponent(GameObject& object, std::string_view typeName) {
    for (const auto& c : object.Components())
        if (typeName.empty() || c->TypeName() == typeName)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
}  // namespace Detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& value, bool& out, ReadContext& context);
};
template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, ReadContext& context);
};
/// [x, y] or {"x": .., "y": ..}.
template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& value, Vector2& out, ReadContext& context);
};
/// [x, y, z] or {"x": .., "y": .., "z": ..}.
template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& value, Vector3& out, ReadContext& context);
};
/// Euler degrees [x, y, z], or the quaternion {"x": .., "y": .., "z": .., "w": ..}.
template <>
struct FieldCodec<Quaternion> {
    static void Read(const nlohmann::json& value, Quaternion& out, ReadContext& context);
};
/// [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& value, Color& out, ReadContext& context);
};

/// Whole numbers in the range of the member's type.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
        // 64-bit unsigned members take what a signed 64-bit JSON integer can hold.
        constexpr long long max = std::is_unsigned_v<T> && sizeof(T) >= sizeof(long long)
                                      ? std::numeric_limits<long long>::max()
                                      : static_cast<long long>(std::numeric_limits<T>::max());
        out = static_cast<T>(Detail::ReadInteger(value, context, std::numeric_limits<T>::min(), max));
    }
};

template <typename T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
        out = static_cast<T>(Detail::ReadNumber(value, context, std::numeric_limits<T>::max()));
    }
};

/// An enum value by its name (or its number), with the names from `Describe(EnumBuilder<E>&)`.
template <typename E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static const std::vector<std::pair<std::string, E>>& Names() {
        static const EnumBuilder<E> names = [] {
            EnumBuilder<E> b;
            Describe(b);  // found beside the enum by argument-dependent lookup
            return b;
        }();
        return names.Values();
    }
    static void Read(const nlohmann::json& value, E& out, ReadContext& context) {
        for (const auto& [name, e] : Names()) {
            bool byName = value.is_string() && value.get_ref<const std::string&>() == name;
            bool byNumber =
                value.is_number_integer() &&
                value.get<long long>() == static_cast<long long>(static_cast<std::underlying_type_t<E>>(e));
            if (byName || byNumber) {
                out = e;
                return;
            }
        }
        std::string known;
        for (const auto& [name, e] : Names()) known += (known.empty() ? "" : ", ") + name;
        context.Fail("expected a " + ReadableTypeName<E>() + " (" + known + "), got " +
                     ReadContext::Describe(value));
    }
};

/// A list of any kind of field.
template <typename E, typename A>
struct FieldCodec<std::vector<E, A>> {
    static void Read(const nlohmann::json& value, std::vector<E, A>& out, ReadContext& context) {
        if (!value.is_array()) context.Fail("expected a list, got " + ReadContext::Describe(value));
        out.clear();
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto scope = context.Item(i);
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(value[i], b, context);
                out[i] = b;
            } else {
                FieldCodec<E>::Read(value[i], out[i], context);
            }
        }
    }
};

/// A plain record: a struct (not an object or asset) with its own static `Describe`.
template <typename T>
concept DescribedRecord = !std::is_base_of_v<Object, T> && requires(TypeBuilder<T> & b) {
    T::Describe(b);
};

template <DescribedRecord T>
struct FieldCodec<T> {
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> f;
            TypeBuilder<T> b(f);
            T::Describe(b);
            return f;
        }();
        return fields;
    }
    static void Read(const nlohmann::json& value, T& out, ReadContext& context) {
        if (!value.is_object())
            context.Fail("expected a " + ReadableTypeName<T>() + " record (an object), got " +
                         ReadContext::Describe(value));
        for (auto it = value.begin(); it != value.end(); ++it) {
            const FieldInfo* field = nullptr;
            for (const auto& f : Fields())
                if (f.name == it.key()) field = &f;
            if (!field) {
                ReadContext::FieldScope scope(context, it.key());
                std::string known;
                for (const auto& f : Fields()) known += (known.empty() ? "" : ", ") + f.name;
                context.Fail("unknown field of " + ReadableTypeName<T>() + " (its fields: " + known + ")");
            }
            field->read(&out, it.value(), context);
        }
    }
};

/// A reference. To an asset (a `T` derived from `Asset`): its resource path. To an object or a
/// component: a path inside the same file ("Hand/Rope Start", with "#TypeName" to pick one component
/// of several), or {"asset": "Folder/Name"} for the root of another template (or the `T` on it).
/// null leaves the reference empty.
template <typename T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& value, Ref<T>& out, ReadContext& context) {
        if (value.is_null()) {
            out = nullptr;
        } else if (value.is_object()) {
            if (value.size() != 1 || !value.contains("asset") || !value["asset"].is_string())
                context.Fail("expected {\"asset\": \"Folder/Name\"}, got " + value.dump());
            out = FromAsset(value["asset"].get<std::string>(), context);
        } else if (!value.is_string()) {
            context.Fail("expected a reference to a " + ReadableTypeName<T>() +
                         " (a path, {\"asset\": \"Folder/Name\"} or null), got " +
                         ReadContext::Describe(value));
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            out = FromAsset(value.get<std::string>(), context);
        } else {
            out = Inside(value.get<std::string>(), context);
        }
    }

private:
    static T* FromAsset(const std::string& path, ReadContext& context) {
        Detail::AssetTarget target = Detail::LoadReferencedAsset(path, context);
        T* found = nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            found = dynamic_cast<T*>(target.asset);
        } else if constexpr (std::is_same_v<T, GameObject>) {
            found = target.root;
        } else {
            if (target.root) found = Detail::PickComponent<T>(*target.root, {});
        }
        if (!found)
            context.Fail("the asset \"" + path + "\" is " +
                         (target.asset ? "a " + std::string(target.asset->TypeName())
                                       : "a template without a " + ReadableTypeName<T>() + " on its root") +
                         ", not a " + ReadableTypeName<T>());
        return found;
    }

    static T* Inside(const std::string& text, ReadContext& context) {
        auto hash = text.find('#');
        std::string path = text.substr(0, hash);
        std::string typeName = hash == std::string::npos ? std::string() : text.substr(hash + 1);
        std::string why;
        GameObject* object = context.FindObject(path, why);
        if (!object) context.Fail("broken reference \"" + text + "\": " + why);
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!typeName.empty()) context.Fail("a reference to an object takes no \"#" + typeName + "\"");
            return object;
        } else {
            T* found = Detail::PickComponent<T>(*object, typeName);
            if (!found)
                context.Fail("broken reference \"" + text + "\": the object has no " +
                             (typeName.empty() ? ReadableTypeName<T>()
                                               : typeName + " that is a " + ReadableTypeName<T>()));
            return found;
        }
    }
};

}  // namespace Vantle::Engine

#pragma once
// The list of a type's content fields, written once next to the type's declaration:
//
//   static void Describe(TypeBuilder<StoreReviewSettings>& t) {
//       t.Field("minIntervalInHoursBetweenRequests", &StoreReviewSettings::minIntervalInHoursBetweenRequests)
//           .Field("appStoreLink", &StoreReviewSettings::appStoreLink);
//   }
//
// Components and data assets also need `TypeRegistry::Add<T>()`; plain records (a struct with its own
// `Describe`) and enums (a free `Describe(EnumBuilder<E>&)` beside the enum) are found by the field
// reader of the member's type and need no registration.
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflection/read_context.h"

namespace Vantle::Engine {

/// Reads one kind of field value from JSON; the specialisations are in field_codec.h.
template <typename T>
struct FieldCodec;

/// One named field of a type: how to read it from JSON into an instance.
struct FieldInfo {
    std::string name;
    /// Reads `value` into the field of the instance at `target` (a pointer to the described type).
    std::function<void(void* target, const nlohmann::json& value, ReadContext& context)> read;
};

/// Collects the fields of `T` while its `Describe` runs.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::vector<FieldInfo>& fields) : fields(fields) {}

    /// Binds the content field `name` to a data member of `T` (or of a base of `T`).
    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(!std::is_function_v<M>, "Field takes a data member, not a member function");
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
        for (const auto& f : fields)
            if (f.name == name) throw std::logic_error("field '" + name + "' is described twice");
        fields.push_back(
            {name, [member, name](void* target, const nlohmann::json& value, ReadContext& context) {
                 ReadContext::FieldScope scope(context, name);
                 // Read into a copy: a value refused half-way leaves the field as it was.
                 M& field = static_cast<T*>(target)->*member;
                 M read = field;
                 FieldCodec<M>::Read(value, read, context);
                 field = std::move(read);
             }});
        return *this;
    }

    /// As `Field`, with a check of the value read: `check` gives an empty string for a value the type
    /// can use, else the reason, which fails the load naming the file, object and field.
    template <typename M, typename C, typename Check>
    requires std::is_invocable_r_v<std::string, Check, const M&> TypeBuilder& Field(std::string name,
                                                                                    M C::*member,
                                                                                    Check check) {
        Field(name, member);
        fields.back().read = [read = std::move(fields.back().read), member, name, check](
                                 void* target, const nlohmann::json& value, ReadContext& context) {
            read(target, value, context);
            ReadContext::FieldScope scope(context, name);
            if (std::string problem = check(static_cast<T*>(target)->*member); !problem.empty())
                context.Fail(problem);
        };
        return *this;
    }
    /// Adds the fields that `B::Describe` lists, for a type that derives from `B`.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "Base takes a base class of the type");
        std::vector<FieldInfo> inherited;
        TypeBuilder<B> builder(inherited);
        B::Describe(builder);
        for (auto& f : inherited) {
            for (const auto& own : fields)
                if (own.name == f.name) throw std::logic_error("field '" + f.name + "' is described twice");
            fields.push_back({f.name, [read = std::move(f.read)](void* target, const nlohmann::json& value,
                                                                 ReadContext& context) {
                                  // Adjust the pointer: the base part may not start where T does.
                                  read(static_cast<B*>(static_cast<T*>(target)), value, context);
                              }});
        }
        return *this;
    }

private:
    std::vector<FieldInfo>& fields;
};

}  // namespace Vantle::Engine

#include "engine/reflection/field_codec.h"

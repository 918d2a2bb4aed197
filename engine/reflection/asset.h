#pragma once
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Vantle::Engine {

/// Declaring a type's `static void Describe(TypeBuilder<T>&)` needs only this declaration; the
/// definition of `Describe` includes "engine/reflection/type_builder.h".
template <typename T>
class TypeBuilder;

/// Declares the type-name operations every concrete asset needs. Put it first in the class body:
/// `class StoreReviewSettings : public Asset { VANTLE_ASSET(StoreReviewSettings) ... };`
#define VANTLE_ASSET(Type)                               \
public:                                                  \
    static constexpr std::string_view StaticTypeName() { \
        return #Type;                                    \
    }                                                    \
    std::string_view TypeName() const override {         \
        return #Type;                                    \
    }                                                    \
                                                         \
private:

/// Base of everything loaded from content that is not a scene object: settings and data assets,
/// sound clips, textures. The resource cache owns assets; others hold them through `Ref<T>`, which
/// tests false once the asset is unloaded.
class Asset : public Object {
public:
    /// The file name of the asset without folder and extension ("Settings" for
    /// "Store Review System/Settings.json").
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The registered type name ("StoreReviewSettings").
    virtual std::string_view TypeName() const = 0;

private:
    std::string name;
};

}  // namespace Vantle::Engine

#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Vantle::Engine {

/// The methods a button authored in content may call on click, by component type and method name
/// ("MainMenuScreen", "OnPlayButtonClick"). Each layer adds its handlers at start-up, as it
/// registers its types. Main thread only.
class ButtonActions {
public:
    /// Makes `T::method` callable from content under `name`.
    template <typename T>
    static void Add(std::string name, void (T::*method)()) {
        Insert(std::string(T().TypeName()), std::move(name), [method](Component& c) {
            // The lookup went by the component's type name, so the cast holds.
            (static_cast<T&>(c).*method)();
        });
    }
    /// Whether `name` is callable on components of type `typeName`.
    static bool Has(std::string_view typeName, std::string_view name);
    /// Calls the method `name` on `target`; false (with an error naming the fix) when none is registered.
    static bool Invoke(Component& target, std::string_view name);
    /// Forgets every registration (tests).
    static void Reset();

private:
    static void Insert(std::string typeName, std::string name, std::function<void(Component&)> call);
};

}  // namespace Vantle::Engine

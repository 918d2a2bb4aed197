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
        Insert(std::string(T().TypeName()), std::move(name), false, [method](Component& c, int) {
            // The lookup went by the component's type name, so the cast holds.
            (static_cast<T&>(c).*method)();
        });
    }
    /// Makes `T::method` callable from content under `name`, with the whole-number argument the
    /// button's call carries (the star buttons of a rating: `OnStarButtonClick(3)`).
    template <typename T>
    static void Add(std::string name, void (T::*method)(int)) {
        Insert(std::string(T().TypeName()), std::move(name), true,
               [method](Component& c, int argument) { (static_cast<T&>(c).*method)(argument); });
    }
    /// Whether `name` is callable on components of type `typeName`.
    static bool Has(std::string_view typeName, std::string_view name);
    /// Whether the method `name` of `typeName` takes the call's argument.
    static bool TakesArgument(std::string_view typeName, std::string_view name);
    /// Calls the method `name` on `target` (with `argument` when it takes one); false (with an error
    /// naming the fix) when none is registered.
    static bool Invoke(Component& target, std::string_view name, int argument = 0);

private:
    static void Insert(std::string typeName, std::string name, bool takesArgument,
                       std::function<void(Component&, int)> call);
};

}  // namespace Vantle::Engine

#pragma once
// The developer console's registry: named actions and integer variables with change callbacks.
// It works without a window, so launches, headless runs and tests register and drive the same
// entries that the overlay lists when there is a window to draw it in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reset_registry.h"

namespace Vantle::Platform {

/// The developer console: actions that run on request and integer variables that call back on change.
/// Main thread only.
class DeveloperConsole {
public:
    /// What a console action does when it is run.
    using ActionCallback = std::function<void()>;
    /// Called with the new value each time a variable changes.
    using VariableCallback = std::function<void(int)>;

    /// One named action, in registration order.
    struct Action {
        std::string name;
        ActionCallback run;
    };
    /// One named integer variable and its current value.
    struct Variable {
        std::string name;
        int value = 0;
        VariableCallback changed;
    };

    /// Adds an action; registering a name again replaces its callback and keeps its place.
    static void RegisterAction(std::string name, ActionCallback run);
    /// Adds a variable starting at `initial`; registering a name again replaces it in place.
    static void RegisterVariable(std::string name, int initial, VariableCallback changed);
    /// Runs the action called `name`; false when there is none.
    static bool RunAction(std::string_view name);
    /// Sets the variable called `name` and, when the value differs from the stored one, calls its
    /// callback. False when there is no such variable.
    static bool SetVariable(std::string_view name, int value);
    /// The value of the variable called `name`, if it exists.
    static std::optional<int> VariableValue(std::string_view name);
    /// Whether an action called `name` is registered.
    static bool HasAction(std::string_view name);

    /// Every action in registration order (the overlay lists them).
    static const std::vector<Action>& Actions() { return actions; }
    /// Every variable in registration order.
    static const std::vector<Variable>& Variables() { return variables; }

    /// Opens the console window (drawn only where a developer overlay is attached to a window).
    static void Show() { visible = true; }
    /// Closes the console window.
    static void Hide() { visible = false; }
    /// Whether the console window is open.
    static bool IsVisible() { return visible; }

    /// Forgets every entry and closes the window (shutdown and tests).
    static void Reset();

private:
    static inline std::vector<Action> actions;
    static inline std::vector<Variable> variables;
    static inline bool visible = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("DeveloperConsole", &DeveloperConsole::Reset);
};

}  // namespace Vantle::Platform

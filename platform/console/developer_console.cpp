#include "platform/console/developer_console.h"

#include <algorithm>

namespace Vantle::Platform {
namespace {

template <typename T>
T* FindByName(std::vector<T>& entries, std::string_view name) {
    auto it = std::find_if(entries.begin(), entries.end(), [name](const T& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

void DeveloperConsole::RegisterAction(std::string name, ActionCallback run) {
    // Launch methods run again after a restart in the same process; a second entry of the same
    // name would show twice and run the stale callback first.
    if (Action* existing = FindByName(actions, name)) {
        existing->run = std::move(run);
        return;
    }
    actions.push_back(Action{std::move(name), std::move(run)});
}

void DeveloperConsole::RegisterVariable(std::string name, int initial, VariableCallback changed) {
    if (Variable* existing = FindByName(variables, name)) {
        *existing = Variable{std::move(name), initial, std::move(changed)};
        return;
    }
    variables.push_back(Variable{std::move(name), initial, std::move(changed)});
}

bool DeveloperConsole::RunAction(std::string_view name) {
    Action* action = FindByName(actions, name);
    if (!action) return false;
    // A copy: the action may register entries, which can move the list under the reference.
    ActionCallback run = action->run;
    if (run) run();
    return true;
}

bool DeveloperConsole::SetVariable(std::string_view name, int value) {
    Variable* variable = FindByName(variables, name);
    if (!variable) return false;
    if (variable->value == value) return true;
    variable->value = value;
    VariableCallback changed = variable->changed;
    if (changed) changed(value);
    return true;
}

std::optional<int> DeveloperConsole::VariableValue(std::string_view name) {
    Variable* variable = FindByName(variables, name);
    if (!variable) return std::nullopt;
    return variable->value;
}

bool DeveloperConsole::HasAction(std::string_view name) {
    return FindByName(actions, name) != nullptr;
}

void DeveloperConsole::Reset() {
    actions.clear();
    variables.clear();
    visible = false;
}

}  // namespace Vantle::Platform

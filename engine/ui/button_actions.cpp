/*
 * Keeps a table from a component type name and a method name to a callable, so that content can
 * name a handler by text. Registration, queries and calls all use the table of whichever World is
 * current at that moment.
 */
#include "engine/ui/button_actions.h"

#include <map>
#include <utility>

#include "base/log.h"
#include "engine/core/world.h"

namespace Vantle::Engine {
namespace {

using Key = std::pair<std::string, std::string>;

// Every handler is stored with the same signature; takesArgument only reports whether it uses the
// number, which is passed either way.
struct Entry {
    bool takesArgument = false;
    std::function<void(Component&, int)> call;
};

struct ButtonActionsState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::ButtonActions;
    std::map<Key, Entry, std::less<>> table;
};

std::map<Key, Entry, std::less<>>& Table() {
    return World::Current().Get<ButtonActionsState>().table;
}

}  // namespace

void ButtonActions::Insert(std::string typeName, std::string name, bool takesArgument,
                           std::function<void(Component&, int)> call) {
    // Registering the same type and name again replaces the earlier handler.
    Table()[{std::move(typeName), std::move(name)}] = Entry{takesArgument, std::move(call)};
}

// An unregistered method also gives false; Has tells the two apart.
bool ButtonActions::TakesArgument(std::string_view typeName, std::string_view name) {
    auto it = Table().find(Key{std::string(typeName), std::string(name)});
    return it != Table().end() && it->second.takesArgument;
}

bool ButtonActions::Has(std::string_view typeName, std::string_view name) {
    return Table().contains(Key{std::string(typeName), std::string(name)});
}

// The key uses the target's own type name, so a handler registered for a base class is not found
// on a derived component with another name. The cast inside the stored callable relies on this
// match.
bool ButtonActions::Invoke(Component& target, std::string_view name, int argument) {
    auto it = Table().find(Key{std::string(target.TypeName()), std::string(name)});
    if (it == Table().end()) {
        Base::Log::Error("Button on '" + target.Name() + "' calls " + std::string(target.TypeName()) + "." +
                         std::string(name) + ", which is not registered: add it with ButtonActions::Add<" +
                         std::string(target.TypeName()) + ">(\"" + std::string(name) +
                         "\", ...) at start-up.");
        return false;
    }
    // The handler may destroy the target, so nothing of it is read afterwards.
    it->second.call(target, argument);
    return true;
}

}  // namespace Vantle::Engine

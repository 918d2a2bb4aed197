#include "engine/ui/button_actions.h"

#include <map>
#include <utility>

#include "engine/core/log.h"

namespace Vantle::Engine {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, std::function<void(Component&)>, std::less<>>& Table() {
    static std::map<Key, std::function<void(Component&)>, std::less<>> table;
    return table;
}

}  // namespace

void ButtonActions::Insert(std::string typeName, std::string name, std::function<void(Component&)> call) {
    Table()[{std::move(typeName), std::move(name)}] = std::move(call);
}

bool ButtonActions::Has(std::string_view typeName, std::string_view name) {
    return Table().contains(Key{std::string(typeName), std::string(name)});
}

bool ButtonActions::Invoke(Component& target, std::string_view name) {
    auto it = Table().find(Key{std::string(target.TypeName()), std::string(name)});
    if (it == Table().end()) {
        Log::Error("Button on '" + target.Name() + "' calls " + std::string(target.TypeName()) + "." +
                   std::string(name) + ", which is not registered: add it with ButtonActions::Add<" +
                   std::string(target.TypeName()) + ">(\"" + std::string(name) + "\", ...) at start-up.");
        return false;
    }
    it->second(target);
    return true;
}

void ButtonActions::Reset() {
    Table().clear();
}

}  // namespace Vantle::Engine

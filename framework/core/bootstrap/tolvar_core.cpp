#include "framework/core/bootstrap/tolvar_core.h"

#include <cctype>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "framework/core/debugging/debugging_manager.h"

namespace Tolvar::Scripts {

std::string TolvarCore::SpacedTypeName(std::string_view typeName) {
    // A blank before each capital that follows a letter, digit or '_' ("GameDataManager" is "Game
    // Data Manager"). A loop rather than std::regex: GCC 12 reports uninitialized reads inside
    // std::regex's own automaton in the sanitizer build (-Wmaybe-uninitialized, a false positive).
    std::string spaced;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        const auto before = static_cast<unsigned char>(i > 0 ? typeName[i - 1] : ' ');
        if (c >= 'A' && c <= 'Z' && (std::isalnum(before) || before == '_')) spaced += ' ';
        spaced += c;
    }
    return spaced;
}

void TolvarCore::Initialize(std::vector<LaunchMethod> declared) {
    if (initialized) return;
    // Set before any work, so after a launch method throws, another call does nothing until Reset.
    initialized = true;
    auto* holder = Vantle::Engine::GameObject::Create(ManagersBehavioursParentName);
    Vantle::Engine::DontDestroyOnLoad(holder);
    behavioursHolder = &holder->transform();
    Systems::DebuggingSystem::DebuggingManager::InitializeDebuggers();
    InitializeManagers(std::move(declared));
}

void TolvarCore::InitializeManagers(std::vector<LaunchMethod> declared) {
    std::vector<LaunchMethod> ordered = OrderLaunchMethods(std::move(declared));
    launchOrder.clear();
    std::string line = "Launch order:";
    for (const LaunchMethod& m : ordered) {
        launchOrder.push_back(m.className);
        line += (launchOrder.size() == 1 ? " " : ", ") + m.className;
    }
    Vantle::Base::Log::Info(line);
    for (const LaunchMethod& m : ordered) m.invoke();
}

void TolvarCore::Reset() {
    behavioursHolder = nullptr;
    launchOrder.clear();
    initialized = false;
}

}  // namespace Tolvar::Scripts

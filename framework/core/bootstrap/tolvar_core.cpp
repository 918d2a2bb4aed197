#include "framework/core/bootstrap/tolvar_core.h"

#include <regex>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "framework/core/debugging/debugging_manager.h"

namespace Tolvar::Scripts {

std::string TolvarCore::SpacedTypeName(std::string_view typeName) {
    static const std::regex capitalInsideWord("(\\B[A-Z])");
    return std::regex_replace(std::string(typeName), capitalInsideWord, " $1");
}

void TolvarCore::Initialize(std::vector<LaunchMethod> declared) {
    if (initialized) return;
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

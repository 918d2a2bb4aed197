#include "game/debug/console_default_actions_and_variables.h"

#include "base/log.h"
#include "engine/core/application.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/debugging/debugging_manager_behaviour.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/session/debug_events.h"
#include "game/ui/activate_deactivate_ui_event.h"
#include "platform/console/developer_console.h"

namespace Vantle::Scripts::Game::Debug {

using Platform::DeveloperConsole;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;

void ConsoleDefaultActionsAndVariables::Initialize() {
    DeveloperConsole::RegisterAction(ResetGameAction, &ResetGame);
    DeveloperConsole::RegisterAction(UnlockAllSkinsAction, &UnlockAllSkins);
    DeveloperConsole::RegisterAction(ActivateDeactivateUIAction, &ActivateDeactivateUI);
    DeveloperConsole::RegisterVariable(MoneyAmount, 0, &AddMoney);
    // Every variable starts at 0, "Level" too: the console shows 0, not the level being played,
    // until a developer sets it.
    DeveloperConsole::RegisterVariable(Level, 0, &SetLevel);
    DeveloperConsole::RegisterVariable(SpecialRope, 0, &ActivateSpecialRope);
    // The gesture lives in the framework, which cannot name the game's interface event; removing
    // first keeps a second launch in the same process from publishing twice.
    auto& toggle =
        Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManagerBehaviour::OnToggleInterfaceRequested;
    toggle -= &ActivateDeactivateUI;
    toggle += &ActivateDeactivateUI;
}

void ConsoleDefaultActionsAndVariables::AddMoney(int amount) {
    using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() +
                                           static_cast<float>(amount));
}

void ConsoleDefaultActionsAndVariables::SetLevel(int level) {
    PubSubManager::Publish(LevelSetEvent{level});
}

void ConsoleDefaultActionsAndVariables::ActivateSpecialRope(int rope) {
    PubSubManager::Publish(SpecialRopeSetEvent{rope});
}

void ConsoleDefaultActionsAndVariables::ResetGame() {
    // The run goes on to the end of this frame: a button pressed in it must not save again.
    Tolvar::Scripts::Systems::SaveSystem::SaveManager::DeleteAllUntilRestart();
    Base::Log::Info("Save data deleted from the developer console; quitting");
    Engine::Application::RequestQuit();
}

void ConsoleDefaultActionsAndVariables::UnlockAllSkins() {
    PubSubManager::Publish(UnlockAllSkinsEvent{});
}

void ConsoleDefaultActionsAndVariables::ActivateDeactivateUI() {
    PubSubManager::Publish(Events::ActivateDeactivateUIEvent{});
}

}  // namespace Vantle::Scripts::Game::Debug

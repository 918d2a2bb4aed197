// The console's default actions and variables, driven through the console registry as a developer
// would, with the game's real launch methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/debugging/debugging_manager.h"
#include "framework/core/debugging/debugging_settings.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/bootstrap/launch_methods.h"
#include "game/bootstrap/register_types.h"
#include "game/debug/console_default_actions_and_variables.h"
#include "game/session/debug_events.h"
#include "game/ui/activate_deactivate_ui_event.h"
#include "platform/console/developer_console.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Vantle::Scripts::Game;
using Debug::ConsoleDefaultActionsAndVariables;
using Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManager;
using Tolvar::Scripts::Systems::DebuggingSystem::DebuggingSettings;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Platform::DeveloperConsole;

namespace {

// Tests run the real bootstrap, then act through the console registry and watch the events, the
// money and the save file. The types are registered first, before a test loads the settings asset
// or launches.
class ConsoleDefaultsTest : public Vantle::Testing::FrameworkTest {
protected:
    ConsoleDefaultsTest() { RegisterTypes(); }

    // Changes the loaded settings object in place, so it has to be called before the launch that
    // reads it.
    void SetLogs(bool enabled) {
        Vantle::Engine::Resources::Load<DebuggingSettings>(DebuggingManager::SettingsPath)->logsEnabled =
            enabled;
    }
    /// The bootstrap with only the launch methods the console entries need, wired as the game wires them.
    void LaunchConsoleOnly() {
        const std::set<std::string> wanted{"PubSubManager", "OfflineManager", "GameCurrencyManager",
                                           "ConsoleDefaultActionsAndVariables"};
        std::vector<Tolvar::Scripts::LaunchMethod> methods;
        // The set only answers whether a name is wanted. The loop follows LaunchMethods(), so the
        // methods kept stay in the game's order and not in the set's alphabetical one.
        for (auto& m : LaunchMethods())
            if (wanted.contains(m.className)) methods.push_back(m);
        Tolvar::Scripts::TolvarCore::Initialize(std::move(methods));
    }
};

TEST_F(ConsoleDefaultsTest, WithLogsDisabledTheFullLaunchStillRegistersEveryEntryButNoGesture) {
    SetLogs(false);
    Tolvar::Scripts::TolvarCore::Initialize(LaunchMethods());
    // No behaviour means that there is nothing to carry the double tap gesture, while the console
    // entries below must still be there.
    EXPECT_EQ(DebuggingManager::Behaviour(), nullptr);
    std::vector<std::string> actions;
    for (const auto& a : DeveloperConsole::Actions()) actions.push_back(a.name);
    // The vectors are compared whole, so an extra action or another order fails too.
    EXPECT_EQ(actions, (std::vector<std::string>{"Reset Game (Restart Required)", "Unlock All Skins",
                                                 "Activate/Deactivate UI"}));
    for (const char* name : {"Money Amount", "Level", "SpecialRope"})
        EXPECT_EQ(DeveloperConsole::VariableValue(name), 0) << name;
    // The log switch is shared by the whole process, so it is turned on again for the tests that
    // follow.
    Vantle::Base::Log::SetEnabled(true);
}

TEST_F(ConsoleDefaultsTest, TheVariablesAddMoneyAndPublishTheLevelAndRopeEvents) {
    SetLogs(true);
    LaunchConsoleOnly();
    std::vector<int> levels, ropes;
    PubSubManager::RegisterListener<LevelSetEvent>(
        [&](const LevelSetEvent& e) { levels.push_back(e.Level); });
    PubSubManager::RegisterListener<SpecialRopeSetEvent>(
        [&](const SpecialRopeSetEvent& e) { ropes.push_back(e.Rope); });

    // Read and not assumed to be zero, so that the checks measure only what the console adds.
    const float before = GameCurrencyManager::CurrencyAmount();
    DeveloperConsole::SetVariable("Money Amount", 150);
    // The amount typed is scaled by the multiplier: 150 and then 50 add 200 times the multiplier
    // in all.
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(),
                    before + 150 * GameCurrencyManager::CurrencyMultiplier());
    // Adds to what is there, and the money is saved at once.
    DeveloperConsole::SetVariable("Money Amount", 50);
    const float after = GameCurrencyManager::CurrencyAmount();
    EXPECT_FLOAT_EQ(after, before + 200 * GameCurrencyManager::CurrencyMultiplier());
    Restart();
    // Drops the amount held in memory, so that Initialize() has to get it from the save.
    GameCurrencyManager::Reset();
    GameCurrencyManager::Initialize();
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), after);

    // Negative numbers and zero are passed on as they are. Each value differs from the one before,
    // so each one publishes an event.
    for (int n : {12, -3, 0}) DeveloperConsole::SetVariable("Level", n);
    EXPECT_EQ(levels, (std::vector<int>{12, -3, 0}));
    DeveloperConsole::SetVariable("SpecialRope", 2);
    DeveloperConsole::SetVariable("SpecialRope", 2);  // unchanged: no second event
    EXPECT_EQ(ropes, std::vector<int>{2});
}

TEST_F(ConsoleDefaultsTest, TheActionsPublishTheirEvents) {
    LaunchConsoleOnly();
    int unlocks = 0, toggles = 0;
    PubSubManager::RegisterListener<UnlockAllSkinsEvent>([&] { ++unlocks; });
    PubSubManager::RegisterListener<Events::ActivateDeactivateUIEvent>([&] { ++toggles; });
    EXPECT_TRUE(DeveloperConsole::RunAction("Unlock All Skins"));
    EXPECT_TRUE(DeveloperConsole::RunAction("Activate/Deactivate UI"));
    // An action publishes each time it is run, unlike a variable set to the value it already has.
    EXPECT_TRUE(DeveloperConsole::RunAction("Activate/Deactivate UI"));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(toggles, 2);
}

TEST_F(ConsoleDefaultsTest, ResetGameEmptiesTheSaveFileAndAsksTheApplicationToQuit) {
    LaunchConsoleOnly();
    // Gives the save and the currency something to lose, so that the checks after the reset mean
    // something.
    SaveManager::Save("GD_L", 7);
    GameCurrencyManager::SetCurrencyAmount(300);
    // If a quit were already asked for, the check after the action would prove nothing.
    ASSERT_FALSE(Vantle::Engine::Application::QuitRequested());
    EXPECT_TRUE(DeveloperConsole::RunAction("Reset Game (Restart Required)"));
    EXPECT_FALSE(SaveManager::Exists("GD_L"));
    EXPECT_FALSE(SaveManager::Exists("TV_CA"));
    EXPECT_TRUE(Vantle::Engine::Application::QuitRequested());
    // The file itself is empty for the next start, not only this process's view of it.
    Restart();
    EXPECT_FALSE(SaveManager::Exists("GD_L"));
}

TEST_F(ConsoleDefaultsTest,
       ABottomLeftDoubleTapPublishesTheInterfaceToggleOnlyWithinFourHundredMilliseconds) {
    SetLogs(true);
    LaunchConsoleOnly();
    int toggles = 0;
    PubSubManager::RegisterListener<Events::ActivateDeactivateUIEvent>([&] { ++toggles; });
    const auto start = Vantle::Base::DateTime::FromCivil(2026, 5, 1, 18);
    // The time is counted from the start, not from the last tap. The release point at (10, 10)
    // lies in the bottom left corner.
    auto tap = [&](double ms) {
        Vantle::Engine::Time::SetNow(start.AddSeconds(ms / 1000.0));
        Vantle::Engine::Pointer::Release(Vantle::Engine::Vector2{10, 10});
    };
    tap(0);
    // 401 ms after the first tap is one too many, but this tap still counts as the first of the
    // next pair.
    tap(401);
    EXPECT_EQ(toggles, 0);
    tap(801);  // 400 ms after the last
    EXPECT_EQ(toggles, 1);
    // A second launch in the same process wires the gesture once, not twice.
    ConsoleDefaultActionsAndVariables::Initialize();
    // 1199 ms after the last tap, so it only begins a new pair. The next tap, 100 ms later,
    // completes it. A gesture wired twice would publish two events here and bring the count to 3.
    tap(2000);
    tap(2100);
    EXPECT_EQ(toggles, 2);
}

}  // namespace

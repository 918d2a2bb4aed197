/*
 * Keeps the screens, the money panel and the counter in step with the game state and the currency.
 * Awake subscribes to the static event sources, then pushes the current state and amount through
 * the same handlers, so the first picture does not depend on an event arriving. OnDestroy removes
 * the same subscriptions.
 */
#include "game/ui/ui_game_manager.h"

#include "engine/reflection/type_builder.h"
#include "engine/ui/text.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "game/ui/activate_deactivate_ui_event.h"
#include "game/ui/number_format.h"

namespace Vantle::Scripts::UI {

using Game::Events::ActivateDeactivateUIEvent;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyChangeDelegate;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::PubSubSystem::Action;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;

namespace {
// These helpers build the handler anew for both adding and removing, so each pair must name the
// same object and method for the removal to match.
auto StateHandler(UIGameManager* self) {
    return GameStateChangeDelegate::HandlerType::Method(self, &UIGameManager::HandleGameStateChange);
}
auto MoneyHandler(UIGameManager* self) {
    return GameCurrencyChangeDelegate::HandlerType::Method(self, &UIGameManager::GameCurrencyChange);
}
auto ToggleHandler(UIGameManager* self) {
    return Action::HandlerType::Method(self, &UIGameManager::ActivateDeactivateUI);
}
}  // namespace

void UIGameManager::Describe(Engine::TypeBuilder<UIGameManager>& t) {
    t.Field("moneyPanel", &UIGameManager::moneyPanel).Field("moneyText", &UIGameManager::moneyText);
}

void UIGameManager::Awake() {
    PubSubManager::RegisterListener<ActivateDeactivateUIEvent>(ToggleHandler(this));
    // Must precede the state change below, because HandleGameStateChange looks for its screen
    // among those collected here.
    screens.Collect(gameObject());
    GameStateManager::OnGameStateChange += StateHandler(this);
    GameCurrencyManager::OnGameCurrencyChange += MoneyHandler(this);
    GameStateManager::SetCurrentState(GameState::Menu);
    // A scene reloaded while already in `Menu` raises no change; show its menu all the same.
    HandleGameStateChange(GameStateManager::CurrentState());
    // Fills the counter before any currency change; the delta of 0 is ignored by the handler.
    GameCurrencyChange(GameCurrencyManager::CurrencyAmount(), 0);
}

void UIGameManager::OnDestroy() {
    // The event sources are static and outlive the scene, so a handler left behind would call a
    // destroyed object.
    PubSubManager::UnregisterListener<ActivateDeactivateUIEvent>(ToggleHandler(this));
    GameStateManager::OnGameStateChange -= StateHandler(this);
    GameCurrencyManager::OnGameCurrencyChange -= MoneyHandler(this);
}

void UIGameManager::HandleGameStateChange(GameState state) {
    screens.Show(state);
    if (moneyPanel) moneyPanel->SetActive(state != GameState::Game);
}

void UIGameManager::GameCurrencyChange(float amount, float) {
    if (moneyText) moneyText->SetText(NumberFormat::General(amount));
}

void UIGameManager::ActivateDeactivateUI() {
    // The listener is registered from Awake to OnDestroy, not tied to the active flag, so hiding
    // the root does not unregister the handler that shows it again.
    gameObject().SetActive(!gameObject().ActiveSelf());
}

}  // namespace Vantle::Scripts::UI

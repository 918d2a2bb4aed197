/*
 * Connects the menu's buttons and icons to the game's services. Awake subscribes to changes in
 * vibration, sound, currency, skins and purchases, then refreshes the display once by hand;
 * OnDestroy removes the same handlers. The toggle buttons only change a service, and the icons
 * follow through its event. Play leads to a special skin offer or to PlayGame, which starts the
 * level and moves the state from Menu to Game. The settings drawer is a group of tweens whose
 * logical state is settingsIsActive, and Update hides the menu's main part while the shop is open.
 */
#include "game/ui/main_menu_screen.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/purchase/purchase_complete_event.h"
#include "framework/services/purchase/purchase_manager.h"
#include "framework/services/purchase/purchase_settings.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/menu_hooks.h"
#include "game/ui/screen_parts.h"
#include "game/ui/special_skin_panel.h"
#include "platform/browser/web_browser.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Managers::GameManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::PurchaseSystem::PurchaseCompleteEvent;
using Tolvar::Scripts::Systems::PurchaseSystem::PurchaseManager;
using Tolvar::Scripts::Systems::PurchaseSystem::StoreInitializedEvent;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

namespace {

using Action = Engine::Delegate<void()>;

// Subscribing and unsubscribing both go through these helpers, so a removal names exactly the
// object and method that were added.
auto VibrationHandler(MainMenuScreen* self) {
    return Action::HandlerType::Method(self, &MainMenuScreen::HandleVibrationStateChange);
}
auto SoundHandler(MainMenuScreen* self) {
    return Action::HandlerType::Method(self, &MainMenuScreen::HandleSoundStateChange);
}
auto CurrencyHandler(MainMenuScreen* self) {
    return Engine::Delegate<void(float, float)>::HandlerType::Method(self,
                                                                     &MainMenuScreen::GameCurrencyChange);
}
// Bound straight to the shop refresh, as an unlocked skin may change whether the shop has
// something to announce.
auto EpicHandler(MainMenuScreen* self) {
    return Action::HandlerType::Method(self, &MainMenuScreen::UpdateNotificationForShop);
}
auto PurchaseHandler(MainMenuScreen* self) {
    return Tolvar::Scripts::Systems::PubSubSystem::ParameterizedAction<
        PurchaseCompleteEvent>::HandlerType::Method(self, &MainMenuScreen::HandlePurchaseComplete);
}
auto StoreHandler(MainMenuScreen* self) {
    return Action::HandlerType::Method(self, &MainMenuScreen::HandleStoreInitialized);
}

}  // namespace

void MainMenuScreen::Describe(Engine::TypeBuilder<MainMenuScreen>& t) {
    t.Base<UIScreen>()
        .Field("turnedOffVibrationIcon", &MainMenuScreen::turnedOffVibrationIcon)
        .Field("turnedOffSoundIcon", &MainMenuScreen::turnedOffSoundIcon)
        .Field("shopScreen", &MainMenuScreen::shopScreen)
        .Field("notificationForShop", &MainMenuScreen::notificationForShop)
        .Field("noAdsButton", &MainMenuScreen::noAdsButton)
        .Field("settingsIcon", &MainMenuScreen::settingsIcon)
        .Field("settingsPanel", &MainMenuScreen::settingsPanel)
        .Field("vibrationButton", &MainMenuScreen::vibrationButton)
        .Field("soundButton", &MainMenuScreen::soundButton)
        .Field("privacyPolicyButton", &MainMenuScreen::privacyPolicyButton)
        .Field("restorePurchasesButton", &MainMenuScreen::restorePurchasesButton)
        .Field("currentLevelText", &MainMenuScreen::currentLevelText)
        .Field("currentLocationImage", &MainMenuScreen::currentLocationImage)
        .Field("targetLocationImage", &MainMenuScreen::targetLocationImage)
        .Field("portIcon", &MainMenuScreen::portIcon)
        .Field("cityIcon", &MainMenuScreen::cityIcon)
        .Field("airportIcon", &MainMenuScreen::airportIcon)
        .Field("levels", &MainMenuScreen::levels)
        .Field("completeLevelColor", &MainMenuScreen::completeLevelColor)
        .Field("currentLevelColor", &MainMenuScreen::currentLevelColor)
        .Field("targetLevelColor", &MainMenuScreen::targetLevelColor)
        .Field("mainScreen", &MainMenuScreen::mainScreen)
        .Field("specialSkinPanel", &MainMenuScreen::specialSkinPanel)
        .Field("moneyPanel", &MainMenuScreen::moneyPanel)
        .Field("privacyPolicyLink", &MainMenuScreen::privacyPolicyLink);
}

void MainMenuScreen::Awake() {
    VibrationManager::OnVibrationStateChange += VibrationHandler(this);
    AudioManager::OnAudioStateChange += SoundHandler(this);
    GameCurrencyManager::OnGameCurrencyChange += CurrencyHandler(this);
    GameDataManager::UnlockEpicSkinAction += EpicHandler(this);
    PubSubManager::RegisterListener<PurchaseCompleteEvent>(PurchaseHandler(this));
    // If the store is already up there is nothing to wait for, and ShowNoAdsButtonIfSellable below
    // handles it. The flag remembers whether a listener exists, so that it is removed once, either
    // when the store reports or in OnDestroy.
    if (!PurchaseManager::IsStoreInitialized()) {
        PubSubManager::RegisterListener<StoreInitializedEvent>(StoreHandler(this));
        storeListenerRegistered = true;
    }
    // The events announce changes only, so the present state has to be read once here or the icons
    // would keep the look saved in the scene.
    HandleVibrationStateChange();
    HandleSoundStateChange();
    UpdateNotificationForShop();
    // Hidden first because ShowNoAdsButtonIfSellable only ever turns the button on.
    SetActive(noAdsButton, false);
    ShowNoAdsButtonIfSellable();
    // Without animation, so the drawer is already shut when the menu first appears.
    CloseSettings(false);
}

void MainMenuScreen::OnDestroy() {
    VibrationManager::OnVibrationStateChange -= VibrationHandler(this);
    AudioManager::OnAudioStateChange -= SoundHandler(this);
    GameCurrencyManager::OnGameCurrencyChange -= CurrencyHandler(this);
    GameDataManager::UnlockEpicSkinAction -= EpicHandler(this);
    PubSubManager::UnregisterListener<PurchaseCompleteEvent>(PurchaseHandler(this));
    // HandleStoreInitialized may have removed this listener long ago; the flag tells.
    if (storeListenerRegistered) PubSubManager::UnregisterListener<StoreInitializedEvent>(StoreHandler(this));
    storeListenerRegistered = false;
}

void MainMenuScreen::OnEnable() {
    UIScreen::OnEnable();
    // The progress is written on the first enable only; switching the menu off and on again keeps
    // what was written then.
    if (firstEnabled) return;
    firstEnabled = true;
    WriteLevelProgress();
}

// Levels are shown in groups of ten, and the result is an index into the colours of
// WriteLevelProgress: 0 complete, 1 current, 2 still ahead. Level 7 makes dot 6 current, with dots
// 0 to 5 complete. Level 10 has remainder 0 and must map to the last dot, 9; level 11 starts over
// at dot 0.
int MainMenuScreen::LevelDotState(int level, int dot) {
    const int n = level % 10;
    const int current = n == 0 ? 9 : n - 1;
    return dot < current ? 0 : dot == current ? 1 : 2;
}

void MainMenuScreen::WriteLevelProgress() {
    const int level = GameDataManager::CurrentLevel();
    if (currentLevelText) currentLevelText->SetText("Level " + std::to_string(level));
    // Both stay null for an unknown location, and the two location labels then keep their content
    // while the error is logged.
    const std::string* current = nullptr;
    const std::string* target = nullptr;
    // The locations form a ring: Port leads to City, City to Airport, and Airport back to Port.
    switch (GameManager::LocationType()) {
        case Game::Data::LocationType::Port:
            current = &portIcon, target = &cityIcon;
            break;
        case Game::Data::LocationType::City:
            current = &cityIcon, target = &airportIcon;
            break;
        case Game::Data::LocationType::Airport:
            current = &airportIcon, target = &portIcon;
            break;
        default:
            Base::Log::Error("MainMenuScreen: Error? unknown location type " +
                             std::to_string(static_cast<int>(GameManager::LocationType())));
    }
    if (current && currentLocationImage) currentLocationImage->SetText(*current);
    if (target && targetLocationImage) targetLocationImage->SetText(*target);
    // The order must match the values LevelDotState returns.
    const Engine::Color colors[] = {completeLevelColor, currentLevelColor, targetLevelColor};
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i]) levels[i]->SetColor(colors[LevelDotState(level, static_cast<int>(i))]);
}

// The icon marks the off state, hence the negation; the sound handler needs none, because muted
// already means off.
void MainMenuScreen::HandleVibrationStateChange() {
    SetActive(turnedOffVibrationIcon, !VibrationManager::CanVibrate());
}

void MainMenuScreen::HandleSoundStateChange() {
    SetActive(turnedOffSoundIcon, AudioManager::IsMuted());
}

// The amounts are ignored: the check asks GameDataManager afresh, and a new balance is merely the
// occasion to do so.
void MainMenuScreen::GameCurrencyChange(float, float) {
    UpdateNotificationForShop();
}

void MainMenuScreen::UpdateNotificationForShop() {
    SetActive(notificationForShop, GameDataManager::CheckNotificationForShop());
}

// Reached from Awake and from the store's event, so the button appears whichever comes later, the
// menu or the store. It never hides the button; HandlePurchaseComplete does that after a purchase.
void MainMenuScreen::ShowNoAdsButtonIfSellable() {
    if (PurchaseManager::IsStoreInitialized() && !GameDataManager::IsNoAdsActivated())
        SetActive(noAdsButton, true);
}

void MainMenuScreen::HandlePurchaseComplete(const PurchaseCompleteEvent& event) {
    const auto* noAds = GameDataManager::ProductInfoNoAds();
    // The event covers other products too, so the id decides. Without product data for the no-ads
    // item nothing can match.
    if (!noAds || event.ProductId != noAds->ProductId()) return;
    GameDataManager::ActivateNoAds();
    SetActive(noAdsButton, false);
}

// Works once: it removes its own listener and clears the flag, so OnDestroy does not remove it a
// second time.
void MainMenuScreen::HandleStoreInitialized() {
    if (storeListenerRegistered) PubSubManager::UnregisterListener<StoreInitializedEvent>(StoreHandler(this));
    storeListenerRegistered = false;
    ShowNoAdsButtonIfSellable();
}

void MainMenuScreen::OnPlayButtonClick() {
    ButtonFeedback::Play();
    if (GameStateManager::CurrentState() != GameState::Menu) return;
    // The offers are asked for only where the scene has the panel to show them on: asking moves
    // the target level on.
    if (specialSkinPanel) {
        // The enemy skin is asked about first, and a yes returns before the rope skin is asked, so
        // the rope offer's target level is not moved on by the same press. With either offer the
        // level does not start here.
        if (GameDataManager::CheckLevelForSpecialEnemySkin())
            return ShowSpecialSkinPanel(Game::Preview::SpecialSkinType::EnemySkin);
        if (GameDataManager::CheckLevelForSpecialRopeSkin())
            return ShowSpecialSkinPanel(Game::Preview::SpecialSkinType::RopeSkin);
    }
    PlayGame();
}

// Uses specialSkinPanel without a test, so the caller must have checked it, as OnPlayButtonClick
// does. The rest of the menu makes way for the panel.
void MainMenuScreen::ShowSpecialSkinPanel(Game::Preview::SpecialSkinType type) {
    CloseSettings(true);
    SetActive(mainScreen, false);
    SetActive(moneyPanel, false);
    specialSkinPanel->gameObject().SetActive(true);
    specialSkinPanel->SetSpecialSkinType(type);
}

void MainMenuScreen::PlayGame() {
    // A second press in the same frame finds the state already `Game` and must not count a start.
    if (GameStateManager::CurrentState() != GameState::Menu) return;
    // Runs before the report is built, so the numbers sent are those read after this start.
    GameDataManager::StartLevel();
    // The location index counts from 0 and the reported name from 1: index 0 is sent as "level_1".
    MenuHooks::LevelStart({GameDataManager::CurrentLevel(),
                           "level_" + std::to_string(GameDataManager::CurrentLocationIndex() + 1),
                           GameDataManager::TotalNumberOfGames(), GameDataManager::GetLevelLoop(),
                           GameManager::IsBossFightLevel() ? "boss" : "normal"});
    ButtonFeedback::Play();
    // Comes last, so the report is sent while the state is still Menu; from here on the check at
    // the top turns further presses away.
    GameStateManager::SetCurrentState(GameState::Game);
}

void MainMenuScreen::OnShopButtonClick() {
    ButtonFeedback::Play();
    // Only an open drawer is closed, so the closing tweens do not run for nothing. Hiding the main
    // part is left to Update, which notices the shop.
    if (settingsIsActive) CloseSettings(true);
    SetActive(shopScreen, true);
}

void MainMenuScreen::Update() {
    // The shop covers the menu but keeps a window open on the scene for the hand model: the menu's
    // own parts make way while it is open and come back when it closes.
    const bool shopOpen = shopScreen && shopScreen->ActiveSelf();
    // Acts only when the shop opens or closes. Setting mainScreen every frame would undo
    // ShowSpecialSkinPanel, which hides it while the shop is shut.
    if (shopOpen == shopWasOpen) return;
    shopWasOpen = shopOpen;
    SetActive(mainScreen, !shopOpen);
}

void MainMenuScreen::OnSettingsButtonClick() {
    ButtonFeedback::Play();
    // The flag flips as soon as an animation starts, not when it ends, so a press halfway through
    // turns the drawer around.
    if (settingsIsActive) {
        CloseSettings(true);
    } else {
        OpenSettings();
    }
}

// The order matters: OpenSettings pairs each position with a delay. Entries may be null, so both
// users test them.
std::array<Engine::Button*, 3> MainMenuScreen::DrawerButtons() const {
    return {vibrationButton.Get(), soundButton.Get(), privacyPolicyButton.Get()};
}

void MainMenuScreen::OpenSettings() {
    if (settingsIcon) Engine::TransformTweens::LocalRotate(settingsIcon->transform(), {0, 0, -90}, 0.3f);
    if (settingsPanel) Engine::UiTweens::Size(*settingsPanel, {DrawerOpenWidth, DrawerHeight}, 0.3f);
    // The panel takes 0.3 seconds to widen, and the buttons wait until it is mostly open: the
    // first two are done at 0.3 seconds, the third at 0.35.
    constexpr float delays[] = {0.2f, 0.2f, 0.25f};
    const auto buttons = DrawerButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Engine::Button* button = buttons[i];
        if (!button) continue;
        // Stops a closing tween that is still running; its completion would switch off the button
        // being opened.
        Engine::TweenManager::Kill(button->transform());
        button->gameObject().SetActive(true);
        // Not pressable until fully grown; the completion below turns it on.
        button->SetInteractable(false);
        button->transform().SetLocalScale(Engine::Vector3::Zero());
        Engine::Ref<Engine::Button> ref = button;
        Engine::TransformTweens::Scale(button->transform(), 1.0f, 0.1f)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(delays[i])
            .OnComplete([ref] {
                if (ref) ref->SetInteractable(true);
            });
    }
    settingsIsActive = true;
}

void MainMenuScreen::CloseSettings(bool animate) {
    for (Engine::Button* button : DrawerButtons()) {
        if (!button) continue;
        // Stops an opening tween, including one still in its delay, whose completion would make
        // the button pressable in a closed drawer.
        Engine::TweenManager::Kill(button->transform());
        button->SetInteractable(false);
        // The scale is left alone here, which does no harm because OpenSettings starts from zero
        // anyway.
        if (!animate) {
            button->gameObject().SetActive(false);
            continue;
        }
        Engine::Ref<Engine::Button> ref = button;
        // The buttons shrink in 0.05 seconds against 0.4 for the panel, so they are gone before it
        // has folded. The object is switched off only after the shrink, or the tween would not be
        // seen.
        Engine::TransformTweens::Scale(button->transform(), 0.0f, 0.05f).OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    }
    // Not one of DrawerButtons, so it has no tween and goes off at once in both modes.
    if (restorePurchasesButton) {
        restorePurchasesButton->SetInteractable(false);
        restorePurchasesButton->gameObject().SetActive(false);
    }
    if (animate) {
        if (settingsIcon) Engine::TransformTweens::LocalRotate(settingsIcon->transform(), {0, 0, 0}, 0.4f);
        if (settingsPanel) Engine::UiTweens::Size(*settingsPanel, {0, DrawerHeight}, 0.4f);
    } else if (settingsPanel) {
        // Sets the width that the animated way would reach, with no tween.
        settingsPanel->SetSizeDelta({0, DrawerHeight});
    }
    settingsIsActive = false;
}

void MainMenuScreen::OnToggleVibrationButtonClick() {
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
    // After the flip: the haptic is felt only when vibration was just turned on.
    ButtonFeedback::Play();
}

// Leaves the icon alone: HandleSoundStateChange listens to the audio manager and redraws it. The
// feedback comes after the switch, as with vibration, so it plays under the new setting.
void MainMenuScreen::OnToggleSoundButtonClick() {
    if (AudioManager::IsMuted()) {
        AudioManager::UnMute();
    } else {
        AudioManager::Mute();
    }
    ButtonFeedback::Play();
}

void MainMenuScreen::OnPrivacyPolicyButtonClick() {
    Platform::WebBrowser::Open(privacyPolicyLink);
}

void MainMenuScreen::OnNoAdsButtonClick() {
    ButtonFeedback::Play();
    // Only starts the purchase; ads are turned off in HandlePurchaseComplete when the matching
    // event arrives. Without product data the press gives feedback and nothing more.
    if (const auto* noAds = GameDataManager::ProductInfoNoAds()) PurchaseManager::Purchase(*noAds);
}

void MainMenuScreen::OnRestorePurchasesButtonClick() {
    ButtonFeedback::Play();
    PurchaseManager::RestorePurchases();
}

}  // namespace Vantle::Scripts::UI

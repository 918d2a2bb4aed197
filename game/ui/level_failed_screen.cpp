/*
 * Settles a failed level as either a revive or a recorded loss. OnOpen starts a timed offer if a
 * rewarded video is available and no revive has been used; otherwise it calls RecordLoss at once.
 * The decline button, the timer and an unsuccessful video all go through OnNoThanksButtonClick,
 * while a successful one returns the game to play. The flags lossRecorded and isRevived keep these
 * outcomes apart: after a loss is recorded, a late press or video result neither revives nor pays
 * again.
 */
#include "game/ui/level_failed_screen.h"

#include "engine/math/color.h"
#include "engine/reflection/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_batch.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/level_reward.h"
#include "game/ui/money_animation.h"
#include "game/ui/number_format.h"
#include "game/ui/result_screen_hooks.h"
#include "game/ui/scene_reload.h"
#include "game/ui/screen_parts.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Managers::GameManager;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void LevelFailedScreen::Describe(Engine::TypeBuilder<LevelFailedScreen>& t) {
    t.Base<UIScreen>()
        .Field("moneyText", &LevelFailedScreen::moneyText)
        .Field("levelText", &LevelFailedScreen::levelText)
        .Field("target", &LevelFailedScreen::target)
        .Field("mainPanel", &LevelFailedScreen::mainPanel)
        .Field("revivePanel", &LevelFailedScreen::revivePanel)
        .Field("reviveActiveButton", &LevelFailedScreen::reviveActiveButton)
        .Field("reviveInactiveButton", &LevelFailedScreen::reviveInactiveButton)
        .Field("reviveBar", &LevelFailedScreen::reviveBar)
        .Field("avdIcon", &LevelFailedScreen::avdIcon)
        .Field("noThanksButton", &LevelFailedScreen::noThanksButton);
}

void LevelFailedScreen::OnOpen() {
    VibrationManager::Vibrate(HapticType::Failure);
    AudioManager::PlaySfx(GameDataManager::LevelFailAudio());
    // Set anew on each opening, because an offer that timed out leaves it false.
    canSoundOnContinueButton = true;
    if (levelText) levelText->SetText(NumberFormat::Level(GameDataManager::CurrentLevel()));
    // Cleared for each failure, unlike isRevived, which nothing in this class resets: a second
    // failure after a revive therefore skips the offer.
    lossRecorded = false;
    if (!AdvertisingManager::IsRewardedAdAvailable() || isRevived) {
        RecordLoss();
        return;
    }
    SetActive(mainPanel, false);
    SetActive(revivePanel, true);
    SetActive(reviveActiveButton, true);
    SetActive(reviveInactiveButton, false);
    SetActive(noThanksButton, false);
    if (reviveBar) reviveBar->SetFillAmount(1);
    offer = StartSequence(ReviveOffer());
}

// Three things run side by side: the wait for the decline button, the draining bar and the offer's
// own wait. Bar and wait share OfferDuration, so the bar is empty as the offer ends. If nobody
// stops the sequence first, it declines on the player's behalf.
Engine::Sequence LevelFailedScreen::ReviveOffer() {
    noThanksTimer = StartSequence(ShowNoThanksLater());
    if (reviveBar) reviveBarTween = Engine::UiTweens::Fill(*reviveBar, 0, OfferDuration);
    co_await Engine::WaitSeconds(OfferDuration);
    if (avdIcon) avdIcon->SetColor(Engine::Color{0.5f, 0.5f, 0.5f, 1});
    SetActive(reviveActiveButton, false);
    // Nobody pressed a button here, so the decline below must not play the click sound.
    canSoundOnContinueButton = false;
    offer = {};  // this sequence ends here; the decline must not stop it from inside
    OnNoThanksButtonClick();
}

Engine::Sequence LevelFailedScreen::ShowNoThanksLater() {
    // Waits in real time while the offer counts game time, so slowed game time does not delay the
    // way out.
    co_await Engine::WaitSecondsRealtime(NoThanksDelay);
    SetActive(noThanksButton, true);
}

// Ends the whole offer from outside. When ReviveOffer itself declines, it has already emptied its
// handle, which leaves only the decline timer and the bar tween to stop.
void LevelFailedScreen::StopOffer() {
    StopSequence(offer);
    StopSequence(noThanksTimer);
    offer = {};
    reviveBarTween.Kill();
}

void LevelFailedScreen::Update() {
    if (isRevived) return;
    const bool available = AdvertisingManager::IsRewardedAdAvailable();
    SetActive(reviveActiveButton, available);
    SetActive(reviveInactiveButton, !available);
}

void LevelFailedScreen::OnReviveButtonClick() {
    ButtonFeedback::Play();
    // A press that arrives after the loss is settled must not start a video.
    if (lossRecorded) return;
    DeactivateTouchManager::DeactivateTouch();
    // The offer is answered: its timer must not decline while the video plays.
    StopOffer();
    // The callback may come after the screen is gone; it then only gives touch back.
    Engine::Ref<LevelFailedScreen> self = this;
    AdvertisingManager::ShowRewardedAd(RevivePlacement, [self](bool success) {
        if (self) {
            self->Revive(success);
        } else {
            DeactivateTouchManager::ActivateTouch();
        }
    });
}

void LevelFailedScreen::Revive(bool success) {
    DeactivateTouchManager::ActivateTouch();
    // A loss already recorded and paid for is final.
    if (lossRecorded || isRevived) return;
    if (!success) {
        // The offer's timer was stopped when the video was asked for, so nothing else would bring
        // up the restart panel.
        OnNoThanksButtonClick();
        return;
    }
    GameDataManager::Revive();
    // Set before the state changes, so the revive already counts as used when other code reacts to
    // the switch.
    isRevived = true;
    GameStateManager::SetCurrentState(GameState::Game);  // the HUD replaces this screen
    GameManager::ReviveAction();
}

void LevelFailedScreen::OnNoThanksButtonClick() {
    // Several ways lead here; this check lets only the first one pay the reward.
    if (lossRecorded) return;
    ButtonFeedback::Haptic();
    if (canSoundOnContinueButton) AudioManager::PlaySfx(GameDataManager::ButtonAudio());
    StopOffer();
    RecordLoss();
}

void LevelFailedScreen::RecordLoss() {
    // Set first, so that anything reached from the steps below already finds the loss settled.
    lossRecorded = true;
    // Taken before anything is paid, as the start of the coin count: with 100 in hand and a reward
    // of 7 the balance becomes 107 and the coins run from 100 to 107.
    const float old = GameCurrencyManager::CurrencyAmount();
    const int reward = LevelReward::ForLoss();
    {
        // The cleared progress record and the money for the kills are one change of the save.
        SaveBatch batch;
        GameDataManager::LevelFailed();
        SetActive(mainPanel, true);
        SetActive(revivePanel, false);
        GameManager::SetIsFinish(true);
        ResultScreenHooks::LevelFinish(LevelFinishInfo::Collect("lose", LevelReward::LossProgress()));
        GameCurrencyManager::SetCurrencyAmount(old + static_cast<float>(reward));
    }
    if (moneyText) moneyText->SetText(NumberFormat::Plus(reward));
    // With a reward of 0 the label is still written, but no coins fly.
    if (reward >= 1 && target)
        MoneyAnimation::ShowMoneyAnimation(target->ScreenPosition(), static_cast<int>(old),
                                           static_cast<int>(GameCurrencyManager::CurrencyAmount()));
}

void LevelFailedScreen::OnRestartButtonClick() {
    // A revive was a video: no interstitial on top.
    SceneReload::LeaveResultScreen(leaving, isRevived, InterstitialPlacement);
}

}  // namespace Vantle::Scripts::UI

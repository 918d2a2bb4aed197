/*
 * Runs the winning end of a level. OnOpen reports the win, moves the player data on and pays the
 * reward, and only then chooses between the rate-us popup and the reward panel; both ways meet in
 * ShowMainPanel. Paying and showing are separate steps, with amountBeforeReward carrying the old
 * balance from one to the other. A watched video pays the same reward again, and
 * moneyBonusActivated then blocks further payments and is handed on when the player leaves.
 */
#include "game/ui/level_complete_screen.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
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
using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

namespace {
// Turns a time difference in seconds into days: 129600 seconds are 1.5 days.
constexpr double SecondsPerDay = 24 * 60 * 60;
}  // namespace

void LevelCompleteScreen::Describe(Engine::TypeBuilder<LevelCompleteScreen>& t) {
    t.Base<UIScreen>()
        .Field("moneyText", &LevelCompleteScreen::moneyText)
        .Field("levelText", &LevelCompleteScreen::levelText)
        .Field("rateUsPopup", &LevelCompleteScreen::rateUsPopup)
        .Field("mainPanel", &LevelCompleteScreen::mainPanel)
        .Field("target", &LevelCompleteScreen::target)
        .Field("getX2ActiveButton", &LevelCompleteScreen::getX2ActiveButton)
        .Field("getX2InactiveButton", &LevelCompleteScreen::getX2InactiveButton)
        .Field("levelCompleteIcon", &LevelCompleteScreen::levelCompleteIcon)
        .Field("levelBossCompleteIcon", &LevelCompleteScreen::levelBossCompleteIcon);
}

void LevelCompleteScreen::OnOpen() {
    VibrationManager::Vibrate(HapticType::Success);
    AudioManager::PlaySfx(GameDataManager::LevelCompleteAudio());
    GameManager::SetIsFinish(true);
    // Read before the player data moves on, so the report names the level just won.
    ResultScreenHooks::LevelFinish(LevelFinishInfo::Collect("win", 100));
    // Written before LevelComplete runs, so the label, like the report, shows the level just won.
    if (levelText) levelText->SetText(NumberFormat::Level(GameDataManager::CurrentLevel()));
    {
        // The next level and the money for this one are one change of the save: a crash keeps both
        // or neither. The panel shows the reward later, after the rate-us popup when there is one.
        SaveBatch batch;
        GameDataManager::LevelComplete();
        amountBeforeReward = PayReward();
    }
    // Both are hidden first, so whatever state the scene left them in, only the one chosen below
    // appears.
    SetActive(rateUsPopup, false);
    SetActive(mainPanel, false);
    if (ShouldShowRateUs()) {
        SetActive(rateUsPopup, true);  // the popup calls ShowMainPanel when it closes
        return;
    }
    ShowMainPanel();
}

// Called after LevelComplete, so the level tested here is the one coming next, not the one just
// won. Without a popup in the scene the answer is no, and OnOpen goes straight to the panel.
bool LevelCompleteScreen::ShouldShowRateUs() const {
    if (!rateUsPopup || !GameDataManager::CanShowRateUs() || GameDataManager::CurrentLevel() < 2)
        return false;
    // Counts elapsed time, not calendar days: 90000 seconds give about 1.04 and pass, 80000 give
    // about 0.93 and do not, even if midnight lies between.
    const double days =
        (Engine::Time::Now() - GameDataManager::LastTimeRateUsFiveStarsDate()) / SecondsPerDay;
    return days >= 1.0;
}

void LevelCompleteScreen::ShowMainPanel() {
    SetActive(rateUsPopup, false);
    SetActive(mainPanel, true);
    const bool boss = GameManager::IsBossFightLevel();
    SetActive(levelCompleteIcon, !boss);
    SetActive(levelBossCompleteIcon, boss);
    // The popup may close more than once; the coins fly once.
    if (rewardShown) return;
    rewardShown = true;
    ShowMoney(amountBeforeReward);
}

// Pays on each call and has no guard of its own, so callers must make sure they call it once per
// reward. With 100 in hand and a reward of 40 it stores 140 and returns 100, the starting point
// for the coin animation.
float LevelCompleteScreen::PayReward() {
    const float before = GameCurrencyManager::CurrencyAmount();
    GameCurrencyManager::SetCurrencyAmount(before + static_cast<float>(LevelReward::ForWin()));
    return before;
}

// Changes no balance. The end of the animation is read from the currency manager, so PayReward
// must have run before. A reward of 0 still writes the label but sends no coins.
void LevelCompleteScreen::ShowMoney(float before) {
    const int reward = LevelReward::ForWin();
    if (moneyText) moneyText->SetText(NumberFormat::Plus(reward));
    if (reward >= 1 && target)
        MoneyAnimation::ShowMoneyAnimation(target->ScreenPosition(), static_cast<int>(before),
                                           static_cast<int>(GameCurrencyManager::CurrencyAmount()));
}

// Availability can change while the screen is open, so it is polled. One of the two buttons shows
// until the bonus is paid; after that both stay hidden.
void LevelCompleteScreen::Update() {
    const bool available = AdvertisingManager::IsRewardedAdAvailable();
    SetActive(getX2ActiveButton, available && !moneyBonusActivated);
    SetActive(getX2InactiveButton, !available && !moneyBonusActivated);
}

void LevelCompleteScreen::OnGetX2ButtonClick() {
    ButtonFeedback::Play();
    DeactivateTouchManager::DeactivateTouch();
    // The video may outlast this screen, so the callback holds a reference it can test. Both
    // branches end in ActivateTouch, since touch would otherwise stay blocked.
    Engine::Ref<LevelCompleteScreen> self = this;
    AdvertisingManager::ShowRewardedAd(GetX2Placement, [self](bool success) {
        if (self) {
            self->GetMoneyBonus(success);
        } else {
            DeactivateTouchManager::ActivateTouch();
        }
    });
}

void LevelCompleteScreen::GetMoneyBonus(bool success) {
    // Comes before the early return, so a video broken off gives touch back too.
    DeactivateTouchManager::ActivateTouch();
    // The bonus is paid once, however many videos report back.
    if (!success || moneyBonusActivated) return;
    const int reward = LevelReward::ForWin();
    if (moneyText) {
        Engine::Ref<Engine::Text> label = moneyText;
        // The label swells to 1.1, and at the peak the doubled sum replaces the single one.
        // ShowMoney below writes the single reward straight away; for a reward of 40 the label
        // therefore turns to 80 only when the first 0.1 second tween completes.
        Engine::TransformTweens::Scale(moneyText->transform(), 1.1f, 0.1f).OnComplete([label, reward] {
            if (!label) return;
            Engine::TransformTweens::Scale(label->transform(), 1.0f, 0.1f).SetEase(Engine::Ease::InSine);
            label->SetText(NumberFormat::Plus(2 * reward));
        });
    }
    // The balance already holds the first reward: starting from 100 with a reward of 40, these
    // coins count from 140 to 180.
    ShowMoney(PayReward());
    moneyBonusActivated = true;
}

// moneyBonusActivated is set only once a bonus has been paid, so a video that was broken off does
// not count as one watched.
void LevelCompleteScreen::OnNextButtonClick() {
    // The doubled reward was a video: no interstitial on top.
    SceneReload::LeaveResultScreen(leaving, moneyBonusActivated, InterstitialPlacement);
}

}  // namespace Vantle::Scripts::UI

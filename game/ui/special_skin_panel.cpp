/*
 * Runs the special-skin offer of the main menu, from showing the claim to starting the level.
 * SetSpecialSkinType opens a showing and clears skinActivated; a free press reaches GetSkin
 * directly, a video press through GetSkinFromAdv. GetSkin activates the skin, starts the spin and
 * sets skinActivated, which blocks further claims and makes Update hide both video buttons. The
 * two ways out, no thanks and Next, both end in the menu's PlayGame. Meanwhile the preview calls
 * back into RotateArrow through a static delegate.
 */
#include "game/ui/special_skin_panel.h"

#include "base/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/preview/special_skin_preview.h"
#include "game/session/game_data_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/main_menu_screen.h"
#include "game/ui/screen_parts.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Preview::SpecialSkinPreview;
using Game::Preview::SpecialSkinType;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

void SpecialSkinPanel::Describe(Engine::TypeBuilder<SpecialSkinPanel>& t) {
    t.Field("mainMenuScreen", &SpecialSkinPanel::mainMenuScreen)
        .Field("noThanksButton", &SpecialSkinPanel::noThanksButton)
        .Field("nextButton", &SpecialSkinPanel::nextButton)
        .Field("arrow", &SpecialSkinPanel::arrow)
        .Field("newSkinPanelIcon", &SpecialSkinPanel::newSkinPanelIcon)
        .Field("newWeaponPanelIcon", &SpecialSkinPanel::newWeaponPanelIcon)
        .Field("activeAdvButton", &SpecialSkinPanel::activeAdvButton)
        .Field("inactiveAdvButton", &SpecialSkinPanel::inactiveAdvButton)
        .Field("advButtonParent", &SpecialSkinPanel::advButtonParent)
        .Field("buttonParent", &SpecialSkinPanel::buttonParent);
}

// Binds this instance to a static delegate, so a panel that wakes later takes the ticks over from
// an earlier one.
void SpecialSkinPanel::Awake() {
    SpecialSkinPreview::RotateArrowAction = Engine::Delegate<void()>(
        Engine::Delegate<void()>::HandlerType::Method(this, &SpecialSkinPanel::RotateArrow));
}

// The handler bound in Awake calls into this panel, so the preview's statics are reset when the
// panel goes.
void SpecialSkinPanel::OnDestroy() {
    SpecialSkinPreview::Reset();
}

void SpecialSkinPanel::SetSpecialSkinType(SpecialSkinType type) {
    specialSkinType = type;
    skinActivated = false;
    Game::Preview::PreviewSpecialSkinReward::InitializePreviewSpecialSkinsAction(type);
    SetActive(newSkinPanelIcon, type == SpecialSkinType::EnemySkin);
    SetActive(newWeaponPanelIcon, type == SpecialSkinType::RopeSkin);
    const int level = GameDataManager::CurrentLevel();
    // Target levels end in 5 or 7, so exactly one of the two claims shows.
    SetActive(advButtonParent, level > 10);
    SetActive(buttonParent, level < 10);
    SetActive(nextButton, false);
}

// Polls every frame because a video can become available while the offer is open. Before the claim
// exactly one of the two buttons is on; after it both are off.
void SpecialSkinPanel::Update() {
    const bool video = AdvertisingManager::IsRewardedAdAvailable();
    SetActive(activeAdvButton, !skinActivated && video);
    SetActive(inactiveAdvButton, !skinActivated && !video);
}

void SpecialSkinPanel::OnGetSkinButtonClick() {
    ButtonFeedback::Play();
    GetSkin();
}

void SpecialSkinPanel::OnGetAdvSkinButtonClick() {
    ButtonFeedback::Play();
    DeactivateTouchManager::DeactivateTouch();
    // The ad's answer comes later, when the panel may be gone, so the callback holds a Ref and
    // tests it.
    Engine::Ref<SpecialSkinPanel> self = this;
    AdvertisingManager::ShowRewardedAd(GetSkinPlacement, [self](bool success) {
        if (self) self->GetSkinFromAdv(success);
    });
}

void SpecialSkinPanel::GetSkinFromAdv(bool success) {
    // Touch comes back before the result is looked at, so a failed or cancelled video leaves the
    // panel usable and the claim open.
    DeactivateTouchManager::ActivateTouch();
    if (success) GetSkin();
}

void SpecialSkinPanel::GetSkin() {
    // The reward is claimed once per showing: a second claim (a late video, a double press) is ignored.
    if (skinActivated) return;
    switch (specialSkinType) {
        case SpecialSkinType::RopeSkin:
            GameDataManager::ActivateSpecialRopeSkin();
            break;
        case SpecialSkinType::EnemySkin:
            GameDataManager::ActivateSpecialEnemySkin();
            break;
        // An unknown type returns before the spin and before skinActivated is set, so the claim
        // stays on screen.
        default:
            Base::Log::Error("SpecialSkinPanel: Error? unknown special skin type " +
                             std::to_string(static_cast<int>(specialSkinType)));
            return;
    }
    Game::Preview::PreviewSpecialSkinReward::ShowUnlockSkinAnimationAction(SpinSeconds);
    // The delayed call captures the button rather than the panel, and SetActive skips it if it is
    // null by then.
    Engine::Ref<Engine::GameObject> next = nextButton;
    Engine::TweenManager::DelayedCall(
        SpinSeconds, [next] { SetActive(next, true); }, true);
    SetActive(advButtonParent, false);
    SetActive(buttonParent, false);
    SetActive(noThanksButton, false);
    skinActivated = true;
}

void SpecialSkinPanel::OnNoThanksSkinButtonClick() {
    if (mainMenuScreen) mainMenuScreen->PlayGame();
}

void SpecialSkinPanel::OnNextButtonClick() {
    ButtonFeedback::Play();
    if (mainMenuScreen) mainMenuScreen->PlayGame();
}

// Uses the panel's own arrow if set, otherwise the preview's scene arrow; with neither the tick is
// skipped. One tick swings to -20 degrees in 0.1 s and back to 0 in 0.2 s, 0.3 s in all.
void SpecialSkinPanel::RotateArrow() {
    Engine::GameObject* pointer = arrow ? arrow.Get() : Game::Preview::PreviewSpecialSkinReward::SceneArrow();
    if (!pointer) return;
    // A new tick starts from wherever the arrow is.
    Engine::TweenManager::Kill(pointer->transform());
    Engine::Ref<Engine::GameObject> ref = pointer;
    Engine::TransformTweens::Rotate(pointer->transform(), {0, 0, -20}, 0.1f)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([ref] {
            if (ref)
                Engine::TransformTweens::Rotate(ref->transform(), {0, 0, 0}, 0.2f)
                    .SetEase(Engine::Ease::OutCubic);
        });
}

}  // namespace Vantle::Scripts::UI

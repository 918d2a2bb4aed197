/*
 * Draws one skin tile of the shop and handles a press on it. The shop calls Initialize once to tie
 * the tile to a skin, then UpdateSkin whenever something changes. A press changes the current skin
 * or the epic selection and then calls back into the shop, which redraws the tiles. The shop's
 * randomizer drives the outline and the unlock flash directly.
 */
#include "game/ui/skin_preview.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/session/game_data_manager.h"
#include "game/ui/screen_parts.h"
#include "game/ui/shop_manager.h"

namespace Vantle::Scripts::UI {

using Game::Data::HandsRarityType;
using Game::Managers::GameDataManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void SkinPreview::Describe(Engine::TypeBuilder<SkinPreview>& t) {
    t.Field("locked", &SkinPreview::locked)
        .Field("adv", &SkinPreview::adv)
        .Field("lockedSkin", &SkinPreview::lockedSkin)
        .Field("selectIcon", &SkinPreview::selectIcon)
        .Field("deselectedIcon", &SkinPreview::deselectedIcon)
        .Field("backGroundImage", &SkinPreview::backGroundImage)
        .Field("skinImage", &SkinPreview::skinImage)
        .Field("outlineImage", &SkinPreview::outlineImage)
        .Field("vfxOpenSkin", &SkinPreview::vfxOpenSkin);
}

// The index must be valid for Hands(), as it is not checked here. The drawing comes last because
// it needs both the index and the skin stored above.
void SkinPreview::Initialize(int index, std::function<void()> updateShop) {
    skinIndex = index;
    hands = GameDataManager::Hands()[static_cast<std::size_t>(index)];
    updateShopAction = std::move(updateShop);
    UpdateSkin();
}

// Sets each part from the skin's current state, so it can be called at any time and undoes what an
// earlier state or a highlight left behind. Before Initialize it does nothing.
void SkinPreview::UpdateSkin() {
    if (!hands) return;
    if (Engine::Image* icon = skinImage.Get()) {
        icon->SetSprite(hands->skinIcon.Get());
        // Without a picture the icon is a swatch of the skin's own colour.
        if (!hands->skinIcon && !hands->materials.empty()) icon->SetColor(hands->materials.front().color);
    }
    // Off by default; only an opened epic skin that is the selected one turns it on again below.
    SetActive(outlineImage, false);
    const bool unlocked = hands->Unlocked();
    if (hands->handsRarityType != HandsRarityType::Epic) {
        SetActive(adv, false);
        SetActive(locked, !unlocked);
        SetActive(lockedSkin, !unlocked);
        if (skinImage) skinImage->gameObject().SetActive(unlocked);
    } else if (hands->Opened()) {
        // An opened epic skin shows its picture even before it is unlocked, with the adv part
        // marking that it still has to be unlocked.
        SetActive(outlineImage, ShopManager::CurrentSelectedOpenedEpicSkinIndex() == skinIndex);
        SetActive(locked, false);
        SetActive(adv, !unlocked);
        if (skinImage) skinImage->gameObject().SetActive(true);
        SetActive(lockedSkin, false);
    } else {
        SetActive(locked, true);
        SetActive(lockedSkin, true);
        SetActive(adv, false);
        if (skinImage) skinImage->gameObject().SetActive(false);
    }
    if (backGroundImage)
        backGroundImage->SetColor(GameDataManager::CurrentSkinIndex() == skinIndex ? selectIcon
                                                                                   : deselectedIcon);
}

void SkinPreview::OnSkinButtonClick() {
    VibrationManager::Vibrate(HapticType::LightImpact);
    AudioManager::PlaySfx(GameDataManager::SkinButtonAudio());
    // The feedback above plays for any press, but pressing the skin already in use changes nothing
    // and needs no refresh.
    if (!hands || GameDataManager::CurrentSkinIndex() == skinIndex) return;
    if (hands->Unlocked()) {
        GameDataManager::ChangeSkin(skinIndex);
    } else if (hands->handsRarityType == HandsRarityType::Epic && hands->Opened()) {
        ShopManager::SelectOpenedEpicSkin(skinIndex);
    } else {
        return;
    }
    // The whole shop is refreshed because the tile that was current or selected before has to lose
    // its mark too.
    if (updateShopAction) updateShopAction();
}

void SkinPreview::SetOutline(bool shown) {
    SetActive(outlineImage, shown);
}

void SkinPreview::PlayOpenSkinEffect() {
    Engine::GameObject* burst = vfxOpenSkin.Get();
    if (!burst) return;
    // A flash that grows and fades over the tile, restarted from the beginning on every unlock.
    Engine::TweenManager::Kill(burst->transform());
    burst->SetActive(true);
    burst->transform().SetLocalScale(Engine::Vector3::One());
    if (auto* image = burst->GetComponent<Engine::Image>()) {
        // The fade belongs to the image and the growth to the transform, so each needs its own
        // Kill; a leftover fade would dim the new flash too early.
        Engine::TweenManager::Kill(*image);
        image->SetAlpha(0.9f);
        Engine::UiTweens::Alpha(*image, 0, 0.5f);
    }
    Engine::Ref<Engine::GameObject> ref = burst;
    // Growth and fade both take 0.5 seconds, so the burst is already transparent when it is
    // switched off.
    Engine::TransformTweens::Scale(burst->transform(), 1.6f, 0.5f).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

}  // namespace Vantle::Scripts::UI

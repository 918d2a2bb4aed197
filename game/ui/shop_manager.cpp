/*
 * Runs the skin shop screen: it lays out the hand skins as tiles, switches between three rarity
 * tabs and opens locked skins for money or a rewarded video. Awake builds the tiles, OnEnable
 * resets the screen for a visit, and Update decides frame by frame which purchase buttons show.
 * The money and video routes for common and rare skins meet in OpenSkin, which draws and stores
 * the winner before Randomizer plays the highlight. Epic skins instead go through a static
 * selection that the tiles set and read. UpdateShop redraws the tiles after a change and also
 * stops a running highlight.
 */
#include "game/ui/shop_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_batch.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/preview/preview_skin_for_shop.h"
#include "game/session/debug_events.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/screen_parts.h"
#include "game/ui/skin_preview.h"

namespace Vantle::Scripts::UI {

using Game::Data::HandsRarityType;
using Game::Managers::GameDataHooks;
using Game::Managers::GameDataManager;
using Game::Preview::PreviewSkinForShop;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

namespace {

// Builds the handler from the object and the method in one place, so Awake and OnDestroy pass the
// same pair and the listener added by one is the one removed by the other.
auto UpdateShopHandler(ShopManager* self) {
    return Tolvar::Scripts::Systems::PubSubSystem::Action::HandlerType::Method(self,
                                                                               &ShopManager::UpdateShop);
}

// Gives the rarity label for the unlock events. The return after the switch covers a value outside
// the three enumerators, which is reported as common.
std::string RarityName(HandsRarityType rarity) {
    switch (rarity) {
        case HandsRarityType::Common:
            return "common";
        case HandsRarityType::Rare:
            return "rare";
        case HandsRarityType::Epic:
            return "epic";
    }
    return "common";
}

// The reported names count from one while skin indices count from zero, so index 0 becomes skin_1.
std::string SkinName(int skinIndex) {
    return "skin_" + std::to_string(skinIndex + 1);
}

// Shared by the buttons that open a skin, for money or for a video; the tab and return buttons go
// through ButtonFeedback instead.
void MediumFeedback() {
    VibrationManager::Vibrate(HapticType::MediumImpact);
    AudioManager::PlaySfx(GameDataManager::ButtonAudio());
}

}  // namespace

// Only the fields set up from outside are listed. The tile lists, the randomizer and the two flags
// are left out because the code fills them at run time.
void ShopManager::Describe(Engine::TypeBuilder<ShopManager>& t) {
    t.Field("tileTemplate", &ShopManager::tileTemplate)
        .Field("commonSkinsPanel", &ShopManager::commonSkinsPanel)
        .Field("rareSkinsPanel", &ShopManager::rareSkinsPanel)
        .Field("epicSkinsPanel", &ShopManager::epicSkinsPanel)
        .Field("rootForCommonSkins", &ShopManager::rootForCommonSkins)
        .Field("rootForRareSkins", &ShopManager::rootForRareSkins)
        .Field("rootForEpicSkins", &ShopManager::rootForEpicSkins)
        .Field("gridColumns", &ShopManager::gridColumns)
        .Field("gridCell", &ShopManager::gridCell)
        .Field("gridSpacing", &ShopManager::gridSpacing)
        .Field("activeTextColor", &ShopManager::activeTextColor)
        .Field("inactiveTextColor", &ShopManager::inactiveTextColor)
        .Field("activeButtonSprite", &ShopManager::activeButtonSprite)
        .Field("inactiveButtonsSprite", &ShopManager::inactiveButtonsSprite)
        .Field("commonText", &ShopManager::commonText)
        .Field("rareText", &ShopManager::rareText)
        .Field("epicText", &ShopManager::epicText)
        .Field("commonButtonImage", &ShopManager::commonButtonImage)
        .Field("rareButtonImage", &ShopManager::rareButtonImage)
        .Field("epicButtonImage", &ShopManager::epicButtonImage)
        .Field("commonSkinsPriceForActiveButtonText", &ShopManager::commonSkinsPriceForActiveButtonText)
        .Field("commonSkinsPriceForInactiveButtonText", &ShopManager::commonSkinsPriceForInactiveButtonText)
        .Field("rareSkinsPriceForActiveButtonText", &ShopManager::rareSkinsPriceForActiveButtonText)
        .Field("rareSkinsPriceForInactiveText", &ShopManager::rareSkinsPriceForInactiveText)
        .Field("openRandomCommonSkinActiveButton", &ShopManager::openRandomCommonSkinActiveButton)
        .Field("openRandomRareSkinActiveButton", &ShopManager::openRandomRareSkinActiveButton)
        .Field("openRandomCommonSkinInactiveButton", &ShopManager::openRandomCommonSkinInactiveButton)
        .Field("openRandomRareSkinInactiveButton", &ShopManager::openRandomRareSkinInactiveButton)
        .Field("openRandomCommonSkinForAdvButton", &ShopManager::openRandomCommonSkinForAdvButton)
        .Field("openRandomRareSkinForAdvButton", &ShopManager::openRandomRareSkinForAdvButton)
        .Field("unlockEpicSkinActiveButton", &ShopManager::unlockEpicSkinActiveButton)
        .Field("unlockEpicSkinInactiveButton", &ShopManager::unlockEpicSkinInactiveButton)
        .Field("watchText", &ShopManager::watchText);
}

void ShopManager::Awake() {
    PubSubManager::RegisterListener<Game::UnlockAllSkinsEvent>(UpdateShopHandler(this));
    // The selection is static and outlives a shop instance, so it is cleared before BuildTiles,
    // whose tiles already read it when they first draw their outline.
    currentSelectedOpenedEpicSkinIndex = -1;
    WritePrices();
    BuildTiles();
    SetActive(commonSkinsPanel, true);
    SetActive(rareSkinsPanel, false);
    SetActive(epicSkinsPanel, false);
    PreviewSkinForShop::UpdateSkinPreviewAction(GameDataManager::CurrentSkinIndex());
}

void ShopManager::OnDestroy() {
    PubSubManager::UnregisterListener<Game::UnlockAllSkinsEvent>(UpdateShopHandler(this));
}

void ShopManager::OnEnable() {
    // The per-frame rule shows the right purchase buttons again on the next frame.
    SetActive(openRandomCommonSkinActiveButton, false);
    SetActive(openRandomRareSkinActiveButton, false);
    SetActive(openRandomCommonSkinInactiveButton, false);
    SetActive(openRandomRareSkinInactiveButton, false);
    SetActive(openRandomCommonSkinForAdvButton, false);
    SetActive(openRandomRareSkinForAdvButton, false);
    SetActive(unlockEpicSkinActiveButton, false);
    SetActive(unlockEpicSkinInactiveButton, false);
    // Must come before the call to OnCommonSkinsButtonClick below, which reads the flag and then
    // sets it, so that just this first switch is silent and later presses are heard.
    canSoundOnCommonButton = false;
    GameDataManager::OpenShop();
    // Refreshes and ripples the tiles as well as showing the tab, so it relies on Awake having
    // built them.
    OnCommonSkinsButtonClick();
    PreviewSkinForShop::ShowSkinPreviewAction(true);
}

// Without a template no tile is made and the lists stay empty, which the refresh, the ripple and
// Tile all accept.
void ShopManager::BuildTiles() {
    if (!tileTemplate) return;
    const auto& hands = GameDataManager::Hands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const HandsRarityType rarity = hands[i]->handsRarityType;
        auto& list = rarity == HandsRarityType::Common ? commonSkins
                     : rarity == HandsRarityType::Rare ? rareSkins
                                                       : epicSkins;
        const auto& root = rarity == HandsRarityType::Common ? rootForCommonSkins
                           : rarity == HandsRarityType::Rare ? rootForRareSkins
                                                             : rootForEpicSkins;
        // A rarity without a root gets its tiles directly under the shop's own transform.
        Engine::GameObject* tile =
            Engine::Instantiate(*tileTemplate, root ? &root->transform() : &transform());
        tile->SetName("Skin " + std::to_string(i + 1));
        tile->SetActive(true);
        // The tiles of a page fill the grid row by row from its top left.
        if (auto* rect = tile->GetComponent<Engine::RectTransform>()) {
            // The tile has not joined its list yet, so the list's size is the tile's own
            // zero-based place on its page.
            const int k = static_cast<int>(list.size());
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetSizeDelta(gridCell);
            // With 3 columns, cells of 300 and gaps of 30, k = 4 gives column 1 of row 1 and the
            // position (330, -330). Y is negative because rows run down from the top anchor.
            // gridColumns is a divisor here and must not be zero.
            rect->SetAnchoredPosition({static_cast<float>(k % gridColumns) * (gridCell.x + gridSpacing.x),
                                       -static_cast<float>(k / gridColumns) * (gridCell.y + gridSpacing.y)});
        }
        tile->transform().SetLocalScale(Engine::Vector3::One());
        auto* preview = tile->GetComponent<SkinPreview>();
        if (!preview) continue;
        // The tile draws itself at once and keeps the callback, so a press on one tile can refresh
        // all the others.
        preview->Initialize(static_cast<int>(i), [this] { UpdateShop(); });
        list.emplace_back(preview);
        // Tile looks skins up in this list by skin index, so tiles must be added in the order of
        // Hands() with none left out.
        allSkins.emplace_back(preview);
    }
}

void ShopManager::WritePrices() {
    const std::string common = std::to_string(GameDataManager::GetPriceForCommonSkin());
    const std::string rare = std::to_string(GameDataManager::GetPriceForRareSkin());
    for (auto* label :
         {commonSkinsPriceForActiveButtonText.Get(), commonSkinsPriceForInactiveButtonText.Get()})
        if (label) label->SetText(common);
    for (auto* label : {rareSkinsPriceForActiveButtonText.Get(), rareSkinsPriceForInactiveText.Get()})
        if (label) label->SetText(rare);
}

// Both conditions are needed: when enough visits have been counted but no video is ready, the
// money buttons stay, so the player is not left without a way to open a skin.
bool ShopManager::VideoOffer() const {
    return GameDataManager::OpenShopCounter() >= GameDataManager::NeedOpenShopCountForAdv &&
           AdvertisingManager::IsRewardedAdAvailable();
}

// Works everything out afresh from the balance, the locked lists and the video state, so a
// purchase, a new balance or a video becoming ready needs no notification to change the buttons.
void ShopManager::Update() {
    const float money = GameCurrencyManager::CurrencyAmount();
    const auto commonPrice = static_cast<float>(GameDataManager::GetPriceForCommonSkin());
    const auto rarePrice = static_cast<float>(GameDataManager::GetPriceForRareSkin());
    const bool lockedCommon = !GameDataManager::LockedCommonSkins().empty();
    const bool lockedRare = !GameDataManager::LockedRareSkins().empty();
    const bool video = VideoOffer();
    const bool epicSelected = currentSelectedOpenedEpicSkinIndex != -1;
    // The epic unlock depends just on a video being ready, not on the visit count that VideoOffer
    // also asks for.
    const bool videoReady = AdvertisingManager::IsRewardedAdAvailable();
    // For each of the two rarities at most one of three buttons shows: buy, too expensive, or
    // video. At a price of 500, a balance of 500 shows the buy button and 499 the inactive one; a
    // due video hides both. With no locked skin left, none of the three shows.
    SetActive(openRandomCommonSkinActiveButton, money >= commonPrice && lockedCommon && !video);
    SetActive(openRandomRareSkinActiveButton, money >= rarePrice && lockedRare && !video);
    SetActive(openRandomCommonSkinInactiveButton, money < commonPrice && lockedCommon && !video);
    SetActive(openRandomRareSkinInactiveButton, money < rarePrice && lockedRare && !video);
    SetActive(openRandomCommonSkinForAdvButton, lockedCommon && video);
    SetActive(openRandomRareSkinForAdvButton, lockedRare && video);
    SetActive(unlockEpicSkinActiveButton, epicSelected && videoReady);
    SetActive(unlockEpicSkinInactiveButton, epicSelected && !videoReady);
    // The hint shows while there are opened epic skins still to unlock and none is selected;
    // selecting one replaces it with an unlock button.
    SetActive(watchText, !epicSelected && !GameDataManager::OpenedAndLockedEpicSkins().empty());
    // Randomizer clears the flag and UpdateShop sets it again, which keeps a second opening from
    // being started while the highlight runs.
    for (auto* button : {openRandomCommonSkinActiveButton.Get(), openRandomRareSkinActiveButton.Get(),
                         openRandomCommonSkinForAdvButton.Get(), openRandomRareSkinForAdvButton.Get()})
        if (button) button->SetInteractable(canClickOnOpenButton);
    // Prices can change while the shop is open, so the labels are rewritten here and not just in
    // Awake.
    WritePrices();
}

void ShopManager::OnCommonSkinsButtonClick() {
    ButtonFeedback::Haptic();
    // The automatic switch to this tab when the shop opens is felt but not heard.
    if (canSoundOnCommonButton) AudioManager::PlaySfx(GameDataManager::ButtonAudio());
    canSoundOnCommonButton = true;
    UpdateShop();
    ShowTab(HandsRarityType::Common);
}

void ShopManager::OnRareSkinsButtonClick() {
    ButtonFeedback::Play();
    UpdateShop();
    ShowTab(HandsRarityType::Rare);
}

void ShopManager::OnEpicSkinsButtonClick() {
    ButtonFeedback::Play();
    // Cleared before the refresh, so that the tiles are redrawn without the old selection's
    // outline.
    currentSelectedOpenedEpicSkinIndex = -1;
    UpdateShop();
    ShowTab(HandsRarityType::Epic);
}

// Shows one page, colours the three tab buttons to match and ripples the tiles of the page now
// visible.
void ShopManager::ShowTab(HandsRarityType rarity) {
    SetActive(commonSkinsPanel, rarity == HandsRarityType::Common);
    SetActive(rareSkinsPanel, rarity == HandsRarityType::Rare);
    SetActive(epicSkinsPanel, rarity == HandsRarityType::Epic);
    const std::pair<Engine::Text*, Engine::Image*> tabs[] = {{commonText.Get(), commonButtonImage.Get()},
                                                             {rareText.Get(), rareButtonImage.Get()},
                                                             {epicText.Get(), epicButtonImage.Get()}};
    for (int i = 0; i < 3; ++i) {
        // The rarity's number is used as a position in the array above, so the array must keep the
        // order of the enumerators' values: common 0, rare 1, epic 2.
        const bool active = i == static_cast<int>(rarity);
        if (tabs[i].first) tabs[i].first->SetColor(active ? activeTextColor : inactiveTextColor);
        if (tabs[i].second) tabs[i].second->SetColor(active ? activeButtonSprite : inactiveButtonsSprite);
    }
    RippleTiles(rarity == HandsRarityType::Common ? commonSkins
                : rarity == HandsRarityType::Rare ? rareSkins
                                                  : epicSkins);
}

// Sends a wave over the page: each tile grows to 1.1 and shrinks back, starting 0.05 seconds after
// the one before. The tile with k = 3 starts at 0.15 seconds, peaks at 0.25 and is at rest at
// 0.35.
void ShopManager::RippleTiles(const std::vector<Engine::Ref<SkinPreview>>& tiles) {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        SkinPreview* tile = tiles[k].Get();
        if (!tile) continue;
        Engine::Transform& t = tile->transform();
        // A quick change of tabs can catch a tile in mid-ripple. Its old tween is dropped and its
        // scale set back to one, so that two tweens do not pull at the same scale.
        Engine::TweenManager::Kill(t);
        t.SetLocalScale(Engine::Vector3::One());
        // The second half starts later from a callback, when the tile may be gone, so the callback
        // holds a Ref and tests it.
        Engine::Ref<SkinPreview> ref = tile;
        Engine::TransformTweens::Scale(t, 1.1f, 0.1f)
            .SetDelay(0.05f * static_cast<float>(k))
            .OnComplete([ref] {
                if (ref) Engine::TransformTweens::Scale(ref->transform(), 1.0f, 0.1f);
            });
    }
}

// The common refresh after a tab change, a tile press, an unlock or the unlock-all event. Calling
// it in the middle of a highlight ends the highlight.
void ShopManager::UpdateShop() {
    canClickOnOpenButton = true;
    // Stopped before the tiles are redrawn: a highlight cut short leaves one tile outlined, and
    // UpdateSkin takes that outline away.
    if (randomizer.IsRunning()) randomizer.Stop();
    for (const auto* list : {&commonSkins, &rareSkins, &epicSkins})
        for (const auto& tile : *list)
            if (tile) tile->UpdateSkin();
    PreviewSkinForShop::UpdateSkinPreviewAction(GameDataManager::CurrentSkinIndex());
}

// Just stores the choice. The caller has to refresh the tiles for the outline to follow, while
// Update picks up the unlock button on its own.
void ShopManager::SelectOpenedEpicSkin(int skinIndex) {
    currentSelectedOpenedEpicSkinIndex = currentSelectedOpenedEpicSkinIndex == skinIndex ? -1 : skinIndex;
}

// An index outside the list, such as the -1 of no selection, gives null, so callers test the
// result before using it.
SkinPreview* ShopManager::Tile(int skinIndex) const {
    if (skinIndex < 0 || static_cast<std::size_t>(skinIndex) >= allSkins.size()) return nullptr;
    return allSkins[static_cast<std::size_t>(skinIndex)].Get();
}

double ShopManager::RandomizerSeconds(int count) {
    return 0.1 * count + 0.025 * count * (count - 1);
}

void ShopManager::OnOpenRandomCommonSkinButtonClick() {
    MediumFeedback();
    OpenSkin(GameDataManager::GetPriceForCommonSkin(), HandsRarityType::Common);
}

void ShopManager::OnOpenRandomRareSkinButtonClick() {
    MediumFeedback();
    OpenSkin(GameDataManager::GetPriceForRareSkin(), HandsRarityType::Rare);
}

// Common end of the money and video routes; a price of 0 means the skin was won by video. The
// balance is not compared with the price here, so the caller must offer a purchase only when the
// money covers it, as Update does.
void ShopManager::OpenSkin(int price, HandsRarityType rarity) {
    UpdateShop();
    std::vector<int> remaining = rarity == HandsRarityType::Common ? GameDataManager::LockedCommonSkins()
                                                                   : GameDataManager::LockedRareSkins();
    // A buy button is shown only while a locked skin of its rarity remains; a press that comes
    // anyway (a stale frame, a script) has nothing to open and takes no money.
    if (remaining.empty()) return;
    std::vector<int> sequence;
    while (!remaining.empty()) {
        // Moves the locked skins into random order one draw at a time. From 2, 5, 9 the draws 1,
        // 1, 0 give the sequence 5, 9, 2, so the highlight visits 5, then 9, and stops on 2, the
        // skin won. The upper bound has to be exclusive for the index to stay valid.
        const int at = Engine::Random::Range(0, static_cast<int>(remaining.size()));
        sequence.push_back(remaining[static_cast<std::size_t>(at)]);
        remaining.erase(remaining.begin() + at);
    }
    const int won = sequence.back();
    GameDataHooks::SkinUnlockEvent(
        {price != 0 ? "random_currency" : "random_ads", RarityName(rarity), "gloves", SkinName(won)});
    // The purchase is complete before the highlight starts: stopping it never loses the skin. The
    // skin and its price are one change of the save: a crash keeps both or neither.
    {
        SaveBatch batch;
        GameDataManager::UnlockSkin(won);
        GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() -
                                               static_cast<float>(price));
    }
    if (randomizer.IsRunning()) randomizer.Stop();
    randomizer = StartSequence(Randomizer(std::move(sequence)));
}

// Plays the highlight over the sequence and ends on its last entry, so the sequence must not be
// empty; OpenSkin sees to that. It is taken by value because the coroutine still reads it after
// its caller has returned.
Engine::Sequence ShopManager::Randomizer(std::vector<int> sequence) {
    DeactivateTouchManager::DeactivateTouch();
    canClickOnOpenButton = false;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        // Each wait is 0.05 seconds longer than the last, so the highlight slows down towards the
        // winner.
        co_await Engine::WaitSeconds(0.1 + 0.05 * static_cast<double>(k));
        if (k > 0)
            if (SkinPreview* previous = Tile(sequence[k - 1])) previous->SetOutline(false);
        VibrationManager::Vibrate(HapticType::LightImpact);
        AudioManager::PlaySfx(GameDataManager::RandomizerAudio());
        if (SkinPreview* tile = Tile(sequence[k])) tile->SetOutline(true);
    }
    VibrationManager::Vibrate(HapticType::MediumImpact);
    AudioManager::PlaySfx(GameDataManager::OpenSkinAudio());
    if (SkinPreview* wonTile = Tile(sequence.back())) {
        Engine::Transform& t = wonTile->transform();
        const Engine::Vector3 scale = t.LocalScale();
        // The tween runs on after this coroutine ends, so its callback keeps a Ref to the tile
        // rather than the bare pointer.
        Engine::Ref<SkinPreview> ref = wonTile;
        Engine::TransformTweens::Scale(t, scale * 1.1f, 0.1f).OnComplete([ref, scale] {
            if (ref) Engine::TransformTweens::Scale(ref->transform(), scale, 0.1f);
        });
        wonTile->PlayOpenSkinEffect();
    }
    DeactivateTouchManager::ActivateTouch();
    // Here the tiles pick up the unlock made in OpenSkin, the winner's outline goes and the
    // buttons respond again. It comes last because UpdateShop stops a running randomizer, and
    // touch has to be back on by then.
    UpdateShop();
}

void ShopManager::OnOpenRandomCommonSkinForAdvButtonClick() {
    OpenRandomSkinForAdv(HandsRarityType::Common, OpenCommonSkinPlacement);
}

void ShopManager::OnOpenRandomRareSkinForAdvButtonClick() {
    OpenRandomSkinForAdv(HandsRarityType::Rare, OpenRareSkinPlacement);
}

// Touch stays blocked while the video runs. A failed video gives it back and changes nothing else;
// a successful one goes on to the opening one frame later.
void ShopManager::OpenRandomSkinForAdv(HandsRarityType rarity, const char* placement) {
    MediumFeedback();
    DeactivateTouchManager::DeactivateTouch();
    // The result arrives after this method has returned and the shop may have been destroyed
    // meanwhile, so the callback checks a Ref instead of using a bare this.
    Engine::Ref<ShopManager> self = this;
    AdvertisingManager::ShowRewardedAd(placement, [self, rarity](bool success) {
        if (!self) return;
        if (!success) return DeactivateTouchManager::ActivateTouch();
        self->StartSequence(self->AfterOneFrame([self, rarity] {
            // Given back before OpenSkin, because Randomizer blocks touch again for its own run;
            // in the opposite order this call could lift that block during the highlight.
            DeactivateTouchManager::ActivateTouch();
            // Ends the video offer, so the money buttons return until enough visits have been
            // counted again.
            GameDataManager::ResetOpenShopCounter();
            self->OpenSkin(0, rarity);
        }));
    });
}

void ShopManager::OnUnlockEpicSkinButtonClick() {
    MediumFeedback();
    DeactivateTouchManager::DeactivateTouch();
    Engine::Ref<ShopManager> self = this;
    AdvertisingManager::ShowRewardedAd(OpenEpicSkinPlacement, [self](bool success) {
        if (!self) return;
        if (!success) return DeactivateTouchManager::ActivateTouch();
        self->StartSequence(self->AfterOneFrame([self] { self->UnlockSelectedEpicSkin(); }));
    });
}

void ShopManager::UnlockSelectedEpicSkin() {
    // Done first, so that the early return below also leaves touch switched on.
    DeactivateTouchManager::ActivateTouch();
    // Read now and not when the button was pressed, so it is the selection as it stands after the
    // video that counts.
    const int index = currentSelectedOpenedEpicSkinIndex;
    const auto& hands = GameDataManager::Hands();
    // The selection may have gone while the video ran (a refresh of the epic tab): nothing to unlock.
    if (index < 0 || static_cast<std::size_t>(index) >= hands.size() || hands[index]->Unlocked()) return;
    GameDataHooks::SkinUnlockEvent({"specific_ads",
                                    RarityName(hands[static_cast<std::size_t>(index)]->handsRarityType),
                                    "gloves", SkinName(index)});
    AudioManager::PlaySfx(GameDataManager::OpenSkinAudio());
    if (SkinPreview* tile = Tile(index)) tile->PlayOpenSkinEffect();
    GameDataManager::UnlockSkin(index);
    // Cleared after the unlock but before the refresh, so that the tile is redrawn as unlocked and
    // without its selection outline.
    currentSelectedOpenedEpicSkinIndex = -1;
    UpdateShop();
}

// The action is taken by value, so the coroutine owns it across the wait, when the caller's lambda
// no longer exists.
Engine::Sequence ShopManager::AfterOneFrame(std::function<void()> action) {
    co_await Engine::NextFrame();
    action();
}

void ShopManager::OnReturnButtonClick() {
    ButtonFeedback::Play();
    // If enough visits were counted but no video was ready, the count is kept and the next visit
    // can still make the offer.
    if (VideoOffer()) GameDataManager::ResetOpenShopCounter();
    gameObject().SetActive(false);
    PreviewSkinForShop::ShowSkinPreviewAction(false);
}

}  // namespace Vantle::Scripts::UI

/*
 * Shows progress during play: a bar fed by kill counts, a boss marker and a boss health panel fed
 * through two inherited hooks. Awake sets the starting look and subscribes; from then on the
 * screen acts only when one of its handlers is called, and the handlers mostly start tweens. The
 * enemy count must be known before Awake, because the marker is placed once, from that count.
 * OnDestroy removes the same handlers.
 */
#include "game/ui/hud_screen.h"

#include <string>

#include "engine/math/color.h"
#include "engine/reflection/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Managers::GameManager;

namespace {
// Awake and OnDestroy both build their handlers through these helpers, so each removal names the
// same object and method as the subscription.
auto BarHandler(HudScreen* self) {
    return GameManager::Action::HandlerType::Method(self, &HudScreen::UpdateBar);
}
auto ActivateHandler(HudScreen* self) {
    return Engine::Delegate<void(bool)>::HandlerType::Method(self, &HudScreen::ActivateHpPanel);
}
auto UpdateHandler(HudScreen* self) {
    return Engine::Delegate<void(float)>::HandlerType::Method(self, &HudScreen::UpdateHpPanel);
}
}  // namespace

void HudScreen::Describe(Engine::TypeBuilder<HudScreen>& t) {
    t.Base<UIScreen>()
        .Field("bar", &HudScreen::bar)
        .Field("currentLevelText", &HudScreen::currentLevelText)
        .Field("nextLevelText", &HudScreen::nextLevelText)
        .Field("healthPointPanel", &HudScreen::healthPointPanel)
        .Field("bgForHPpBar", &HudScreen::bgForHPpBar)
        .Field("linesHPpBar", &HudScreen::linesHPpBar)
        .Field("hpBar", &HudScreen::hpBar)
        .Field("bossIcon", &HudScreen::bossIcon);
}

void HudScreen::Awake() {
    PlaceBossIcon();
    if (bar) bar->SetFillAmount(0);
    WriteLevelNumbers();
    if (healthPointPanel) healthPointPanel->SetActive(false);
    // Added with += so that other listeners of this action stay, whereas the two hooks below are
    // assigned and drop whatever they held.
    GameManager::UpdateBar += BarHandler(this);
    // The previous scene's HUD is gone; the hooks now lead here alone.
    ActivateHpPanelAction = Engine::Delegate<void(bool)>(ActivateHandler(this));
    UpdateHpPanelAction = Engine::Delegate<void(float)>(UpdateHandler(this));
}

void HudScreen::OnDestroy() {
    GameManager::UpdateBar -= BarHandler(this);
    // A boss or a walk that outlives this HUD must not call into it.
    ActivateHpPanelAction -= ActivateHandler(this);
    // A hook left empty gets a do-nothing target, so a later call still has something to run. If
    // another handler is still in the hook it is not empty and stays.
    if (ActivateHpPanelAction.Empty()) ActivateHpPanelAction = Engine::Delegate<void(bool)>::DoNothing();
    UpdateHpPanelAction -= UpdateHandler(this);
    if (UpdateHpPanelAction.Empty()) UpdateHpPanelAction = Engine::Delegate<void(float)>::DoNothing();
}

void HudScreen::PlaceBossIcon() {
    if (!bossIcon) return;
    if (!GameManager::IsBossFightLevel()) {
        bossIcon->gameObject().SetActive(false);
        return;
    }
    bossIcon->gameObject().SetActive(true);
    // The marker stands where the bar will be when every enemy but the boss is dead.
    const int count = GameManager::EnemiesCount();
    // Five enemies give 4/5 = 0.8, and with a bar 300 wide x is 240 - 150 = 90. Seven give 6/7,
    // about 0.857, which is over BossIconFarShare, so x is the fixed 160.
    const float r = count > 0 ? static_cast<float>(count - 1) / static_cast<float>(count) : 0;
    const float width = bar && bar->rectTransform() ? bar->rectTransform()->Rect().width : 0;
    // Subtracting half the width turns a distance from the bar's left end into one from its
    // middle.
    const float x = r > BossIconFarShare ? BossIconFarX : r * width - 0.5f * width;
    bossIcon->SetAnchoredPosition({x, bossIcon->AnchoredPosition().y});
}

void HudScreen::WriteLevelNumbers() {
    const int level = GameDataManager::CurrentLevel();
    // Level 99 is the first to pass the test, because the next-level label then already reads 100.
    for (Engine::Text* label : {currentLevelText.Get(), nextLevelText.Get()})
        if (label && level > AutoSizeAfterLevel) label->SetAutoSize(true);
    if (currentLevelText) currentLevelText->SetText(std::to_string(level));
    if (nextLevelText) nextLevelText->SetText(std::to_string(level + 1));
}

void HudScreen::UpdateBar() {
    if (!bar) return;
    const int count = GameManager::EnemiesCount();
    // A level without enemies has nothing to fill towards.
    if (count <= 0) return;
    // The cast keeps the fraction: 4 enemies and 1 boss dead out of 10 give 0.5, where integer
    // division would give 0 until the last kill.
    const float share = static_cast<float>(GameManager::EnemiesDead() + GameManager::BossesDead()) /
                        static_cast<float>(count);
    Engine::UiTweens::Fill(*bar, share, BarDuration);
}

void HudScreen::ActivateHpPanel(bool isActive) {
    if (healthPointPanel) healthPointPanel->SetActive(isActive);
    for (Engine::Image* image : {bgForHPpBar.Get(), linesHPpBar.Get(), hpBar.Get()}) {
        if (!image) continue;
        // Faded in from clear white: the pictures carry the panel's colours.
        image->SetColor({1, 1, 1, 0});
        Engine::UiTweens::Alpha(*image, 1, HpDuration).SetEase(Engine::Ease::InOutSine);
    }
    if (hpBar) hpBar->SetFillAmount(1);
}

// The images are captured as references and tested again on completion, since they may be gone by
// the time the tween ends. Only a health of exactly 0 starts the fade; 0.01 leaves the panel
// visible.
void HudScreen::UpdateHpPanel(float healthPercent) {
    if (!hpBar) return;
    Engine::Ref<Engine::Image> images[] = {bgForHPpBar, linesHPpBar, hpBar};
    Engine::UiTweens::Fill(*hpBar, healthPercent, HpDuration)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([healthPercent, bg = images[0], lines = images[1], fill = images[2]] {
            // The boss is dead: the emptied panel fades away (the panel object itself stays).
            if (healthPercent != 0) return;
            for (const auto& image : {bg, lines, fill})
                if (image) Engine::UiTweens::Alpha(*image, 0, HpDuration).SetEase(Engine::Ease::InOutSine);
        });
}

}  // namespace Vantle::Scripts::UI

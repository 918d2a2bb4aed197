#pragma once
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "framework/ui/ui_screen.h"
#include "game/session/hud_hooks.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Image;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// The screen of play: the current and next level numbers at the ends of a progress bar that
/// fills as enemies die, a boss marker on boss levels, and the boss's health panel.
///
/// The HUD object starts inactive, so that it is created when the state first turns `Game`, after
/// the level session has counted the level's enemies.
class HudScreen final : public Tolvar::Scripts::UI::UIScreen, public HudHooks {
    VANTLE_COMPONENT(HudScreen)
public:
    /// Beyond this share of the enemies the boss marker stands at `BossIconFarX`.
    static constexpr float BossIconFarShare = 0.85f;
    /// The marker's x when the boss is the last of many enemies.
    static constexpr float BossIconFarX = 160;
    /// Levels above this get auto-sized labels (three digits need room).
    static constexpr int AutoSizeAfterLevel = 98;
    /// Seconds the progress bar takes to reach a new value.
    static constexpr float BarDuration = 0.5f;
    /// Seconds of each animation of the boss health panel.
    static constexpr float HpDuration = 0.3f;

    /// Moves the progress bar to the share of enemies killed; listens to `GameManager::UpdateBar`.
    void UpdateBar();
    /// Shows (true) or hides the boss health panel, fading its bar in full.
    void ActivateHpPanel(bool isActive);
    /// Moves the boss health bar to `healthPercent` (0..1); at 0 the panel fades out afterwards.
    void UpdateHpPanel(float healthPercent);

    static void Describe(Engine::TypeBuilder<HudScreen>& t);

protected:
    /// Places the boss marker, empties the bar, writes the level numbers and takes the hooks.
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceBossIcon();
    void WriteLevelNumbers();

    Engine::Ref<Engine::Image> bar;
    Engine::Ref<Engine::Text> currentLevelText;
    Engine::Ref<Engine::Text> nextLevelText;
    Engine::Ref<Engine::GameObject> healthPointPanel;
    Engine::Ref<Engine::Image> bgForHPpBar;
    Engine::Ref<Engine::Image> linesHPpBar;
    Engine::Ref<Engine::Image> hpBar;
    Engine::Ref<Engine::RectTransform> bossIcon;
};

}  // namespace Vantle::Scripts::UI

#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_screen.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// The screen of the `LevelComplete` state: records the win, pays the level reward with a coin
/// flight, offers to double it for a rewarded video, and leads to the next level by reloading the
/// game scene (through an interstitial unless the player has just watched a video).
class LevelCompleteScreen final : public Tolvar::Scripts::UI::UIScreen {
    VANTLE_COMPONENT(LevelCompleteScreen)
public:
    /// Placement of the double-reward video.
    static constexpr const char* GetX2Placement = "get_x2_money";
    /// Placement of the interstitial on the way to the next level.
    static constexpr const char* InterstitialPlacement = "level_complete";

    /// Next: on to the next level.
    void OnNextButtonClick();
    /// The double-reward button: asks for a rewarded video.
    void OnGetX2ButtonClick();
    /// Shows the reward panel and the reward paid; also called by the rate-us popup when it closes.
    void ShowMainPanel();
    /// The rewarded video closed: pays the reward a second time when it was watched to the end.
    void GetMoneyBonus(bool success);
    /// The double reward has been paid.
    bool MoneyBonusActivated() const { return moneyBonusActivated; }

    static void Describe(Engine::TypeBuilder<LevelCompleteScreen>& t);

protected:
    /// Records the win, pays its reward, and opens the rate-us popup or the reward panel.
    void OnOpen() override;
    /// Picks the look of the double-reward button.
    void Update() override;

private:
    bool ShouldShowRateUs() const;
    /// Pays the level's reward; returns the amount before it.
    float PayReward();
    /// Shows the reward and the coins flying from `before` to the amount now.
    void ShowMoney(float before);

    Engine::Ref<Engine::Text> moneyText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> rateUsPopup;
    Engine::Ref<Engine::GameObject> mainPanel;
    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Engine::GameObject> getX2ActiveButton;
    Engine::Ref<Engine::GameObject> getX2InactiveButton;
    Engine::Ref<Engine::GameObject> levelCompleteIcon;
    Engine::Ref<Engine::GameObject> levelBossCompleteIcon;
    bool moneyBonusActivated = false;
    float amountBeforeReward = 0;
    bool rewardShown = false;
    bool leaving = false;
};

}  // namespace Vantle::Scripts::UI

#pragma once
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween_handle.h"
#include "framework/ui/ui_screen.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
class Image;
class RectTransform;
class Text;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::UI {

/// The screen of the `LevelFailed` state. It first offers one revive per level for a rewarded
/// video, with a timer bar that runs out in three seconds; declining, the timer or a video not
/// watched to the end record the loss, pay a consolation reward for the kills and show the restart
/// panel. Restart replays the level in a reloaded scene.
class LevelFailedScreen final : public Tolvar::Scripts::UI::UIScreen {
    VANTLE_COMPONENT(LevelFailedScreen)
public:
    /// Placement of the revive video.
    static constexpr const char* RevivePlacement = "revive";
    /// Placement of the interstitial on restart.
    static constexpr const char* InterstitialPlacement = "level_failed";
    /// Real seconds before the decline button appears.
    static constexpr float NoThanksDelay = 1;
    /// Seconds of game time the offer stays open.
    static constexpr float OfferDuration = 3;

    /// The revive button: asks for a rewarded video.
    void OnReviveButtonClick();
    /// The decline button (also the timer's and the failed video's way out): records the loss.
    void OnNoThanksButtonClick();
    /// Restart: replays the level.
    void OnRestartButtonClick();
    /// The rewarded video closed: revives when it was watched to the end, otherwise declines.
    void Revive(bool success);

    /// The player has revived in this level.
    bool IsRevived() const { return isRevived; }
    /// The revive offer is open (its timer runs).
    bool IsOfferRunning() const { return offer.IsRunning(); }
    /// The loss of this failure has been recorded.
    bool IsLossRecorded() const { return lossRecorded; }

    static void Describe(Engine::TypeBuilder<LevelFailedScreen>& t);

protected:
    /// Offers the revive, or records the loss at once.
    void OnOpen() override;
    /// Picks the look of the revive button.
    void Update() override;

private:
    Engine::Sequence ReviveOffer();
    Engine::Sequence ShowNoThanksLater();
    void StopOffer();
    void RecordLoss();

    Engine::Ref<Engine::Text> moneyText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Engine::GameObject> mainPanel;
    Engine::Ref<Engine::GameObject> revivePanel;
    Engine::Ref<Engine::GameObject> reviveActiveButton;
    Engine::Ref<Engine::GameObject> reviveInactiveButton;
    Engine::Ref<Engine::Image> reviveBar;
    Engine::Ref<Engine::Image> avdIcon;
    Engine::Ref<Engine::GameObject> noThanksButton;

    Engine::SequenceHandle offer;
    Engine::SequenceHandle noThanksTimer;
    Engine::TweenHandle reviveBarTween;
    bool isRevived = false;
    bool canSoundOnContinueButton = true;
    bool lossRecorded = false;
    bool leaving = false;
};

}  // namespace Vantle::Scripts::UI

/*
 * Runs the popup that asks for a star rating, from opening to closing. Enabling it resets the
 * display, blocks touches and starts a timed sequence that slides in the close button, plays a
 * wave over the stars and then lets touches through. A star tap stores the count and swaps the
 * inactive Rate button for the active one. Rating and closing both report a count to
 * GameDataManager, then hide the popup and hand control back to the level complete screen.
 */
#include "game/ui/rate_us_popup.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/session/game_data_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/level_complete_screen.h"
#include "game/ui/screen_parts.h"
#include "platform/browser/web_browser.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;

// The chosen star count is not registered here, because OnEnable sets it back to zero at each
// opening.
void RateUsPopup::Describe(Engine::TypeBuilder<RateUsPopup>& t) {
    t.Field("activeStar", &RateUsPopup::activeStar)
        .Field("inactiveStar", &RateUsPopup::inactiveStar)
        .Field("stars", &RateUsPopup::stars)
        .Field("helpText", &RateUsPopup::helpText)
        .Field("activeRateUsButton", &RateUsPopup::activeRateUsButton)
        .Field("inactiveRateUsButton", &RateUsPopup::inactiveRateUsButton)
        .Field("closeButtonRect", &RateUsPopup::closeButtonRect)
        .Field("levelCompleteScreen", &RateUsPopup::levelCompleteScreen)
        .Field("storePageLink", &RateUsPopup::storePageLink);
}

// Changes the colour only; scale is left to the callers. The index must be below stars.size(),
// while an empty reference in the list is skipped.
void RateUsPopup::SetStar(std::size_t index, bool lit) {
    if (Engine::Graphic* star = stars[index].Get()) star->SetColor(lit ? activeStar : inactiveStar);
}

// Closing only deactivates the object, so whatever the last showing left behind has to be reset
// here.
void RateUsPopup::OnEnable() {
    starsCount = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) SetStar(i, false);
    SetActive(helpText, false);
    SetActive(activeRateUsButton, false);
    SetActive(inactiveRateUsButton, true);
    if (closeButtonRect) closeButtonRect->SetAnchoredPosition({CloseButtonX, CloseButtonStartY});
    // Touches wait out the popup's first second, so it cannot be dismissed unseen.
    DeactivateTouchManager::DeactivateTouch();
    // Opening ends with the ActivateTouch call that matches the block above.
    StartSequence(Opening());
}

Engine::Sequence RateUsPopup::Opening() {
    co_await Engine::WaitSeconds(CloseButtonDelay);
    if (closeButtonRect)
        Engine::UiTweens::AnchoredPosition(*closeButtonRect, {CloseButtonX, CloseButtonEndY},
                                           CloseButtonSlideSeconds)
            .SetEase(Engine::Ease::InOutSine);
    // Waits only the remainder, 1.0 - 0.3 = 0.7 seconds, so the wave starts one second after
    // opening. The slide is finished by 0.6.
    co_await Engine::WaitSeconds(StarWaveDelay - CloseButtonDelay);
    // The star wave: each star lights up and pulses in turn, then goes dark again.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::Graphic* star = stars[i].Get();
        if (!star) continue;
        // Kill comes before the scale reset, since a pulse stopped halfway would leave the star
        // enlarged.
        Engine::TweenManager::Kill(star->transform());
        star->transform().SetLocalScale(Engine::Vector3::One());
        SetStar(i, false);
        const float delay = 0.05f * static_cast<float>(i);
        // The callbacks run later, so they hold a reference they can test and copies of the
        // colours instead of reaching into the popup.
        Engine::Ref<Engine::Graphic> ref = star;
        const Engine::Color lit = activeStar, unlit = inactiveStar;
        // Tied to the star's transform so that the Kill in OnStarButtonClick also cancels a
        // lighting still pending.
        Engine::TweenManager::DelayedCall(delay, [ref, lit] {
            if (ref) ref->SetColor(lit);
        }).SetTarget(star->transform().Id());
        // Two yoyo loops of 0.1 seconds grow and shrink the star, so the star at index 4 lights at
        // 0.2 seconds and darkens at 0.4.
        Engine::TransformTweens::Scale(star->transform(), 1.3f, 0.1f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetDelay(delay)
            .OnComplete([ref, unlit] {
                if (ref) ref->SetColor(unlit);
            });
    }
    // A full second after opening, the close button has long been in place: from now on a tap
    // closes the popup, so nobody dismisses it before seeing what it asks.
    DeactivateTouchManager::ActivateTouch();
}

void RateUsPopup::OnStarButtonClick(int count) {
    ButtonFeedback::Play();
    starsCount = count;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::Graphic* star = stars[i].Get();
        if (!star) continue;
        // Touches return while the wave is still playing; without this, its completion callback
        // could darken a star just chosen.
        Engine::TweenManager::Kill(star->transform());
        star->transform().SetLocalScale(Engine::Vector3::One());
        // The count is 1-based and the index 0-based: a count of 3 lights indexes 0, 1 and 2, and
        // lowering an earlier choice darkens the rest.
        const bool lit = static_cast<int>(i) < count;
        SetStar(i, lit);
        if (lit)
            Engine::TransformTweens::Scale(star->transform(), 1.2f, 0.1f)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(2, Engine::LoopType::Yoyo)
                .SetDelay(0.05f * static_cast<float>(i));
    }
    if (helpText && helpText->gameObject().ActiveSelf()) FadeHelpText();
    SetActive(activeRateUsButton, true);
    SetActive(inactiveRateUsButton, false);
}

// Needs helpText to be set, which both callers check. Killing the running fade restarts the
// one-second wait, and the text is deactivated 1.5 seconds after the latest call.
void RateUsPopup::FadeHelpText() {
    Engine::Text& hint = *helpText;
    Engine::TweenManager::Kill(hint);
    Engine::Ref<Engine::Text> ref = helpText;
    Engine::UiTweens::Alpha(hint, 0, 0.5f).SetDelay(1).OnComplete([ref] { SetActive(ref, false); });
}

void RateUsPopup::OnInactiveRateUsButtonClick() {
    ButtonFeedback::Play();
    if (!helpText) return;
    Engine::TweenManager::Kill(*helpText);
    // An interrupted fade may have left the text partly transparent.
    helpText->SetAlpha(1);
    SetActive(helpText, true);
    FadeHelpText();
}

void RateUsPopup::OnActiveRateUsButtonClick() {
    ButtonFeedback::Play();
    if (starsCount == 5) Platform::WebBrowser::Open(storePageLink);
    GameDataManager::ActivateRateUs(starsCount);
    ClosePanel();
}

void RateUsPopup::OnClosePopupButtonClick() {
    ButtonFeedback::Play();
    starsCount = 0;
    // Zero stands for closing without a rating; the Rate button passes the chosen count instead.
    GameDataManager::ActivateRateUs(0);
    ClosePanel();
}

void RateUsPopup::ClosePanel() {
    gameObject().SetActive(false);
    if (levelCompleteScreen) levelCompleteScreen->ShowMainPanel();
}

}  // namespace Vantle::Scripts::UI

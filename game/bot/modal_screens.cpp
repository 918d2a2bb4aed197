/*
 * Reads which screen is holding up the player from the game state and the buttons that can be
 * found at that moment, then taps the button that leaves it. `Current` does the reading and
 * `PressOn` the acting; callers pass the first's result to the second frame after frame, since the
 * wait is timed from the call where the reading changed. The patience and that timing sit in one
 * static state shared by all callers.
 */
#include "game/bot/modal_screens.h"

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/button_query.h"
#include "framework/services/advertising/advertising_manager.h"

namespace Vantle::Scripts::Game::Bot {
namespace {

using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;

struct ModalState {
    double patience = 0;
    Modal seen = Modal::None;
    double seenSince = 0;
};

ModalState& ModalS() {
    static ModalState s;
    return s;
}

bool Shown(const char* handler) {
    return Engine::ButtonQuery::Find(handler) != nullptr;
}

// The popups come before Play, so a Play button still found beneath one cannot make the screen
// read as the plain menu.
Modal MenuModal() {
    if (Shown("OnReturnButtonClick")) return Modal::Shop;
    if (Shown("OnNoThanksSkinButtonClick") || Shown("OnNextButtonClick")) return Modal::SpecialSkinOffer;
    // A claim's spin runs with the claim buttons gone and Next not yet shown: wait for it.
    if (Shown("OnPlayButtonClick")) return Modal::Menu;
    return Modal::None;
}

/// The button that gets past each modal, in the order tried.
bool PressPast(Modal modal) {
    switch (modal) {
        case Modal::Menu:
            return ModalScreens::Press("OnPlayButtonClick");
        case Modal::Shop:
            return ModalScreens::Press("OnReturnButtonClick");
        case Modal::SpecialSkinOffer:
            // After a spin a script claimed, Next; otherwise no thanks (the claim may need a video).
            return ModalScreens::Press("OnNextButtonClick") ||
                   ModalScreens::Press("OnNoThanksSkinButtonClick");
        case Modal::RateUs:
            return ModalScreens::Press("OnClosePopupButtonClick");
        case Modal::LevelComplete:
            return ModalScreens::Press("OnNextButtonClick");
        case Modal::Revive:
            return ModalScreens::Press("OnNoThanksButtonClick");
        case Modal::LevelFailed:
            return ModalScreens::Press("OnRestartButtonClick");
        case Modal::None:
        case Modal::Advert:
            return false;
    }
    return false;
}

}  // namespace

Modal ModalScreens::Current(GameState state) {
    if (AdvertisingManager::IsAdShowing()) return Modal::Advert;
    switch (state) {
        case GameState::Menu:
            return MenuModal();
        case GameState::LevelComplete:
            // The popup lies over the reward panel, so it is looked for before Next.
            if (Shown("OnClosePopupButtonClick")) return Modal::RateUs;
            return Shown("OnNextButtonClick") ? Modal::LevelComplete : Modal::None;
        case GameState::LevelFailed:
            if (Shown("OnNoThanksButtonClick")) return Modal::Revive;
            return Shown("OnRestartButtonClick") ? Modal::LevelFailed : Modal::None;
        default:
            return Modal::None;
    }
}

bool ModalScreens::PressOn(Modal modal) {
    ModalState& s = ModalS();
    const double now = Engine::Time::UnscaledTime();
    // None and Advert are recorded too, so a screen that vanishes and comes back waits its full
    // patience again. With a patience of 3, a screen first seen at 10.0 is pressed from 13.0 on,
    // at each call until the reading changes.
    if (modal != s.seen) {
        s.seen = modal;
        s.seenSince = now;
    }
    if (modal == Modal::None || modal == Modal::Advert || now - s.seenSince < s.patience) return false;
    return PressPast(modal);
}

void ModalScreens::SetPatience(double seconds) {
    ModalS().patience = seconds;
}

// Drops the patience as well, so `SetPatience` has to come after this.
void ModalScreens::Reset() {
    ModalS() = ModalState{};
}

bool ModalScreens::Press(const char* handler) {
    Engine::Button* button = Engine::ButtonQuery::Find(handler);
    // Being found is not enough: the tap must land on this same button, not on another one
    // covering it.
    return button && Engine::ButtonQuery::Tap(*button) == button;
}

}  // namespace Vantle::Scripts::Game::Bot

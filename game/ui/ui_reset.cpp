/*
 * Clears interface state held in statics, which survives the screens themselves, so that hooks and
 * flags from one run do not reach the next.
 */
#include "game/ui/ui_reset.h"

#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/hud_screen.h"
#include "game/ui/loading_screen_manager.h"
#include "game/ui/money_animation.h"
#include "game/ui/result_screen_hooks.h"

namespace Vantle::Scripts::UI {

void ResetUI() {
    DeactivateTouchManager::deactivateTouch = nullptr;
    HudScreen::ResetHooks();
    MoneyAnimation::Reset();
    LoadingScreenManager::isDisabled = false;
    ResultScreenHooks::Reset();
}

}  // namespace Vantle::Scripts::UI

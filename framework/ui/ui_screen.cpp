#include "framework/ui/ui_screen.h"

#include "engine/reflection/type_builder.h"
#include "framework/ui/game_state_names.h"

namespace Tolvar::Scripts::UI {

void UIScreen::Describe(Vantle::Engine::TypeBuilder<UIScreen>& t) {
    t.Field("state", &UIScreen::state);
}

void UIScreen::OnEnable() {
    if (isOpen) return;  // the whole interface came back: the visit goes on
    isOpen = true;
    OnOpen();
}

void UIScreen::OnDisable() {
    // Only the screen manager switches a screen's own flag; an ancestor going away (the debug
    // toggle, the scene closing) leaves the visit open.
    if (gameObject().ActiveSelf() || !isOpen) return;
    isOpen = false;
    OnClose();
}

}  // namespace Tolvar::Scripts::UI

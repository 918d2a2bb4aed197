#pragma once
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::UI {

/// Switches a part of a screen on or off; a part the screen's content leaves out is skipped.
inline void SetActive(const Engine::Ref<Engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}
/// The same for a part named by one of its components (a button, a label).
template <typename T>
inline void SetActive(const Engine::Ref<T>& part, bool value) {
    if (part) part->gameObject().SetActive(value);
}

}  // namespace Vantle::Scripts::UI

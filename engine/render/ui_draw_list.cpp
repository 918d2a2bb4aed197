#include "engine/render/ui_draw_list.h"

#include <utility>

namespace Vantle::Engine {

UiDrawList& UiDrawList::Main() {
    static UiDrawList list;
    return list;
}

std::vector<const Texture*> UiDrawList::TakeChangedTextures() {
    return std::exchange(changedTextures, {});
}

void UiDrawList::Reset() {
    Main() = UiDrawList{};
}

}  // namespace Vantle::Engine

/*
 * Keeps the main draw list in the current world and hands over its pending texture requests.
 */
#include "engine/render/ui_draw_list.h"

#include <utility>

#include "engine/core/world.h"

namespace Vantle::Engine {

namespace {
struct UiDrawListState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::UiDrawList;
    UiDrawList list;
};
}  // namespace

UiDrawList& UiDrawList::Main() {
    return World::Current().Get<UiDrawListState>().list;
}

std::vector<const Texture*> UiDrawList::TakeChangedTextures() {
    // Moves the requests out and leaves the list empty, so each is delivered once; a texture
    // marked twice appears twice.
    return std::exchange(changedTextures, {});
}

std::vector<const Texture*> UiDrawList::TakeUploadsAhead() {
    return std::exchange(uploadsAhead, {});
}

}  // namespace Vantle::Engine

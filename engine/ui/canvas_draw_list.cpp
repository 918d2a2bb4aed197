#include "engine/ui/canvas_draw_list.h"

namespace Vantle::Engine {

void CanvasDrawList::Add(const CanvasQuad& quad) {
    int index = static_cast<int>(quads.size());
    quads.push_back(quad);
    if (!batches.empty() && batches.back().texture == quad.texture && batches.back().clip == quad.clip) {
        ++batches.back().count;
        return;
    }
    batches.push_back({quad.texture, quad.clip, index, 1});
}

int CanvasDrawList::AddClip(const CanvasClip& clip) {
    // Masks are few, and consecutive elements share one: a search from the back finds it at once.
    for (int i = static_cast<int>(clips.size()); i-- > 0;)
        if (clips[static_cast<std::size_t>(i)] == clip) return i;
    clips.push_back(clip);
    return static_cast<int>(clips.size()) - 1;
}

void CanvasDrawList::Clear() {
    quads.clear();
    clips.clear();
    batches.clear();
}

}  // namespace Vantle::Engine

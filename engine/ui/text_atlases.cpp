/*
 * Gathers the texts of a tree, works out the pixel size each may need, and hands the whole list to
 * Font::BakeAhead in one call. The size is font size times vertical scale, the same product
 * Text::Populate passes to AtlasFor, so the two must stay in step.
 */
#include "engine/ui/text_atlases.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Vantle::Engine {

void TextAtlases::BakeFor(const GameObject& root) {
    if (!UiDrawList::Main().Drawn()) return;
    std::vector<Text*> texts;
    root.GetComponentsInChildren(texts, true);
    std::vector<Font::AtlasNeed> needs;
    for (const Text* text : texts) {
        // The element's scale now, or its canvas's alone when an animation holds it shrunk (a screen
        // waiting to scale in).
        const Canvas* canvas = text->gameObject().GetComponentInParent<Canvas>(true);
        const RectTransform* rect = text->GetComponent<RectTransform>();
        const RectFrame frame = rect ? rect->Frame() : RectTransform::FrameOf(text->gameObject());
        // An element held at 0.1 on a canvas with a scale factor of 2 counts as 2.
        const float scale = std::max(std::abs(frame.scale.y), canvas ? canvas->ScaleFactor() : 1.0f);
        needs.push_back({&text->GetFont(), static_cast<float>(text->LargestFontSize()) * scale});
    }
    Font::BakeAhead(needs);
}

void TextAtlases::BakeFor(const Scene& scene) {
    for (const auto& root : scene.Roots()) BakeFor(*root);
}

}  // namespace Vantle::Engine

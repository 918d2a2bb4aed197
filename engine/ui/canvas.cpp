#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_mask.h"

namespace Vantle::Engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

RectFrame Canvas::ScreenFrame() {
    return {
        {0, 0},
        {1, 1},
        {static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())}};
}

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    RectFrame screen = ScreenFrame();
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
    float byWidth = std::log2(screen.size.x / referenceResolution.x);
    float byHeight = std::log2(screen.size.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

RectFrame Canvas::RootFrame() const {
    float s = ScaleFactor();
    RectFrame screen = ScreenFrame();
    return {{0, 0}, {s, s}, {screen.size.x / s, screen.size.y / s}};
}

void Canvas::Collect(const GameObject& object, const RectFrame& parentFrame,
                     const std::optional<CanvasClip>& clip, std::vector<Element>& out) const {
    if (!object.ActiveInHierarchy()) return;
    const bool isRoot = &object == &gameObject();
    if (!isRoot && object.GetComponent<Canvas>()) return;
    RectFrame frame = parentFrame;
    if (!isRoot)
        if (const auto* rect = object.GetComponent<RectTransform>()) frame = rect->PlaceIn(parentFrame);
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
            out.push_back({graphic, frame, clip});
    std::optional<CanvasClip> childClip = clip;
    if (const auto* mask = object.GetComponent<SoftMask>(); mask && mask->Enabled()) {
        CanvasClip own = mask->Clip(frame);
        childClip = clip ? SoftMask::Combine(*clip, own) : own;
    }
    for (const auto& child : object.Children()) Collect(*child, frame, childClip, out);
}

std::vector<Canvas::Element> Canvas::Elements() const {
    std::vector<Element> out;
    Collect(gameObject(), RootFrame(), std::nullopt, out);
    return out;
}

void Canvas::BuildDrawList(CanvasDrawList& out) const {
    std::vector<CanvasQuad> quads;
    for (const Element& e : Elements()) {
        quads.clear();
        e.graphic->Populate(e.frame, quads);
        int clip = -1;
        if (e.clip) {
            // A plain rectangle that hides the element entirely costs the renderer nothing.
            if (e.clip->IsPlainRectangle() && (e.clip->rect.width <= 0 || e.clip->rect.height <= 0)) continue;
            clip = out.AddClip(*e.clip);
        }
        for (CanvasQuad& q : quads) {
            if (q.color.a <= 0) continue;
            q.clip = clip;
            out.Add(q);
        }
    }
}

Graphic* Canvas::HitTest(Vector2 p) const {
    std::vector<Element> elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->RaycastTarget()) continue;
        if (it->clip && !it->clip->Passes(p)) continue;
        if (it->graphic->HitsAt(it->frame, p)) return it->graphic;
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (Component* c : SceneGraph::LiveComponents())
        if (auto* canvas = dynamic_cast<Canvas*>(c)) canvases.push_back(canvas);
    // Tree order breaks ties, so the list is the same on every run.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = (*it)->HitTest(screenPoint)) return hit;
    return nullptr;
}

void Canvas::LateUpdate() {
    // One canvas fills the list for all, so that sorting orders hold across canvases.
    std::vector<Canvas*> canvases = All();
    if (!canvases.empty() && canvases.front() == this) CanvasRenderer::Fill(UiDrawList::Main());
}

void Canvas::BuildAllDrawLists(CanvasDrawList& out) {
    for (const Canvas* canvas : All()) canvas->BuildDrawList(out);
}

}  // namespace Vantle::Engine

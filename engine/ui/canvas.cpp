#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/assert.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_mask.h"

namespace Vantle::Engine {
namespace {

// The canvases that are active and enabled, kept as they enable and disable, so that no frame has
// to look for them among all components. Their tree order is worked out again only after the tree
// changed; the sorting order is read on every call, since it may change at any time.
struct CanvasesState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Canvases;
    std::vector<Canvas*> live;
    std::vector<Canvas*> treeOrdered;
    std::uint64_t orderedAt = 0;
    bool membershipChanged = true;
};

CanvasesState& Canvases() {
    return World::Current().Get<CanvasesState>();
}

// Where an object stands in the tree: its scene (survivors first, as the live list walks them),
// then the sibling index of every object from its root down.
std::vector<int> TreePosition(const GameObject& object) {
    std::vector<int> path;
    const GameObject* root = &object;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        path.push_back(o->transform().GetSiblingIndex());
        root = o;
    }
    path.push_back(root->GetScene() == &SceneManager::DontDestroyOnLoadScene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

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

void Canvas::KeepLayout(std::vector<Element> elements, bool drawn) const {
    laidOut = {std::move(elements), SceneGraph::Version(), Time::FrameCount(), ScreenFrame().size, drawn};
}

const std::vector<Canvas::Element>& Canvas::LaidOutElements() const {
    const std::int64_t frame = Time::FrameCount();
    const Vector2 screen = ScreenFrame().size;
    // The frame drawn last stays on the screen through the next frame's input, until that one is drawn.
    const bool current = laidOut.frame == frame || (laidOut.drawn && laidOut.frame == frame - 1);
    if (!current || laidOut.treeVersion != SceneGraph::Version() || laidOut.screen.x != screen.x ||
        laidOut.screen.y != screen.y)
        KeepLayout(Elements(), false);
    return laidOut.elements;
}

void Canvas::BuildDrawList(CanvasDrawList& out) const {
    KeepLayout(Elements(), true);
    std::vector<CanvasQuad> quads;
    for (const Element& e : laidOut.elements) {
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
    const std::vector<Element>& elements = LaidOutElements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->RaycastTarget()) continue;
        if (it->clip && !it->clip->Passes(p)) continue;
        if (it->graphic->HitsAt(it->frame, p)) return it->graphic;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    auto& s = Canvases();
    VANTLE_ASSERT(std::find(s.live.begin(), s.live.end(), this) == s.live.end());
    s.live.push_back(this);
    s.membershipChanged = true;
}

void Canvas::OnDisable() {
    auto& s = Canvases();
    auto it = std::find(s.live.begin(), s.live.end(), this);
    VANTLE_ASSERT(it != s.live.end());
    if (it != s.live.end()) s.live.erase(it);
    s.membershipChanged = true;
}

std::vector<Canvas*> Canvas::All() {
    auto& s = Canvases();
    if (s.membershipChanged || s.orderedAt != SceneGraph::Version()) {
        std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
        keyed.reserve(s.live.size());
        for (Canvas* c : s.live) keyed.emplace_back(TreePosition(c->gameObject()), c);
        std::sort(keyed.begin(), keyed.end());
        s.treeOrdered.clear();
        for (auto& [position, canvas] : keyed) s.treeOrdered.push_back(canvas);
        s.orderedAt = SceneGraph::Version();
        s.membershipChanged = false;
    }
    std::vector<Canvas*> canvases = s.treeOrdered;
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
    if (!UiDrawList::Main().Drawn()) return;  // headless: nobody draws the quads
    // One canvas fills the list for all, so that sorting orders hold across canvases.
    std::vector<Canvas*> canvases = All();
    if (!canvases.empty() && canvases.front() == this) CanvasRenderer::Fill(UiDrawList::Main());
}

void Canvas::BuildAllDrawLists(CanvasDrawList& out) {
    for (const Canvas* canvas : All()) canvas->BuildDrawList(out);
}

}  // namespace Vantle::Engine

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_clip.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/rect_frame.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
class Graphic;

/// The root of an interface tree: lays its elements out over the whole screen, draws their graphics
/// in hierarchy order (parents before children, siblings in order, later ones on top) and finds
/// what a tap lands on. Works the same with or without a window: layout and taps need no GL.
///
/// With a `ReferenceResolution` the canvas is that many units across, scaled to the screen (by
/// width, by height or between, after `MatchWidthOrHeight`); without one a unit is a pixel.
/// Several canvases draw in `SortingOrder` (then tree order); taps try the topmost first. A canvas
/// inside another canvas's tree is a tree of its own.
class Canvas final : public Component {
    VANTLE_COMPONENT(Canvas)
public:
    /// One laid-out graphic, in drawing order.
    struct Element {
        Graphic* graphic = nullptr;
        RectFrame frame;
        std::optional<CanvasClip> clip;
    };

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    /// The design size in canvas units; (0, 0) for one unit per pixel.
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    /// 0 scales by the width, 1 by the height, between blends the two.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The whole screen in canvas units: the frame the canvas's children are laid out in.
    RectFrame RootFrame() const;
    /// The whole screen in pixels (the frame of elements outside any canvas).
    static RectFrame ScreenFrame();

    /// Lays out the tree now and lists its visible graphics in drawing order.
    std::vector<Element> Elements() const;
    /// The elements taps are tested against: those of the frame drawn last, which is on the screen
    /// until the next one is drawn, or where nothing is drawn (headless) those laid out for an earlier
    /// tap of this frame. A tree that changed since (an object shown, hidden, added or removed: a
    /// screen opened this frame) or a screen of another size is laid out again first.
    const std::vector<Element>& LaidOutElements() const;
    /// Appends the quads of this canvas to `out`, laying the tree out for this frame.
    void BuildDrawList(CanvasDrawList& out) const;
    /// The topmost graphic of this canvas that takes a tap at `screenPoint`, or null, among
    /// `LaidOutElements()`.
    Graphic* HitTest(Vector2 screenPoint) const;

    /// The live canvases in drawing order.
    static std::vector<Canvas*> All();
    /// The topmost graphic of all canvases that takes a tap at `screenPoint` (pixels, origin at
    /// the lower left), or null when the tap reaches the game world.
    static Graphic* Raycast(Vector2 screenPoint);
    /// The quads of every canvas for this frame; the renderer calls it after `LateUpdate`.
    static void BuildAllDrawLists(CanvasDrawList& out);

    static void Describe(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The first live canvas refills the window renderer's list (`UiDrawList::Main`) for this frame,
    /// while a renderer draws it.
    void LateUpdate() override;

private:
    void Collect(const GameObject& object, const RectFrame& parentFrame,
                 const std::optional<CanvasClip>& clip, std::vector<Element>& out) const;
    // Keeps `elements` as the last layout, for the frame drawn (`drawn`) or for this frame's taps.
    void KeepLayout(std::vector<Element> elements, bool drawn) const;

    // The last layout and what it was made from. Its graphics stay alive while the tree's version is
    // the same (any destruction moves it).
    struct Layout {
        std::vector<Element> elements;
        std::uint64_t treeVersion = 0;
        std::int64_t frame = -1;
        Vector2 screen;
        bool drawn = false;
    };
    mutable Layout laidOut;

    int sortingOrder = 0;
    Vector2 referenceResolution{};
    float matchWidthOrHeight = 0;
};

}  // namespace Vantle::Engine

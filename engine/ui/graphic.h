#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/rect_frame.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
class RectTransform;

/// Base of the interface elements that draw something (`Image`, `Text`): a colour and whether taps
/// stop on it. A canvas draws the graphics of its tree in hierarchy order, later ones on top.
class Graphic : public Component {
public:
    /// The tint, multiplied with the picture; its alpha is the element's opacity.
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Whether taps stop on this element (taps go through when clear, even over a button).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The element's rectangle transform, or null when the object has none (it then covers its
    /// parent's rectangle).
    RectTransform* rectTransform() const;

    /// Appends the quads that draw this element laid out in `frame`, in screen pixels, unclipped.
    /// Called by the canvas each time it builds its draw list.
    virtual void Populate(const RectFrame& frame, std::vector<CanvasQuad>& out) const = 0;
    /// Whether a tap at `screen` (inside the element's frame) lands on it; by default everywhere in
    /// the rectangle.
    virtual bool HitsAt(const RectFrame& frame, Vector2 screen) const;

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;
    /// A quad over `local` (a rectangle in the element's units) with the texture part `uv`.
    CanvasQuad Quad(const RectFrame& frame, const Rect& local, const Rect& uv, const Texture* texture) const;

private:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;
};

}  // namespace Vantle::Engine

#include "engine/ui/graphic.h"

#include "engine/reflection/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::HitsAt(const RectFrame& frame, Vector2 screen) const {
    return frame.Contains(screen);
}

CanvasQuad Graphic::Quad(const RectFrame& frame, const Rect& local, const Rect& uv,
                         const Texture* texture) const {
    CanvasQuad q;
    // uv y runs down the picture while local y runs up: the bottom edge takes the uv rectangle's max.
    q.vertices[0] = {frame.ToScreen({local.x, local.y}), {uv.x, uv.YMax()}};
    q.vertices[1] = {frame.ToScreen({local.XMax(), local.y}), {uv.XMax(), uv.YMax()}};
    q.vertices[2] = {frame.ToScreen({local.XMax(), local.YMax()}), {uv.XMax(), uv.y}};
    q.vertices[3] = {frame.ToScreen({local.x, local.YMax()}), {uv.x, uv.y}};
    q.color = color;
    q.texture = texture;
    return q;
}

}  // namespace Vantle::Engine

#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/canvas.h"

namespace Vantle::Engine {
namespace {

// The affine map from screen position to uv that a quad's corners define.
struct UvMap {
    Vector2 origin, uvOrigin, du, dv;  // uv = uvOrigin + du * (x - origin.x) + dv * (y - origin.y)
    Vector2 At(Vector2 p) const {
        return {uvOrigin.x + du.x * (p.x - origin.x) + dv.x * (p.y - origin.y),
                uvOrigin.y + du.y * (p.x - origin.x) + dv.y * (p.y - origin.y)};
    }
};

UvMap MapOf(const CanvasQuad& q) {
    // Any three corners that span an area give the map; pieces of radial fills repeat one corner.
    const auto& v = q.vertices;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            for (int c = b + 1; c < 4; ++c) {
                Vector2 e1 = v[b].position - v[a].position, e2 = v[c].position - v[a].position;
                float det = e1.x * e2.y - e1.y * e2.x;
                if (std::abs(det) < 1e-6f) continue;
                Vector2 f1 = v[b].uv - v[a].uv, f2 = v[c].uv - v[a].uv;
                // Solve [du dv] * [e1 e2] = [f1 f2].
                Vector2 du{(f1.x * e2.y - f2.x * e1.y) / det, (f1.y * e2.y - f2.y * e1.y) / det};
                Vector2 dv{(f2.x * e1.x - f1.x * e2.x) / det, (f2.y * e1.x - f1.y * e2.x) / det};
                return {v[a].position, v[a].uv, du, dv};
            }
    return {v[0].position, v[0].uv, {}, {}};
}

bool IsAxisAligned(const CanvasQuad& q) {
    const auto& v = q.vertices;
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return same(v[0].position.y, v[1].position.y) && same(v[1].position.x, v[2].position.x) &&
           same(v[2].position.y, v[3].position.y) && same(v[3].position.x, v[0].position.x);
}

// The y range of a convex polygon along the vertical line at x; false when the line misses it.
bool SpanAt(const CanvasQuad& q, float x, float& y0, float& y1) {
    y0 = 1e30f;
    y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q.vertices[static_cast<std::size_t>(i)].position,
                b = q.vertices[static_cast<std::size_t>((i + 1) % 4)].position;
        if ((x < std::min(a.x, b.x)) || (x > std::max(a.x, b.x))) continue;
        if (std::abs(b.x - a.x) < 1e-6f) {
            y0 = std::min({y0, a.y, b.y});
            y1 = std::max({y1, a.y, b.y});
        } else {
            float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return y1 > y0;
}

void Emit(Rect r, const CanvasQuad& q, const UvMap& map, UiDrawList& out) {
    if (r.width <= 0 || r.height <= 0) return;
    UiQuad u;
    u.position = r.Min();
    u.size = r.Size();
    u.color = q.color;
    u.texture = q.texture;
    u.uvMin = map.At({r.x, r.YMax()});
    u.uvMax = map.At({r.XMax(), r.y});
    out.Add(u);
}

// Cuts `r` by the clip and emits what shows.
void EmitClipped(Rect r, const CanvasQuad& q, const UvMap& map, const CanvasClip* clip, UiDrawList& out) {
    if (!clip) return Emit(r, q, map, out);
    if (clip->IsPlainRectangle()) return Emit(Rect::Intersect(r, clip->rect), q, map, out);
    if (clip->shape == MaskShape::Rectangle) {
        // The outside of a rectangle: the bands below, above, left and right of it.
        Rect c = clip->rect;
        Emit(Rect::Intersect(r, {r.x, r.y, r.width, c.y - r.y}), q, map, out);
        Emit(Rect::Intersect(r, {r.x, c.YMax(), r.width, r.YMax() - c.YMax()}), q, map, out);
        Emit(Rect::Intersect(r, {r.x, c.y, c.x - r.x, c.height}), q, map, out);
        Emit(Rect::Intersect(r, {c.XMax(), c.y, r.XMax() - c.XMax(), c.height}), q, map, out);
        return;
    }
    // An ellipse, row by row: inside its span, or (inverted) on both sides of it.
    const Rect e = clip->rect;
    const Vector2 centre = e.Center();
    const float rx = e.width * 0.5f, ry = e.height * 0.5f;
    const float step = std::max(CanvasRenderer::StripPixels, r.height / 256.0f);
    for (float y = r.y; y < r.YMax(); y += step) {
        Rect row{r.x, y, r.width, std::min(step, r.YMax() - y)};
        float ny = ry > 0 ? (row.Center().y - centre.y) / ry : 2.0f;
        float half = std::abs(ny) < 1 ? rx * std::sqrt(1 - ny * ny) : -1;
        if (!clip->inverted) {
            if (half > 0)
                Emit(Rect::Intersect(row, {centre.x - half, row.y, 2 * half, row.height}), q, map, out);
        } else if (half <= 0) {
            Emit(row, q, map, out);
        } else {
            Emit(Rect::Intersect(row, {row.x, row.y, centre.x - half - row.x, row.height}), q, map, out);
            Emit(Rect::Intersect(row, {centre.x + half, row.y, row.XMax() - centre.x - half, row.height}), q,
                 map, out);
        }
    }
}

}  // namespace

void CanvasRenderer::Fill(UiDrawList& out) {
    CanvasDrawList list;
    Canvas::BuildAllDrawLists(list);
    out.Clear();
    Convert(list, out);
}

void CanvasRenderer::Convert(const CanvasDrawList& list, UiDrawList& out) {
    for (const CanvasQuad& q : list.quads) {
        const CanvasClip* clip = q.clip >= 0 ? &list.clips[static_cast<std::size_t>(q.clip)] : nullptr;
        UvMap map = MapOf(q);
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (const auto& v : q.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        if (IsAxisAligned(q)) {
            EmitClipped({x0, y0, x1 - x0, y1 - y0}, q, map, clip, out);
            continue;
        }
        if (!clip) {
            // A turned element or a wedge that nothing cuts: drawn through its own corners.
            UiQuad u;
            u.position = {x0, y0};
            u.size = {x1 - x0, y1 - y0};
            u.color = q.color;
            u.texture = q.texture;
            u.turned = true;
            for (std::size_t i = 0; i < 4; ++i) {
                u.corners[i] = q.vertices[i].position;
                u.cornerUvs[i] = q.vertices[i].uv;
            }
            out.Add(u);
            continue;
        }
        // Cut by a mask: vertical strips, each as tall as the shape at its middle (a turned picture's
        // texture is then followed along the strips only).
        for (float x = x0; x < x1; x += StripPixels) {
            float w = std::min(StripPixels, x1 - x), lo = 0, hi = 0;
            if (SpanAt(q, x + w * 0.5f, lo, hi)) EmitClipped({x, lo, w, hi - lo}, q, map, clip, out);
        }
    }
}

}  // namespace Vantle::Engine

#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Engine {
namespace {

// The point where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdge(float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(a), dy = std::sin(a);
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * k, 0.5f + dy * k};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("shape", &Image::shape)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise);
}

void Image::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::Populate(const RectFrame& frame, std::vector<CanvasQuad>& out) const {
    const bool whole = type == ImageType::Simple || fillAmount >= 1;
    // A partly filled rounded image is drawn square: stretched corners would show as a smear.
    const Texture* texture = shape == ImageShape::Rectangle || (shape == ImageShape::Rounded && !whole)
                                 ? sprite.Get()
                                 : ShapeTexture(shape);
    if (shape == ImageShape::Rounded && whole) {
        // Nine slices: the corners keep their size, the edges and the middle stretch.
        const float r = std::max(0.0f, std::min({cornerRadius, frame.size.x * 0.5f, frame.size.y * 0.5f}));
        const float xs[] = {0, r, frame.size.x - r, frame.size.x};
        const float ys[] = {0, r, frame.size.y - r, frame.size.y};
        const float us[] = {0, RoundedCornerFraction, 1 - RoundedCornerFraction, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                // The texture's v runs from the top, the slices from the bottom.
                const Rect uv{us[i], 1 - us[j + 1], us[i + 1] - us[i], us[j + 1] - us[j]};
                out.push_back(Quad(frame, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uv, texture));
            }
        return;
    }
    // Content may write any number; the drawing clamps as the setter does.
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    Rect part{0, 0, 1, 1};  // the shown part, as fractions of the rectangle
    if (type == ImageType::Filled) {
        if (f <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            if (f < 1) return PopulateRadial(frame, out);
        } else if (fillMethod == FillMethod::Horizontal) {
            part = {fillOrigin == OriginRight ? 1 - f : 0, 0, f, 1};
        } else {
            part = {0, fillOrigin == OriginTop ? 1 - f : 0, 1, f};
        }
    }
    Rect local{part.x * frame.size.x, part.y * frame.size.y, part.width * frame.size.x,
               part.height * frame.size.y};
    // The texture's v runs from the top, the fractions from the bottom.
    Rect uv{part.x, 1 - part.YMax(), part.width, part.height};
    out.push_back(Quad(frame, local, uv, texture));
}

void Image::PopulateRadial(const RectFrame& frame, std::vector<CanvasQuad>& out) const {
    // The swept wedge is cut at every quarter turn; each piece lies in one quadrant of the square and
    // is at most the centre, its two edge points and the quadrant's corner: one quad.
    static constexpr float Starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = Starts[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    float remaining = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
    auto vertex = [&](Vector2 n) {
        return CanvasVertex{frame.ToScreen({n.x * frame.size.x, n.y * frame.size.y}), {n.x, 1 - n.y}};
    };
    for (int piece = 0; piece < 4 && remaining > 0; ++piece) {
        float sweep = std::min(90.0f, remaining);
        remaining -= sweep;
        float a0 = start + direction * 90.0f * static_cast<float>(piece);
        float a1 = a0 + direction * sweep;
        CanvasQuad q;
        q.vertices[0] = vertex({0.5f, 0.5f});
        q.vertices[1] = vertex(SquareEdge(a0));
        // The quadrant's corner lies 45 degrees in; a shorter sweep stops before it.
        q.vertices[2] = vertex(SquareEdge(sweep > 45.0f ? a0 + direction * 45.0f : a1));
        q.vertices[3] = vertex(SquareEdge(a1));
        q.color = Color();
        q.texture = sprite.Get();
        out.push_back(q);
    }
}

}  // namespace Vantle::Engine

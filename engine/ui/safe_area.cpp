/*
 * Remaps an element's anchors into the part of its parent that the screen insets leave free. Awake
 * keeps the original anchors, and each Refresh starts from that copy and not from the anchors it
 * wrote last, so running every frame does not shrink the element further. Anchors set elsewhere
 * after Awake are overwritten by the next Refresh.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {

void SafeArea::Describe(TypeBuilder<SafeArea>&) {}

void SafeArea::Awake() {
    if (const auto* rect = GetComponent<RectTransform>()) {
        authoredMin = rect->AnchorMin();
        authoredMax = rect->AnchorMax();
        taken = true;
    }
    Refresh();
}

void SafeArea::OnEnable() {
    Refresh();
}

void SafeArea::Update() {
    Refresh();
}

void SafeArea::Refresh() {
    auto* rect = GetComponent<RectTransform>();
    // Refresh is public and may run before Awake; without the copy it would write zero anchors.
    if (!rect || !taken) return;
    const ScreenInsets insets = Application::SafeAreaInsets();
    const float width = static_cast<float>(Application::ScreenWidth());
    const float height = static_cast<float>(Application::ScreenHeight());
    // The safe area in pixels, then as fractions of the parent's rectangle.
    const Rect safe{static_cast<float>(insets.left), static_cast<float>(insets.bottom),
                    width - static_cast<float>(insets.left + insets.right),
                    height - static_cast<float>(insets.top + insets.bottom)};
    const Transform* parent = transform().Parent();
    const Rect box =
        parent ? RectTransform::FrameOf(parent->gameObject()).ScreenRect() : Rect{0, 0, width, height};
    // Guards the divisions below: with an empty parent or safe area the original anchors come
    // back.
    if (box.width <= 0 || box.height <= 0 || safe.width <= 0 || safe.height <= 0) {
        rect->SetAnchors(authoredMin, authoredMax);
        return;
    }
    // Clamping keeps a parent that lies wholly inside the safe area at 0..1, so its child's
    // anchors do not change.
    auto fraction = [](float value, float start, float size) {
        return std::clamp((value - start) / size, 0.0f, 1.0f);
    };
    const Vector2 lo{fraction(safe.x, box.x, box.width), fraction(safe.y, box.y, box.height)};
    const Vector2 hi{fraction(safe.x + safe.width, box.x, box.width),
                     fraction(safe.y + safe.height, box.y, box.height)};
    // On a screen 2000 high with a top inset of 100 and a full-screen parent, hi.y is 0.95, so a
    // top anchor of 1 becomes 0.95. Equal anchors stay equal.
    auto place = [&](Vector2 anchor) {
        return Vector2{lo.x + anchor.x * (hi.x - lo.x), lo.y + anchor.y * (hi.y - lo.y)};
    };
    rect->SetAnchors(place(authoredMin), place(authoredMax));
}

}  // namespace Vantle::Engine

/*
 * Animates properties of interface components by handing the tween manager a getter, a setter, an
 * end value, a duration and the component's id. No state is kept here; a caller steers the tween
 * through the returned handle or that id.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {

// The components are only touched while alive: each tween has its component as its target, which
// the manager checks before every step.

TweenHandle UiTweens::Fill(Image& image, float to, float duration) {
    // The lambdas run after this call has returned, so they copy the component's address. That
    // pointer does not keep the component alive.
    Image* i = &image;
    return TweenManager::To<float>([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to,
                                   duration, i->Id());
}

TweenHandle UiTweens::Alpha(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return TweenManager::ToAlpha([g] { return g->Color(); }, [g](Color c) { g->SetColor(c); }, to, duration,
                                 g->Id());
}

// `to` carries its own alpha, so a Tint overlapping an Alpha on the same graphic competes with it
// through SetColor.
TweenHandle UiTweens::Tint(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return TweenManager::To<Color>([g] { return g->Color(); }, [g](Color c) { g->SetColor(c); }, to, duration,
                                   g->Id());
}

TweenHandle UiTweens::Size(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    // One tween drives both axes; to change only the width, pass the current height in `to`.
    return TweenManager::To<Vector2>([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); },
                                     to, duration, r->Id());
}

TweenHandle UiTweens::AnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return TweenManager::To<Vector2>([r] { return r->AnchoredPosition(); },
                                     [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration, r->Id());
}

TweenHandle UiTweens::ScreenMove(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    // Blending happens in screen pixels: from (100, 40) to (300, 80), the halfway value is (200,
    // 60).
    return TweenManager::To<Vector2>([r] { return r->ScreenPosition(); },
                                     [r](Vector2 v) { r->SetScreenPosition(v); }, to, duration, r->Id());
}

}  // namespace Vantle::Engine

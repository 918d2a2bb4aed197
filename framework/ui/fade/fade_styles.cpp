/*
 * Animates three ways of covering and uncovering the screen with tweens on unscaled time. A start
 * method puts the images and transforms in their first pose, launches the tweens and hangs the
 * ending on one of them or on the sequence that holds them. That ending resolves the completion
 * handle first and then calls FadeInDone or FadeOutDone, so listeners of the service find the
 * handle already resolved. FadeOutDone leads to the deletion of the style's object, so it has to
 * come from whatever finishes last.
 */
#include "framework/ui/fade/fade_styles.h"

#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_sequence_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_mask.h"
#include "engine/ui/ui_tweens.h"

namespace Tolvar::Scripts::Systems::FadeGameSystem {

using Vantle::Engine::Ease;
using Vantle::Engine::TweenHandle;
using Vantle::Engine::TweenManager;
using Vantle::Engine::UiTweens;
using Vantle::Engine::Vector2;
using Vantle::Engine::Vector3;

namespace {

void SetAlpha(Vantle::Engine::Image* image, float alpha) {
    // Accepts null, so AlphaFade::Run can call it ahead of its own image check.
    if (!image) return;
    Vantle::Engine::Color c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}

/// A transition runs on unscaled time, so that it also plays while the game is paused.
TweenHandle Unscaled(const TweenHandle& tween, Ease ease) {
    tween.SetEase(ease).SetUpdate(true);
    return tween;
}

}  // namespace

void AlphaFade::Describe(Vantle::Engine::TypeBuilder<AlphaFade>& t) {
    t.Field("fadeImage", &AlphaFade::fadeImage)
        .Field("fadeDurationAnim", &AlphaFade::fadeDurationAnim)
        .Field("fadeEase", &AlphaFade::fadeEase);
}

void AlphaFade::StartFadeIn(FadeCompletion ts) {
    Run(ts, 0, 1, true);
}

void AlphaFade::StartFadeOut(FadeCompletion ts) {
    Run(ts, 1, 0, false);
}

void AlphaFade::Run(FadeCompletion ts, float from, float to, bool in) {
    // Stops a run still in progress, which would otherwise go on writing the same alpha and report
    // its own end.
    animation.Kill();
    // The tween is given only its target, so the starting alpha has to be in place before it is
    // made.
    SetAlpha(fadeImage.Get(), from);
    if (!fadeImage) return;
    animation = Unscaled(UiTweens::Alpha(*fadeImage, to, fadeDurationAnim), fadeEase);
    // The lambda is mutable because Resolve is not const; its copy of the handle shares state with
    // the one the service keeps. It does not capture this, as the Done calls are static.
    animation.OnComplete([ts, in]() mutable {
        ts.Resolve(true);
        in ? FadeInDone() : FadeOutDone();
    });
}

void CircleFade::Describe(Vantle::Engine::TypeBuilder<CircleFade>& t) {
    t.Field("fadeImage", &CircleFade::fadeImage)
        .Field("circleTransform", &CircleFade::circleTransform)
        .Field("softMask", &CircleFade::softMask)
        .Field("circleTargetScale", &CircleFade::circleTargetScale)
        .Field("fadeDurationAnim", &CircleFade::fadeDurationAnim)
        .Field("backgroundEase", &CircleFade::backgroundEase)
        .Field("circledEase", &CircleFade::circledEase);
}

void CircleFade::StartFadeIn(FadeCompletion ts) {
    animation.Kill();
    if (!fadeImage || !circleTransform) return;
    if (softMask) softMask->SetEnabled(true);
    SetAlpha(fadeImage.Get(), 0);
    // The circle starts wide open, at scale 30 by default, so that the darkening comes first and
    // the closing is seen afterwards.
    circleTransform->transform().SetLocalScale(
        Vector3{circleTargetScale, circleTargetScale, circleTargetScale});
    // Appended tweens play one after the other: with the defaults the image darkens for 0.5 s,
    // then the circle shrinks from 30 to 0.1 in 1 s, and the end is reported after 1.5 s.
    const auto sequence = TweenManager::CreateSequence();
    sequence.Append(Unscaled(UiTweens::Alpha(*fadeImage, 1, fadeDurationAnim), backgroundEase))
        .Append(Unscaled(
            Vantle::Engine::TransformTweens::Scale(circleTransform->transform(), ClosedScale, CircleDuration),
            circledEase));
    sequence.SetUpdate(true);
    // A local copy of the reference lets the callback reach the mask without capturing this.
    Vantle::Engine::Ref<Vantle::Engine::SoftMask> mask = softMask;
    sequence.OnComplete([ts, mask]() mutable {
        // The closed circle is still 0.1 in scale, not 0; the mask is switched off once the
        // closing is over and on again when a fade starts.
        if (mask) mask->SetEnabled(false);
        ts.Resolve(true);
        FadeInDone();
    });
    animation = sequence;
}

void CircleFade::StartFadeOut(FadeCompletion ts) {
    animation.Kill();
    if (!fadeImage || !circleTransform) return;
    if (softMask) softMask->SetEnabled(true);
    SetAlpha(fadeImage.Get(), 1);
    // Repeats the closed pose that a fade-in ends on, because each fade plays on a freshly spawned
    // object that knows nothing of the one before.
    circleTransform->transform().SetLocalScale(Vector3{ClosedScale, ClosedScale, ClosedScale});
    const auto sequence = TweenManager::CreateSequence();
    // The fade-in order reversed: the circle opens to circleTargetScale first and the image clears
    // after it, so the default length is again 1.5 s.
    sequence
        .Append(Unscaled(Vantle::Engine::TransformTweens::Scale(circleTransform->transform(),
                                                                circleTargetScale, CircleDuration),
                         circledEase))
        .Append(Unscaled(UiTweens::Alpha(*fadeImage, 0, fadeDurationAnim), backgroundEase));
    sequence.SetUpdate(true);
    Vantle::Engine::Ref<Vantle::Engine::SoftMask> mask = softMask;
    sequence.OnComplete([ts, mask]() mutable {
        if (mask) mask->SetEnabled(false);
        ts.Resolve(true);
        FadeOutDone();
    });
    animation = sequence;
}

void DiagonalFade::Describe(Vantle::Engine::TypeBuilder<DiagonalFade>& t) {
    t.Field("fadeSquare1", &DiagonalFade::fadeSquare1)
        .Field("fadeSquare2", &DiagonalFade::fadeSquare2)
        .Field("fadeImage1", &DiagonalFade::fadeImage1)
        .Field("fadeImage2", &DiagonalFade::fadeImage2)
        .Field("fadeDurationAnim", &DiagonalFade::fadeDurationAnim)
        .Field("backgroundEase", &DiagonalFade::backgroundEase)
        .Field("diagonalEase", &DiagonalFade::diagonalEase);
}

void DiagonalFade::Awake() {
    // The offset stays zero until this has run, and the squares would then not move at all. It is
    // measured once, so a later change of the square's width is not followed.
    const float w = fadeSquare1 ? fadeSquare1->Rect().width : 0;
    // Half the width serves for both axes: a square 200 wide gives {100, 100}, so a fade-in sends
    // the first square to (-100, -100) and the second to (100, 100).
    targetFadeSquare = {w / 2, w / 2};
}

void DiagonalFade::StartFadeIn(FadeCompletion ts) {
    if (!fadeSquare1 || !fadeSquare2 || !fadeImage1 || !fadeImage2) return;
    SetAlpha(fadeImage1.Get(), 0);
    SetAlpha(fadeImage2.Get(), 0);
    fadeSquare1->SetAnchoredPosition({0, 0});
    fadeSquare2->SetAnchoredPosition({0, 0});
    Unscaled(UiTweens::Alpha(*fadeImage1, 1, fadeDurationAnim), backgroundEase);
    // Both alpha tweens have the same length, so one callback is enough; putting it on each would
    // report the end twice.
    Unscaled(UiTweens::Alpha(*fadeImage2, 1, fadeDurationAnim), backgroundEase).OnComplete([ts]() mutable {
        ts.Resolve(true);
        FadeInDone();
    });
    // The slide starts halfway through the alpha change: at the default 0.5 s the alpha runs from
    // 0 to 0.5 s and the slide from 0.25 to 0.75 s. The end is reported with the alpha, at 0.5 s,
    // and the canvas stays shown after it.
    const float half = fadeDurationAnim * 0.5f;
    Unscaled(UiTweens::AnchoredPosition(*fadeSquare1, targetFadeSquare * -1, fadeDurationAnim), diagonalEase)
        .SetDelay(half);
    Unscaled(UiTweens::AnchoredPosition(*fadeSquare2, targetFadeSquare, fadeDurationAnim), diagonalEase)
        .SetDelay(half);
}

void DiagonalFade::StartFadeOut(FadeCompletion ts) {
    if (!fadeSquare1 || !fadeSquare2 || !fadeImage1 || !fadeImage2) return;
    SetAlpha(fadeImage1.Get(), 1);
    SetAlpha(fadeImage2.Get(), 1);
    fadeSquare1->SetAnchoredPosition(targetFadeSquare);
    fadeSquare2->SetAnchoredPosition(targetFadeSquare * -1);
    // Here the alpha is the delayed part: the slide runs from 0 to 0.5 s and the alpha from 0.25
    // to 0.75 s. The callback sits on the alpha because it ends last, and the object is deleted
    // after it.
    const float half = fadeDurationAnim * 0.5f;
    Unscaled(UiTweens::Alpha(*fadeImage1, 0, fadeDurationAnim), backgroundEase).SetDelay(half);
    Unscaled(UiTweens::Alpha(*fadeImage2, 0, fadeDurationAnim), backgroundEase)
        .SetDelay(half)
        .OnComplete([ts]() mutable {
            ts.Resolve(true);
            FadeOutDone();
        });
    Unscaled(UiTweens::AnchoredPosition(*fadeSquare1, {0, 0}, fadeDurationAnim), diagonalEase);
    Unscaled(UiTweens::AnchoredPosition(*fadeSquare2, {0, 0}, fadeDurationAnim), diagonalEase);
}

}  // namespace Tolvar::Scripts::Systems::FadeGameSystem

namespace Vantle::Engine {

/// Eases are authored by their names ("InOutSine").
void Describe(EnumBuilder<Ease>& e) {
    static constexpr const char* names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
    // The value comes from ParseEase, so the list holds only names and their order does not
    // matter. A name added to it must be one ParseEase knows, since the result is dereferenced
    // directly.
    for (const char* name : names) e.Value(name, *ParseEase(name));
}

}  // namespace Vantle::Engine

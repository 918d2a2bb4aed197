#pragma once
// The three transition styles: a plain alpha fade, a circle closing over the screen, and two
// squares sliding in from opposite corners.
#include "engine/math/vector3.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "framework/ui/fade/fade_base.h"

namespace Vantle::Engine {
class Image;
class RectTransform;
class SoftMask;
template <typename T>
class TypeBuilder;
}  // namespace Vantle::Engine

namespace Tolvar::Scripts::Systems::FadeGameSystem {

/// A full-screen image whose alpha goes from 0 to 1 (in) or 1 to 0 (out).
class AlphaFade final : public FadeBase {
    VANTLE_COMPONENT(AlphaFade)
public:
    static void Describe(Vantle::Engine::TypeBuilder<AlphaFade>& t);
    void StartFadeIn(FadeCompletion ts) override;
    void StartFadeOut(FadeCompletion ts) override;

    Vantle::Engine::Ref<Vantle::Engine::Image> fadeImage;
    float fadeDurationAnim = 0.5f;
    Vantle::Engine::Ease fadeEase = Vantle::Engine::Ease::Linear;

private:
    void Run(FadeCompletion ts, float from, float to, bool in);
    Vantle::Engine::TweenHandle animation;
};

/// The screen darkens, then a circular hole in it closes to a dot (in); the reverse (out).
class CircleFade final : public FadeBase {
    VANTLE_COMPONENT(CircleFade)
public:
    static void Describe(Vantle::Engine::TypeBuilder<CircleFade>& t);
    void StartFadeIn(FadeCompletion ts) override;
    void StartFadeOut(FadeCompletion ts) override;

    Vantle::Engine::Ref<Vantle::Engine::Image> fadeImage;
    /// The circular hole.
    Vantle::Engine::Ref<Vantle::Engine::RectTransform> circleTransform;
    Vantle::Engine::Ref<Vantle::Engine::SoftMask> softMask;
    float circleTargetScale = 30;
    float fadeDurationAnim = 0.5f;
    Vantle::Engine::Ease backgroundEase = Vantle::Engine::Ease::Linear;
    Vantle::Engine::Ease circledEase = Vantle::Engine::Ease::InOutSine;

    /// Seconds the circle takes to close or open.
    static constexpr float CircleDuration = 1;
    /// The circle's scale when closed.
    static constexpr float ClosedScale = 0.1f;

private:
    Vantle::Engine::TweenHandle animation;
};

/// Two squares slide in from opposite corners as they appear (in), and back out as they fade (out).
class DiagonalFade final : public FadeBase {
    VANTLE_COMPONENT(DiagonalFade)
public:
    static void Describe(Vantle::Engine::TypeBuilder<DiagonalFade>& t);
    void StartFadeIn(FadeCompletion ts) override;
    void StartFadeOut(FadeCompletion ts) override;

    Vantle::Engine::Ref<Vantle::Engine::RectTransform> fadeSquare1;
    Vantle::Engine::Ref<Vantle::Engine::RectTransform> fadeSquare2;
    Vantle::Engine::Ref<Vantle::Engine::Image> fadeImage1;
    Vantle::Engine::Ref<Vantle::Engine::Image> fadeImage2;
    float fadeDurationAnim = 0.5f;
    Vantle::Engine::Ease backgroundEase = Vantle::Engine::Ease::Linear;
    Vantle::Engine::Ease diagonalEase = Vantle::Engine::Ease::OutQuad;

protected:
    void Awake() override;

private:
    Vantle::Engine::Vector2 targetFadeSquare{};
};

}  // namespace Tolvar::Scripts::Systems::FadeGameSystem

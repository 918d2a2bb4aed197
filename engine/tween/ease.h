#pragma once
// The easing curves a tween can follow. The curves themselves come from tweeny; this file only names
// them for our tweens and for authored content.
#include <optional>
#include <string_view>

namespace Vantle::Engine {

/// How a tween's progress is shaped over its duration. `OutQuad` is the default of every tween.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress for a linear progress `t`: 0 at t <= 0 and 1 at t >= 1 exactly, the curve
/// between (Back and Elastic overshoot).
float EaseValue(Ease ease, float t);

/// The ease named as its enumerator ("InOutSine"), for authored settings; empty for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

/// The enumerator name of `ease`.
std::string_view EaseName(Ease ease);

}  // namespace Vantle::Engine

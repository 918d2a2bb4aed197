#pragma once
// The interface's shapes drawn from small pictures generated once at first use, so that buttons,
// badges and icons need no image files: a rounded panel (drawn nine-sliced, so its corners keep their
// size at any size), a disc, a coin and the video mark of rewarded buttons.
#include "engine/reflection/enum_builder.h"
#include "engine/render/texture.h"

namespace Vantle::Engine {

/// The outline of an `Image`.
enum class ImageShape {
    /// The element's rectangle (or its sprite).
    Rectangle,
    /// A rectangle with rounded corners, lighter at the top and with a darker lip along the bottom, so
    /// that it reads as a raised button.
    Rounded,
    /// A disc filling the rectangle's square.
    Circle,
    /// A gold coin with a rim and a shine, in its own colours (tint it white).
    Coin,
    /// The mark of a rewarded video: a rounded screen with a play triangle cut out of it, so that the
    /// button's own colour shows through the triangle (tint it as the label).
    Video,
};

inline void Describe(EnumBuilder<ImageShape>& e) {
    e.Value("Rectangle", ImageShape::Rectangle)
        .Value("Rounded", ImageShape::Rounded)
        .Value("Circle", ImageShape::Circle)
        .Value("Coin", ImageShape::Coin)
        .Value("Video", ImageShape::Video);
}

/// The picture of `shape` (null for `Rectangle`). Generated once; it lives as long as the program.
const Texture* ShapeTexture(ImageShape shape);

/// The width of the rounded panel's corner in its picture, as a fraction of the picture's side: the
/// part nine-slicing keeps at its size.
inline constexpr float RoundedCornerFraction = 0.375f;

}  // namespace Vantle::Engine

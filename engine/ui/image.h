#pragma once
#include "engine/reflection/enum_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_shapes.h"

namespace Vantle::Engine {

/// How an `Image` covers its rectangle.
enum class ImageType { Simple, Filled };
inline void Describe(EnumBuilder<ImageType>& e) {
    e.Value("Simple", ImageType::Simple).Value("Filled", ImageType::Filled);
}

/// Which way a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline void Describe(EnumBuilder<FillMethod>& e) {
    e.Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial360", FillMethod::Radial360);
}

/// A picture or a plain colour over the element's rectangle; filled images show only the fraction
/// `FillAmount` of it (progress bars, timers, charge indicators).
class Image final : public Graphic {
    VANTLE_COMPONENT(Image)
public:
    /// Where the fill starts: for horizontal fills 0 left, 1 right; vertical 0 bottom, 1 top;
    /// radial 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1;

    /// The picture, or null for a plain colour.
    const Texture* Sprite() const { return sprite.Get(); }
    void SetSprite(Texture* value) { sprite = value; }
    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    Engine::FillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(Engine::FillMethod value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    /// The shown fraction 0..1 of a filled image (values outside are clamped).
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    /// For radial fills: the direction of growth.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    /// The outline drawn (a rectangle by default); a shape other than `Rectangle` takes the place of
    /// the sprite. A rounded simple image keeps corners of `CornerRadius` canvas units at any size.
    ImageShape Shape() const { return shape; }
    void SetShape(ImageShape value) { shape = value; }
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }

    void Populate(const RectFrame& frame, std::vector<CanvasQuad>& out) const override;

    static void Describe(TypeBuilder<Image>& t);

private:
    void PopulateRadial(const RectFrame& frame, std::vector<CanvasQuad>& out) const;

    Ref<Texture> sprite;
    ImageType type = ImageType::Simple;
    Engine::FillMethod fillMethod = Engine::FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 18;
};

}  // namespace Vantle::Engine

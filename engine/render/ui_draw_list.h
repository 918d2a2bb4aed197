#pragma once
// The seam between the interface toolkit and the renderer: the toolkit fills the list with flat quads
// each frame, the renderer draws them over the 3D scene in order, alpha-blended. Neither side needs to
// know the other's types, and the list can be read headless by tests of the toolkit.
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

class Texture;

/// One textured, tinted rectangle of the interface.
struct UiQuad {
    /// The lower-left corner and the size, in screen pixels with the origin at the bottom left (as
    /// taps and `Camera` screen points arrive).
    Vector2 position{};
    Vector2 size{};
    /// Multiplied with the texture's pixels; alpha blends the quad over what is below.
    Color color = Color::White();
    /// A sprite or a glyph atlas (its one byte a pixel drawn as white with that alpha), or null for plain
    /// colour. Owned by the toolkit or the resource cache; it must outlive the frame it is drawn in.
    const Texture* texture = nullptr;
    /// The texture's area drawn, in 0..1 with (0, 0) at the texture's top-left pixel row (as its
    /// pixels are stored): `uvMin` goes with the quad's upper-left corner, `uvMax` with its lower right.
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    /// A quad turned on the screen (its sides not upright): drawn through `corners`, in order round
    /// it, each with the texture point of the same index in `cornerUvs`. `position` and `size` then
    /// hold the upright box around it, and `uvMin`/`uvMax` are not used.
    bool turned = false;
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> cornerUvs{};
};

/// The interface's quads for this frame, back to front. Filled by the toolkit before the render phase
/// (its canvases' `LateUpdate`), drawn by the renderer after the 3D scene; the renderer only reads it.
class UiDrawList {
public:
    /// The list the window's renderer draws.
    static UiDrawList& Main();

    /// Whether a renderer draws this list (a window's display while it is installed). Without one
    /// (headless runs) the toolkit fills no quads, and so bakes no glyph atlases.
    bool Drawn() const { return drawn; }
    void SetDrawn(bool value) { drawn = value; }

    /// Empties the list (the toolkit, before it fills this frame's quads).
    void Clear() { quads.clear(); }
    /// Appends a quad on top of those already in the list.
    void Add(const UiQuad& quad) { quads.push_back(quad); }
    const std::vector<UiQuad>& Quads() const { return quads; }

    /// Tells the renderer that a texture's pixels were rewritten in place (a glyph atlas that grew), so
    /// that it uploads them again before drawing.
    void MarkTextureChanged(const Texture* texture) { changedTextures.push_back(texture); }
    /// The textures marked since the renderer last took them; the renderer empties it.
    std::vector<const Texture*> TakeChangedTextures();

    /// Asks the renderer to upload a texture before it draws its next frame, drawn in it or not (a
    /// glyph atlas baked while a scene loads), so that the frame that first shows it does not pay.
    void UploadAhead(const Texture* texture) { uploadsAhead.push_back(texture); }
    /// The textures asked for since the renderer last took them; the renderer empties it.
    std::vector<const Texture*> TakeUploadsAhead();

private:
    std::vector<UiQuad> quads;
    std::vector<const Texture*> changedTextures;
    std::vector<const Texture*> uploadsAhead;
    bool drawn = false;
};

}  // namespace Vantle::Engine

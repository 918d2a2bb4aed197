#pragma once

namespace Vantle::Engine {

class GameObject;
class Scene;

/// Bakes the glyph atlases an interface needs while it loads, so that no frame pays for one: for
/// each text of a tree, shown or not yet, the atlas of the largest size it is laid out at on this
/// screen, and the smaller ones of its font (a text scaling in is drawn smaller for a while). Atlases
/// are only baked for a window's renderer; headless nothing is drawn, so nothing is baked. A text
/// that later comes out larger (a bigger screen, a size set by a script) bakes its atlas when drawn.
class TextAtlases {
public:
    /// For the texts of `root` and everything below it, active or not.
    static void BakeFor(const GameObject& root);
    /// For the texts of every root of `scene`.
    static void BakeFor(const Scene& scene);
};

}  // namespace Vantle::Engine

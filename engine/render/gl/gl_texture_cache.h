#pragma once
#include "engine/render/gl/gl_api.h"

#include <unordered_map>

namespace Vantle::Engine {

class Texture;

/// The GL copies of the textures drawn so far, uploaded on first use. Textures are assets that live as
/// long as the resource cache (or the interface's atlas); one rewritten in place must be `Forget`-ten
/// so that its new pixels are uploaded.
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    /// The GL texture for `texture`, or a white pixel for null (plain colour) or an empty texture.
    GLuint Get(const Texture* texture);
    /// Drops the GL copy, so that the next `Get` uploads the pixels again.
    void Forget(const Texture* texture);

private:
    GLuint white = 0;
    std::unordered_map<const Texture*, GLuint> textures;
};

}  // namespace Vantle::Engine

#pragma once
#include "engine/render/gl/gl_api.h"

namespace Vantle::Engine {

/// The depth seen from the directional light: a square depth texture with comparison sampling, so that
/// the lit shader's lookups come back already filtered between neighbouring texels (the hardware's share
/// of the soft shadow edge).
class GlShadowMap {
public:
    /// `size` texels a side.
    explicit GlShadowMap(int size);
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;
    ~GlShadowMap();

    /// Binds the map for drawing depth and clears it.
    void Begin() const;
    /// The depth texture, for the lit shader's shadow sampler.
    GLuint Texture() const { return depth; }
    int Size() const { return size; }

private:
    int size = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
};

}  // namespace Vantle::Engine

/*
 * Holds the renderer's shader texts as string constants, with shared GLSL pieces pasted in by the
 * preprocessor as neighbouring literals. Vertex and fragment texts meet by name: LitVertex and
 * SkinnedVertex write the same seven outputs, so LitFragment can follow either, and an output
 * renamed in one must be renamed in all three. Both sample the shadow map through `vShadow`, whose
 * depth is compared with what the two shadow vertex shaders drew. The surface piece reads `vUv`,
 * so it has to be pasted after that input is declared. Attribute locations are fixed numbers that
 * the vertex buffers must match.
 */
#pragma once
// The bodies of the renderer's shaders, in the GLSL subset shared by ES 3.00 and 3.30 core; the
// `#version` line is put in front when they are compiled (see `GlShader::Prelude`).

namespace Vantle::Engine::ShaderSources {

/// Fog shared by the lit and the flat shaders: 0 none, 1 linear, 2 exponential, 3 exponential squared.
#define VANTLE_FOG_GLSL                                                                                      \
    "uniform int uFogMode;\n"                                                                                \
    "uniform vec3 uFogColor;\n"                                                                              \
    "uniform vec3 uFogParams;  // density, start, end\n"                                                     \
    "float FogVisible(float distance) {\n"                                                                   \
    "    float visible = 1.0;\n"                                                                             \
    "    if (uFogMode == 1) visible = (uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4);\n" \
    "    else if (uFogMode == 2) visible = exp(-uFogParams.x * distance);\n"                                 \
    "    else if (uFogMode == 3) { float k = uFogParams.x * distance; visible = exp(-k * k); }\n"            \
    "    return clamp(visible, 0.0, 1.0);\n"                                                                 \
    "}\n"                                                                                                    \
    "vec3 ApplyFog(vec3 color, float distance) { return mix(uFogColor, color, FogVisible(distance)); }\n"

/// The vertex position and the instance's model matrix, as `GlMesh` binds them, shared by the lit and
/// the shadow shaders.
#define VANTLE_INSTANCE_GLSL                    \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 3) in vec4 aModel0;\n"   \
    "layout(location = 4) in vec4 aModel1;\n"   \
    "layout(location = 5) in vec4 aModel2;\n"   \
    "layout(location = 6) in vec4 aModel3;\n"   \
    "mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"

/// Lit primitives, one instance per object: the model matrix and colour come per instance.
inline constexpr const char* LitVertex = VANTLE_INSTANCE_GLSL R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aDetail;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uLightMatrix;       // world to the shadow map's 0..1 texture space and depth
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vShadow;
out vec2 vUv;
out vec4 vColor;
out vec4 vDetail;
out vec4 vOwn;
void main() {
    mat4 model = Model();
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    // The inverse transpose keeps normals square to stretched surfaces (a flattened sphere).
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vWorld = world.xyz;
    // Looked up a little off the surface, along its normal, so a surface never shadows itself.
    vShadow = (uLightMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz;
    vUv = aUv;
    vColor = aColor;
    vDetail = aDetail;
    vOwn = vec4(0.0);
    gl_Position = uProjection * view;
}
)";

/// The bone palette of a skinned mesh and the blend of a vertex's four joints, shared by the skinned
/// lit and shadow shaders.
#define VANTLE_SKIN_GLSL                                                                       \
    "layout(location = 0) in vec3 aPosition;\n"                                                \
    "layout(location = 10) in vec4 aJoints;\n"                                                 \
    "layout(location = 11) in vec4 aWeights;\n"                                                \
    "uniform mat4 uBones[32];\n"                                                               \
    "mat4 Skin() {\n"                                                                          \
    "    return uBones[int(aJoints.x)] * aWeights.x + uBones[int(aJoints.y)] * aWeights.y +\n" \
    "           uBones[int(aJoints.z)] * aWeights.z + uBones[int(aJoints.w)] * aWeights.w;\n"  \
    "}\n"

/// Lit skinned meshes (people): the bones bend the mesh into the world; the colour and surface
/// detail are the material's, and a vertex's own colour shows where its alpha says.
inline constexpr const char* SkinnedVertex = VANTLE_SKIN_GLSL R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 9) in vec4 aOwnColor;
uniform vec4 uColor;
uniform vec4 uDetail;
uniform vec3 uOwnTint;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uLightMatrix;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vShadow;
out vec2 vUv;
out vec4 vColor;
out vec4 vDetail;
out vec4 vOwn;
void main() {
    mat4 skin = Skin();
    vec4 world = skin * vec4(aPosition, 1.0);
    // Bones turn and move but never stretch, so the matrix itself carries the normals.
    vNormal = mat3(skin) * aNormal;
    vWorld = world.xyz;
    vShadow = (uLightMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz;
    vUv = aUv;
    vColor = uColor;
    vDetail = uDetail;
    vOwn = vec4(aOwnColor.rgb * uOwnTint, aOwnColor.a);
    gl_Position = uProjection * (uView * world);
}
)";

/// Depth only, from the light, for skinned meshes.
inline constexpr const char* SkinnedShadowVertex = VANTLE_SKIN_GLSL R"(
uniform mat4 uLightClip;
void main() {
    gl_Position = uLightClip * (Skin() * vec4(aPosition, 1.0));
}
)";

/// Surface detail painted in world space from value noise (no textures to load or sample): one of
/// the `SurfacePattern` values, scaled, and the creases along the edges of box faces.
#define VANTLE_SURFACE_GLSL                                                                                  \
    "uniform float uTime;\n"                                                                                 \
    "float Hash(vec3 p) {\n"                                                                                 \
    "    p = fract(p * vec3(0.1031, 0.1030, 0.0973));\n"                                                     \
    "    p += dot(p, p.yxz + 33.33);\n"                                                                      \
    "    return fract((p.x + p.y) * p.z);\n"                                                                 \
    "}\n"                                                                                                    \
    "float Noise(vec3 p) {\n"                                                                                \
    "    vec3 i = floor(p); vec3 f = fract(p); f = f * f * (3.0 - 2.0 * f);\n"                               \
    "    vec2 e = vec2(1.0, 0.0);\n"                                                                         \
    "    return mix(mix(mix(Hash(i), Hash(i + e.xyy), f.x), mix(Hash(i + e.yxy), Hash(i + e.xxy), f.x), "    \
    "f.y),\n"                                                                                                \
    "               mix(mix(Hash(i + e.yyx), Hash(i + e.xyx), f.x), mix(Hash(i + e.yxx), Hash(i + e.xxx), "  \
    "f.x), f.y), f.z);\n"                                                                                    \
    "}\n"                                                                                                    \
    "// The plane a face lies in: top faces use x and z, side faces their own two axes.\n"                   \
    "vec2 Plane(vec3 p, vec3 n) { return abs(n.y) > 0.6 ? p.xz : (abs(n.x) > abs(n.z) ? p.zy : p.xy); }\n"   \
    "float Lines(vec2 q, float width) { vec2 g = abs(fract(q + 0.5) - 0.5); return 1.0 - smoothstep(width "  \
    "* 0.5, width, min(g.x, g.y)); }\n"                                                                      \
    "// Paints the pattern over `albedo`; returns how glossy the surface is (0 matte .. 1).\n"               \
    "float Surface(vec4 detail, vec3 world, vec3 n, inout vec3 albedo) {\n"                                  \
    "    int kind = int(detail.x + 0.5);\n"                                                                  \
    "    vec3 p = world / max(detail.y, 0.01);\n"                                                            \
    "    vec2 q = Plane(p, n);\n"                                                                            \
    "    float gloss = 0.06;\n"                                                                              \
    "    if (kind == 1) {\n"                                                                                 \
    "        float grain = 0.5 * Noise(p * 19.0) + 0.5 * Noise(p * 47.0);\n"                                 \
    "        float ripple = sin(p.x * 2.3 + p.z * 0.8 + Noise(p * 0.7) * 5.0);\n"                            \
    "        albedo *= (0.9 + 0.16 * grain) * (1.0 + 0.04 * ripple) * (0.93 + 0.14 * Noise(p * 0.22));\n"    \
    "    } else if (kind == 2) {\n"                                                                          \
    "        albedo *= (1.0 - 0.22 * Lines(q / 3.0, 0.012)) * (0.9 + 0.12 * Noise(p * 1.6)) * (0.96 + 0.08 " \
    "* Noise(p * 31.0));\n"                                                                                  \
    "    } else if (kind == 3) {\n"                                                                          \
    "        albedo *= (0.86 + 0.22 * Noise(p * 27.0)) * (0.9 + 0.14 * Noise(p * 0.35));\n"                  \
    "        float dash = step(abs(world.x), 0.12) * step(fract(world.z / 3.0), 0.5) * step(0.6, n.y);\n"    \
    "        albedo = mix(albedo, vec3(0.93, 0.88, 0.70), 0.85 * dash);\n"                                   \
    "    } else if (kind == 4) {\n"                                                                          \
    "        float plank = fract(p.z * 2.0);\n"                                                              \
    "        float seam = 1.0 - smoothstep(0.0, 0.05, min(plank, 1.0 - plank));\n"                           \
    "        float tone = 0.9 + 0.14 * Hash(vec3(0.0, 0.0, floor(p.z * 2.0)));\n"                            \
    "        albedo *= tone * (0.86 + 0.2 * Noise(vec3(p.x * 0.8, p.y * 9.0, p.z * 14.0))) * (1.0 - 0.35 * " \
    "seam);\n"                                                                                               \
    "    } else if (kind == 5) {\n"                                                                          \
    "        albedo *= 0.92 + 0.1 * Noise(vec3(p.x * 2.0, p.y * 60.0, p.z * 2.0));\n"                        \
    "        gloss = 0.7;\n"                                                                                 \
    "    } else if (kind == 6) {\n"                                                                          \
    "        float t = uTime * 0.4;\n"                                                                       \
    "        float w = 0.6 * Noise(vec3(p.x * 0.3 + t, t * 0.5, p.z * 0.3)) + 0.4 * Noise(vec3(p.x * 1.3, "  \
    "t * 1.7, p.z * 1.3 - t));\n"                                                                            \
    "        albedo *= 0.8 + 0.4 * w;\n"                                                                     \
    "        gloss = 0.35 + 0.65 * smoothstep(0.55, 0.8, w);\n"                                              \
    "    }\n"                                                                                                \
    "    if (detail.z > 0.5) {\n"                                                                            \
    "        vec2 edge = min(vUv, 1.0 - vUv) / max(fwidth(vUv), vec2(1e-5));\n"                              \
    "        albedo *= 1.0 - 0.28 * (1.0 - smoothstep(0.6, 1.8, min(edge.x, edge.y)));\n"                    \
    "    }\n"                                                                                                \
    "    return gloss;\n"                                                                                    \
    "}\n"

/// The light's share is dimmed by the shadow map (nine filtered taps: a soft edge); the ambient comes
/// from the sky above and the ground below; a rim of sky light outlines bodies against the ground.
inline constexpr const char* LitFragment = VANTLE_FOG_GLSL R"(
in vec3 vNormal;
in vec3 vWorld;
in vec3 vShadow;
in vec2 vUv;
in vec4 vColor;
in vec4 vDetail;
in vec4 vOwn;  // a skinned vertex's own colour, and how much of it shows
)" VANTLE_SURFACE_GLSL R"(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform int uShadows;            // 0: no shadow map this frame
uniform float uShadowTexel;      // one texel of the map, in its 0..1 space
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyAmbient;        // the sky's light from straight above
uniform vec3 uGroundAmbient;     // and what the ground throws back from below
uniform vec3 uRimColor;
uniform vec3 uCameraPosition;
out vec4 fragColor;
float Lit() {
    if (uShadows == 0) return 1.0;
    if (vShadow.z >= 1.0 || any(lessThan(vShadow.xy, vec2(0.0))) || any(greaterThan(vShadow.xy, vec2(1.0))))
        return 1.0;
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(vShadow.xy + vec2(float(x), float(y)) * uShadowTexel * 1.25, vShadow.z));
    return sum / 9.0;
}
void main() {
    vec4 albedo = mix(texture(uTexture, vUv) * vColor, vec4(vOwn.rgb, vColor.a), vOwn.a);
    vec3 n = normalize(vNormal);
    float gloss = Surface(vDetail, vWorld, n, albedo.rgb);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float shade = Lit();
    float diffuse = max(dot(n, -uLightDirection), 0.0) * shade;
    float highlight = gloss * pow(max(dot(n, normalize(toEye - uLightDirection)), 0.0), 8.0 + 56.0 * gloss) * shade;
    vec3 ambient = uAmbient + mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (0.35 + 0.65 * max(n.y, 0.0));
    vec3 lit = albedo.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight + uRimColor * rim;
    // The distance per pixel, not per vertex: the ground around a level is one box hundreds of units wide.
    fragColor = vec4(ApplyFog(lit, length(vWorld - uCameraPosition)), albedo.a);
}
)";

/// Depth only, from the light: the same instanced primitives as the lit shader.
inline constexpr const char* ShadowVertex = VANTLE_INSTANCE_GLSL R"(
uniform mat4 uLightClip;
void main() {
    gl_Position = uLightClip * (Model() * vec4(aPosition, 1.0));
}
)";

// The body is empty because the depth of a fragment comes from `gl_Position` without any help from
// the shader, and ES needs a fragment stage in a program that draws. It declares no inputs, so it
// fits both ShadowVertex and SkinnedShadowVertex, which write nothing but the position. With no
// texture read and no discard, whatever is drawn through it casts the shadow of its full shape,
// whatever its alpha. LitFragment later compares that depth with `vShadow.z`, so `uLightClip` and
// `uLightMatrix` must describe the same light view, one in clip space and the other in 0..1: a
// clip depth of 0 is 0.5 there.
inline constexpr const char* ShadowFragment = R"(
void main() {}
)";

/// World-space billboards built on the CPU each frame: particles.
inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;
out float vDistance;
void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

inline constexpr const char* FlatFragment = VANTLE_FOG_GLSL R"(
in vec4 vColor;
in vec2 vUv;
in float vDistance;
uniform int uShape;           // 1: a see-through particle, lit; 2: a glowing particle, added
uniform vec3 uParticleLight;  // the light on see-through particles
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    float r = length(vUv * 2.0 - 1.0);
    if (uShape == 2) {
        // A soft glow brightest at the middle; fog swallows it with distance instead of tinting it.
        float k = color.a * pow(clamp(1.0 - r, 0.0, 1.0), 1.5) * FogVisible(vDistance);
        if (k <= 0.002) discard;
        fragColor = vec4(color.rgb * k, 1.0);
    } else {
        color.a *= 1.0 - smoothstep(0.55, 1.0, r);
        if (color.a <= 0.004) discard;
        fragColor = vec4(ApplyFog(color.rgb * uParticleLight, vDistance), color.a);
    }
}
)";

/// The sky: one triangle over the whole view, the gradient from the bottom of the view to the top.
inline constexpr const char* SkyVertex = R"(
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// SkyVertex puts the triangle's corners at (-1, -1), (3, -1) and (-1, 3), so `vHeight` is 0, 0 and
// 2 there and runs from 0 to 1 over the part inside the view; halfway up the screen it is 0.5, an
// even mix of both colours. The clamp holds the ends if interpolation strays slightly past them.
// The gradient follows the screen, not the direction of view, so tilting the camera does not move
// it. Output alpha is 1 whatever the alpha of the two colours. The triangle lies at the far plane,
// depth 1, so a strict less-than depth test against a buffer cleared to 1 would reject it.
inline constexpr const char* SkyFragment = R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uBottom.rgb, uTop.rgb, clamp(vHeight, 0.0, 1.0)), 1.0);
}
)";

/// Interface quads in screen pixels, origin bottom left.
inline constexpr const char* UiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A one-channel texture normally samples as (r, 0, 0, 1), which would turn glyphs into opaque red
// and black boxes; the switch moves that channel into alpha instead. A texel of 0.5 under a vertex
// colour of (1, 0, 0, 0.8) gives (1, 0, 0, 0.4). The colour is not multiplied by alpha here, so
// blending has to do that. `uAlphaOnly` holds for a whole draw, so it must be set again when the
// texture changes kind; BuildUiGeometry starts a new run at each change of texture, which keeps
// one value per run. The texture is sampled for every quad, so a plain fill needs a white texel to
// show its exact vertex colour.
inline constexpr const char* UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaOnly;  // a one-channel picture (glyphs): white with that channel as alpha
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = (uAlphaOnly ? vec4(1.0, 1.0, 1.0, texel.r) : texel) * vColor;
}
)";

#undef VANTLE_FOG_GLSL
#undef VANTLE_INSTANCE_GLSL
#undef VANTLE_SURFACE_GLSL

}  // namespace Vantle::Engine::ShaderSources

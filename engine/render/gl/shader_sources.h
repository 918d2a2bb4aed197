#pragma once
// The bodies of the renderer's shaders, in the GLSL subset shared by ES 3.00 and 3.30 core; the
// `#version` line is put in front when they are compiled (see `GlShader::Prelude`).

namespace Vantle::Engine::ShaderSources {

/// Fog shared by the lit and the flat shaders: 0 none, 1 linear, 2 exponential, 3 exponential squared.
#define VANTLE_FOG_GLSL                                                                                      \
    "uniform int uFogMode;\n"                                                                                \
    "uniform vec3 uFogColor;\n"                                                                              \
    "uniform vec3 uFogParams;  // density, start, end\n"                                                     \
    "vec3 ApplyFog(vec3 color, float distance) {\n"                                                          \
    "    float visible = 1.0;\n"                                                                             \
    "    if (uFogMode == 1) visible = (uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4);\n" \
    "    else if (uFogMode == 2) visible = exp(-uFogParams.x * distance);\n"                                 \
    "    else if (uFogMode == 3) { float k = uFogParams.x * distance; visible = exp(-k * k); }\n"            \
    "    return mix(uFogColor, color, clamp(visible, 0.0, 1.0));\n"                                          \
    "}\n"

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
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uLightMatrix;       // world to the shadow map's 0..1 texture space and depth
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vShadow;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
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
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

/// The light's share is dimmed by the shadow map (nine filtered taps: a soft edge); the ambient comes
/// from the sky above and the ground below; a rim of sky light outlines bodies against the ground.
inline constexpr const char* LitFragment = VANTLE_FOG_GLSL R"(
in vec3 vNormal;
in vec3 vWorld;
in vec3 vShadow;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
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
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float diffuse = max(dot(n, -uLightDirection), 0.0) * Lit();
    vec3 ambient = uAmbient + mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * (0.35 + 0.65 * max(n.y, 0.0));
    vec3 lit = albedo.rgb * (ambient + uLightColor * diffuse) + uRimColor * rim;
    fragColor = vec4(ApplyFog(lit, vDistance), albedo.a);
}
)";

/// Depth only, from the light: the same instanced primitives as the lit shader.
inline constexpr const char* ShadowVertex = VANTLE_INSTANCE_GLSL R"(
uniform mat4 uLightClip;
void main() {
    gl_Position = uLightClip * (Model() * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* ShadowFragment = R"(
void main() {}
)";

/// Unlit world-space geometry built on the CPU each frame: rope strips and particle billboards.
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
uniform int uShape;  // 0: a rope strip, v across it; 1: a round particle, uv over its square
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (uShape == 0) {
        // Brighter along the middle of the strip, so a flat ribbon reads as a round cord.
        color.rgb *= 0.6 + 0.4 * sin(3.14159265 * vUv.y);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        color.a *= 1.0 - smoothstep(0.55, 1.0, r);
        if (color.a <= 0.004) discard;
    }
    fragColor = vec4(ApplyFog(color.rgb, vDistance), color.a);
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

inline constexpr const char* UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

#undef VANTLE_FOG_GLSL
#undef VANTLE_INSTANCE_GLSL

}  // namespace Vantle::Engine::ShaderSources

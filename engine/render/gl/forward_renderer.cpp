/*
 * Draws a whole frame with OpenGL. Render gathers the live components into `batches`, builds the
 * rope triangles and the shaken view, and fills the shadow map; then it draws sky, meshes,
 * particles with arcs, flash and interface over one another in that order, and resolves the target
 * for Present. The passes share `view`, `eyePosition`, `litVertices` and the shadow matrix, which
 * must be set before the passes that read them. GL state carries over between passes, so each one
 * sets what it depends on. A GL context must be current throughout, including construction and
 * destruction.
 */
#include "engine/render/gl/forward_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "base/log.h"
#include "engine/camera/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/render/electric_arcs.h"
#include "engine/render/gl/arc_geometry.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/gl/shadow_frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_effects.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"
#include "engine/rope/rope.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {

// The constructor builds one mesh for each entry, and the drawing indexes `meshes` by the enum's
// value without a null check. A new primitive must be listed here before anything draws it.
constexpr PrimitiveMesh kPrimitives[] = {PrimitiveMesh::Box,     PrimitiveMesh::Sphere,
                                         PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder,
                                         PrimitiveMesh::Cone,    PrimitiveMesh::Quad};

void SetMatrix(GLint location, const Matrix4x4& m) {
    // With GL_FALSE OpenGL reads the 16 floats column by column, so the matrix has to store them
    // in that order.
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}
void SetRgb(GLint location, Color c, float scale = 1) {
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

// These numbers go to the shaders as `uFogMode` and must agree with the values tested there; 0
// stands for no fog.
int FogModeIndex() {
    if (!RenderSettings::Fog()) return 0;
    switch (RenderSettings::FogMode()) {
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

}  // namespace

// The shaders take the raw pointer of `programCache`, so that member must be declared before them
// in the class. `lit` and `skinned` share one fragment shader, which lets SetLitUniforms serve
// both. The lit stream fills attributes 0, 1, 2 and 7; DrawLitStream supplies 3 to 6 and 8 as
// constants.
ForwardRenderer::ForwardRenderer(GlslDialect dialect, ForwardRendererSettings s)
    : settings(s),
      programCache(std::make_unique<GlProgramCache>(s.programCache)),
      lit("lit", dialect, ShaderSources::LitVertex, ShaderSources::LitFragment, programCache.get()),
      skinned("skinned", dialect, ShaderSources::SkinnedVertex, ShaderSources::LitFragment,
              programCache.get()),
      shadowShader("shadow", dialect, ShaderSources::ShadowVertex, ShaderSources::ShadowFragment,
                   programCache.get()),
      skinnedShadow("skinned shadow", dialect, ShaderSources::SkinnedShadowVertex,
                    ShaderSources::ShadowFragment, programCache.get()),
      flat("flat", dialect, ShaderSources::FlatVertex, ShaderSources::FlatFragment, programCache.get()),
      sky("sky", dialect, ShaderSources::SkyVertex, ShaderSources::SkyFragment, programCache.get()),
      uiShader("interface", dialect, ShaderSources::UiVertex, ShaderSources::UiFragment, programCache.get()),
      target(s.msaaSamples),
      flatBuffer(sizeof(FlatVertex), {{0, 3, offsetof(FlatVertex, position)},
                                      {1, 4, offsetof(FlatVertex, color)},
                                      {2, 2, offsetof(FlatVertex, uv)}}),
      litBuffer(sizeof(LitVertex), {{0, 3, offsetof(LitVertex, position)},
                                    {1, 3, offsetof(LitVertex, normal)},
                                    {2, 2, offsetof(LitVertex, uv)},
                                    {7, 4, offsetof(LitVertex, color)}}),
      uiBuffer(sizeof(UiVertex), {{0, 2, offsetof(UiVertex, position)},
                                  {1, 2, offsetof(UiVertex, uv)},
                                  {2, 4, offsetof(UiVertex, color)}}) {
    for (PrimitiveMesh p : kPrimitives)
        meshes[static_cast<std::size_t>(p)] = std::make_unique<GlMesh>(BuildPrimitive(p, settings.detail));
    // The sky and the flash draw without vertex buffers, but a core profile context still needs
    // some vertex array bound to draw.
    glGenVertexArrays(1, &emptyVertexArray);
    // Samplers are set once, since a program keeps its uniform values: unit 0 holds the surface
    // texture and unit 1 the shadow map. glUniform writes to the program in use, hence Use first.
    for (const GlShader* shader : {&lit, &skinned, &uiShader}) {
        shader->Use();
        glUniform1i(shader->Uniform("uTexture"), 0);
    }
    for (const GlShader* shader : {&lit, &skinned}) {
        shader->Use();
        glUniform1i(shader->Uniform("uShadowMap"), 1);
    }
    // Stays null when shadows are off or the map has no size; Render then skips the shadow pass.
    if (settings.shadows.enabled && settings.shadows.mapSize > 0)
        shadowMap = std::make_unique<GlShadowMap>(settings.shadows.mapSize);
    // Saved only after all the shaders above are built, so that each of them can be in the cache.
    // A failure costs only the saving, so it is a warning and the renderer carries on.
    if (const std::string problem = programCache->Save(); !problem.empty())
        Base::Log::Warning("Compiled programs are not kept for the next start: " + problem);
    if (programCache->Usable())
        Base::Log::Info("Renderer: " + std::to_string(programCache->Restored()) +
                        " program(s) from the kept binaries, " + std::to_string(programCache->Kept()) +
                        " compiled and kept");
}

ForwardRenderer::~ForwardRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

// Without a camera the frame still gets its sky, flash and interface; only the passes that need a
// view are left out.
void ForwardRenderer::Render(const Camera* camera, int width, int height, UiDrawList& ui) {
    stats = {};
    // Cleared each frame so that SetLitUniforms does not use an old map when the shadow pass does
    // not run.
    shadowsDrawn = false;
    if (camera) {
        {
            CpuTimer timer(stats);
            // Must come before BuildRopes, which walks the ropes collected here. The rope
            // triangles in turn must be ready before the shadow pass, as ropes cast shadows too.
            batches.Collect(SceneGraph::LiveComponents());
            BuildRopes();
            // The shake moves the eye in its own plane; the camera itself, and every ray cast from it,
            // stay where the game put them.
            const Vector3 shake = ScreenEffects::ShakeOffset(Time::UnscaledTime());
            // Moving the eye one way equals moving the scene the other, hence the minus signs.
            // Multiplied on the left, the shift applies after the camera's matrix and so along the
            // camera's own axes: with shake.x at 0.1, a point at x = 2 in view space lands at 1.9.
            Matrix4x4 kick = Matrix4x4::Identity();
            kick.Set(0, 3, -shake.x);
            kick.Set(1, 3, -shake.y);
            view = kick * camera->WorldToCameraMatrix();
            const Transform& eye = camera->transform();
            // The same shift in world space, so that billboards, arcs and lighting see the eye
            // where `view` puts it.
            eyePosition = eye.Position() + eye.Right() * shake.x + eye.Up() * shake.y;
        }
        if (shadowMap) DrawShadows(*camera);
    }
    target.Begin(width, height);
    // glClear obeys the depth mask: with the mask off, the depth of the last frame would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky();
    if (camera) {
        DrawMeshes(*camera);
        DrawFlat(*camera);
    }
    DrawFlash();
    DrawUi(ui, width, height);
    target.Resolve();
}

// Call after Render. The window's size is passed separately, so it may differ from the size of the
// drawn frame.
void ForwardRenderer::Present(int windowWidth, int windowHeight) {
    target.Present(windowWidth, windowHeight);
}

void ForwardRenderer::DrawShadows(const Camera& camera) {
    const float near = camera.NearClipPlane();
    // Shadows reach to the shorter of their own distance and the camera's far plane, but at least
    // 0.1 past the near plane, so that the slice keeps some depth. With near 0.3, distance 60 and
    // a far plane of 1000, the slice ends at 60; with distance 0 it ends at 0.4.
    const float far = std::max(near + 0.1f, std::min(settings.shadows.distance, camera.FarClipPlane()));
    ViewSlice slice;
    // The bits of `i` pick the corner: bit 0 right, bit 1 top, and the first four lie on the near
    // side. So 6 is the top left corner of the far side.
    for (int i = 0; i < 8; ++i)
        slice[static_cast<std::size_t>(i)] = camera.ViewportToWorldPoint(
            {static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), i < 4 ? near : far});
    CpuTimer timer(stats);
    const Vector3 light = RenderSettings::LightDirection();
    const ShadowFrustum frustum =
        FitShadowFrustum(slice, light, shadowMap->Size(), settings.shadows.casterReach);
    timer.Stop();
    const Matrix4x4& clip = frustum.clip;
    // Kept for SetLitUniforms, which turns the normal offset from texels into world units with it.
    shadowTexelSize = frustum.texelSize;
    // Clip space (-1..1) to the map's texture space (0..1), depth included.
    Matrix4x4 toTexture = Matrix4x4::Identity();
    // Each axis becomes 0.5 * v + 0.5, so -1 goes to 0 and 1 goes to 1.
    for (int axis = 0; axis < 3; ++axis) {
        toTexture.Set(axis, axis, 0.5f);
        toTexture.Set(axis, 3, 0.5f);
    }
    shadowMatrix = toTexture * clip;

    shadowMap->Begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast (thin quads and open ends); the slope-scaled offset keeps lit faces clear of acne.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    shadowShader.Use();
    SetMatrix(shadowShader.Uniform("uLightClip"), clip);
    for (const auto& [key, instances] : batches.Meshes()) {
        // See-through surfaces throw no shadow, nor do those that are told not to.
        if (instances.empty() || key.blended || key.shadowless) continue;
        meshes[static_cast<std::size_t>(key.mesh)]->DrawInstances(instances);
        ++stats.drawCalls;
        ++stats.shadowDrawCalls;
    }
    // The ropes use `shadowShader`, so they must be drawn before `skinnedShadow` takes its place.
    if (!litVertices.empty()) {
        DrawLitStream();
        ++stats.shadowDrawCalls;
    }
    if (!batches.Skinned().empty()) {
        skinnedShadow.Use();
        SetMatrix(skinnedShadow.Uniform("uLightClip"), clip);
        const GLint bones = skinnedShadow.Uniform("uBones");
        for (const SkinnedDraw& draw : batches.Skinned()) {
            // Skinned draws are not sorted by transparency as the mesh batches are, so the
            // material's alpha is tested here. A draw without a material casts a shadow.
            if (draw.material && draw.material->Color().a < 1) continue;
            // The bone matrices of all figures lie in one array; a figure's own run starts at
            // `firstBone` and is as long as its geometry's bone list.
            SkinnedMeshFor(draw).Draw(bones, &batches.Palettes()[draw.firstBone],
                                      static_cast<int>(draw.geometry->bones.size()));
            ++stats.drawCalls;
            ++stats.shadowDrawCalls;
        }
    }
    // Left on, the offset would also push back the depth of the filled triangles in the main pass.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsDrawn = true;
}

void ForwardRenderer::DrawSky() {
    // Turning the depth test off also stops depth writes, so the sky leaves the cleared depth
    // alone and everything later draws over it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    sky.Use();
    const Color top = RenderSettings::SkyTopColor(), bottom = RenderSettings::SkyBottomColor();
    glUniform4f(sky.Uniform("uTop"), top.r, top.g, top.b, 1);
    glUniform4f(sky.Uniform("uBottom"), bottom.r, bottom.g, bottom.b, 1);
    glBindVertexArray(emptyVertexArray);
    // One triangle with no attributes bound: the vertex shader has to make the corners from the
    // vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

// The shader must already be in use. The view is the shaken one from Render rather than the
// camera's own matrix, so meshes, particles and arcs shake together.
void ForwardRenderer::SetSceneUniforms(const GlShader& shader, const Camera& camera) const {
    SetMatrix(shader.Uniform("uView"), view);
    SetMatrix(shader.Uniform("uProjection"), camera.ProjectionMatrix());
    glUniform1i(shader.Uniform("uFogMode"), FogModeIndex());
    SetRgb(shader.Uniform("uFogColor"), RenderSettings::FogColor());
    glUniform3f(shader.Uniform("uFogParams"), RenderSettings::FogDensity(),
                RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance());
}

// The order is ropes, opaque meshes, skinned figures, see-through meshes. This relies on
// `batches.Meshes()` listing blended batches after all opaque ones: once the first blended batch
// turns depth writes off, they stay off until the end.
void ForwardRenderer::DrawMeshes(const Camera& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our axes are left-handed (x right, y up, z forward), so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    // `lit` goes second because each call leaves its program in use, and the ropes and batches
    // below draw with `lit`.
    SetLitUniforms(skinned, camera);
    SetLitUniforms(lit, camera);
    // SetLitUniforms leaves unit 1 active when there are shadows; without this the surface
    // textures would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    if (!litVertices.empty()) {
        // Ropes and hooks first, among the opaque: tubes are closed, so both faces may be drawn.
        glBindTexture(GL_TEXTURE_2D, textures.Get(nullptr));
        glDisable(GL_CULL_FACE);
        DrawLitStream();
        glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(litVertices.size()) / 3;
    }
    bool skinnedDrawn = false;
    for (const auto& [key, instances] : batches.Meshes()) {
        if (instances.empty()) continue;
        // Figures are opaque company for the see-through surfaces: drawn just before the first of
        // those, while depth writes are on and blending is off, they show through glass in front
        // of them.
        if (key.blended && !skinnedDrawn) {
            DrawSkinned();
            skinnedDrawn = true;
        }
        if (key.blended) {
            // See-through surfaces come last, blended over what is behind and leaving the depth alone.
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, textures.Get(key.texture));
        GlMesh& mesh = *meshes[static_cast<std::size_t>(key.mesh)];
        mesh.DrawInstances(instances);
        ++stats.drawCalls;
        stats.instances += static_cast<int>(instances.size());
        stats.triangles += mesh.TriangleCount() * static_cast<int>(instances.size());
    }
    // With no blended batch the loop never reached the figures.
    if (!skinnedDrawn) DrawSkinned();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ForwardRenderer::SetLitUniforms(const GlShader& shader, const Camera& camera) {
    // This local name hides the member `lit`, so everything below acts on the shader passed in,
    // which may be `skinned`.
    const GlShader& lit = shader;
    lit.Use();
    SetSceneUniforms(lit, camera);
    const Vector3 light = RenderSettings::LightDirection();
    glUniform3f(lit.Uniform("uLightDirection"), light.x, light.y, light.z);
    SetRgb(lit.Uniform("uLightColor"), RenderSettings::LightColor(), RenderSettings::LightIntensity());
    SetRgb(lit.Uniform("uAmbient"), RenderSettings::AmbientColor());
    const Color skyTop = RenderSettings::SkyTopColor(), horizon = RenderSettings::SkyBottomColor();
    SetRgb(lit.Uniform("uSkyAmbient"), skyTop, settings.skyAmbient);
    SetRgb(lit.Uniform("uGroundAmbient"), horizon, settings.groundAmbient);
    // The rim takes the horizon's colour moved 35% of the way to white.
    SetRgb(lit.Uniform("uRimColor"), Color::Lerp(horizon, Color::White(), 0.35f), settings.rimStrength);
    glUniform3f(lit.Uniform("uCameraPosition"), eyePosition.x, eyePosition.y, eyePosition.z);
    glUniform1i(lit.Uniform("uShadows"), shadowsDrawn ? 1 : 0);
    // Game time without the time scale: water keeps moving in slow motion, and a recorded run is
    // drawn the same every time.
    glUniform1f(lit.Uniform("uTime"), static_cast<float>(std::fmod(Time::UnscaledTime(), 3600.0)));
    if (shadowsDrawn) {
        const float texel = 1.0f / static_cast<float>(shadowMap->Size());
        SetMatrix(lit.Uniform("uLightMatrix"), shadowMatrix);
        glUniform1f(lit.Uniform("uShadowTexel"), texel);
        // The offset follows the map's resolution: with texels of 0.05 world units and a setting
        // of 2, it is 0.1 units.
        glUniform1f(lit.Uniform("uShadowNormalOffset"),
                    shadowTexelSize * settings.shadows.normalOffsetTexels);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap->Texture());
    } else {
        SetMatrix(lit.Uniform("uLightMatrix"), Matrix4x4::Identity());
        glUniform1f(lit.Uniform("uShadowNormalOffset"), 0);
    }
}

void ForwardRenderer::DrawSkinned() {
    if (batches.Skinned().empty()) return;
    skinned.Use();
    const GLint bones = skinned.Uniform("uBones");
    const GLint color = skinned.Uniform("uColor");
    const GLint detail = skinned.Uniform("uDetail");
    const GLint ownTint = skinned.Uniform("uOwnTint");
    for (const SkinnedDraw& draw : batches.Skinned()) {
        const Material* m = draw.material;
        // Without a material the figure is white, with detail 0 at scale 1, the same plain detail
        // that DrawLitStream gives the ropes.
        const Color c = m ? m->Color() : Color::White();
        glUniform4f(color, c.r, c.g, c.b, c.a);
        glUniform4f(detail, m ? static_cast<float>(m->Surface()) : 0, m ? m->SurfaceScale() : 1, 0, 0);
        SetRgb(ownTint, draw.ownTint);
        glBindTexture(GL_TEXTURE_2D, textures.Get(m ? m->MainTexture() : nullptr));
        const GlSkinnedMesh& mesh = SkinnedMeshFor(draw);
        mesh.Draw(bones, &batches.Palettes()[draw.firstBone], static_cast<int>(draw.geometry->bones.size()));
        ++stats.drawCalls;
        ++stats.skinnedDraws;
        stats.triangles += mesh.TriangleCount();
    }
    // DrawMeshes goes on with its remaining batches after this and expects `lit` in use. The early
    // return above never left it, so both paths end alike.
    lit.Use();
}

const GlSkinnedMesh& ForwardRenderer::SkinnedMeshFor(const SkinnedDraw& draw) {
    // Uploads are kept by the geometry's address and made at the first draw, be it for the shadow
    // or the main pass. The same geometry object is not uploaded again here, so later changes made
    // to it in place do not trigger a new upload.
    UploadedSkin& entry = skins[draw.geometry.get()];
    if (!entry.mesh) {
        entry.geometry = draw.geometry;
        entry.mesh = std::make_unique<GlSkinnedMesh>(*draw.geometry);
    }
    return *entry.mesh;
}

void ForwardRenderer::BuildRopes() {
    // All ropes share this one stream, which both the shadow and the main pass draw.
    litVertices.clear();
    for (const Rope* rope : batches.Ropes()) {
        // The hand skin tints the meshes of its rope object (its ends); the tube takes the same colour.
        Color color = settings.ropeColor;
        if (const auto* mesh = rope->GetComponentInChildren<MeshRenderer>())
            if (const auto& material = mesh->SharedMaterial()) color = material->Color();
        const RopeStyle style = rope->Style();
        // A copy for each rope, since the frost thickening below must not build up in the
        // settings.
        RopeLook look = settings.rope;
        if (style == RopeStyle::Frost) look.radius *= look.frostThickening;
        // Tube, frost and end pieces all use these limited points, so that they stay joined.
        const std::vector<Vector3> points = LimitSag(rope->Particles(), look);
        AppendTube(litVertices, points, color, look);
        if (style == RopeStyle::Frost) AppendFrost(litVertices, points, look);
        // Each end carries a hook (or a dart) pointing on along the rope's last stretch, out past the
        // end's ball.
        const std::size_t n = points.size();
        // Pairs each end with its neighbour so that `end - inner` points outward at both ends. At
        // least two points are needed for this.
        for (const auto& [end, inner] :
             {std::pair{points[n - 1], points[n - 2]}, std::pair{points[0], points[1]}}) {
            const Vector3 along = (end - inner).Normalized();
            // Two points in one place give no direction, so that end gets no hook or dart.
            if (along.SqrMagnitude() == 0) continue;
            if (style == RopeStyle::Dart)
                AppendDart(litVertices, end + along * (look.dartLength + 0.1f), along, color, look);
            else
                AppendHook(litVertices, end + along * (look.hookLength + 0.16f), along, look);
        }
    }
}

// Draws with whatever program is in use, which lets the shadow and the main pass share it.
// `litVertices` must not be empty by convention of both callers, who test it first.
void ForwardRenderer::DrawLitStream() {
    litBuffer.Upload(litVertices.data(), litVertices.size() * sizeof(LitVertex));
    // One instance at the world's origin: the model matrix is the identity, the detail plain. These are
    // the current values of attributes without arrays, set before each draw as they are context state.
    glVertexAttrib4f(3, 1, 0, 0, 0);
    glVertexAttrib4f(4, 0, 1, 0, 0);
    glVertexAttrib4f(5, 0, 0, 1, 0);
    glVertexAttrib4f(6, 0, 0, 0, 1);
    glVertexAttrib4f(8, 0, 1, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(litVertices.size()));
}

void ForwardRenderer::DrawFlat(const Camera& camera) {
    const Transform& eye = camera.transform();
    // Position comes from the shaken eye, while the axes come from the camera, as the shake shifts
    // the view without turning it.
    const CameraFrame frame{eyePosition, eye.Right(), eye.Up()};
    flatVertices.clear();
    alphaParticles.clear();
    glowParticles.clear();
    {
        CpuTimer timer(stats);
        for (const ParticleSystem* system : batches.ParticleSystems()) {
            const ParticleLook look = system->Look();
            AppendBillboards(look.blend == ParticleBlend::Additive ? glowParticles : alphaParticles,
                             system->Particles(), look, eyePosition);
        }
        // The order here is fixed: see-through particles, then glowing ones, then arcs. The two
        // draws below split the buffer by count alone, so anything added before the see-through
        // quads would be drawn with the wrong blending.
        AppendBillboardQuads(flatVertices, alphaParticles, frame);
        AppendBillboardQuads(flatVertices, glowParticles, frame);
        AppendArcs();
    }
    if (flatVertices.empty()) return;
    // Each billboard gives two triangles, six vertices. With 10 see-through and 4 glowing
    // particles and 300 arc vertices, the first draw takes 60 vertices and the second the other
    // 324, starting at 60.
    const auto alphaVertices = static_cast<GLsizei>(alphaParticles.size() * 6);
    // The arcs glow as the glowing particles do, in the same draw.
    const auto glowVertices = static_cast<GLsizei>(flatVertices.size()) - alphaVertices;

    glDisable(GL_CULL_FACE);  // billboards are seen from either side
    glEnable(GL_BLEND);
    // The depth test is still on from DrawMeshes, so solid things hide particles, but particles
    // write no depth and so do not cut holes in one another.
    glDepthMask(GL_FALSE);
    flat.Use();
    SetSceneUniforms(flat, camera);
    // See-through particles take the light a surface facing the sun would, so smoke sits in the scene.
    const Color sun = RenderSettings::LightColor(), ambient = RenderSettings::AmbientColor();
    const Color sky = RenderSettings::SkyTopColor();
    const float sunShare = 0.8f * RenderSettings::LightIntensity();
    // Takes one channel each of ambient, sky and sun, and caps the sum at 1. With ambient 0.3, sky
    // 0.5 at a share of 0.2 and a full sun share of 0.8, the sum of 1.2 becomes 1.
    auto light = [&](float a, float k, float s) {
        return std::min(a + k * settings.skyAmbient + s * sunShare, 1.0f);
    };
    glUniform3f(flat.Uniform("uParticleLight"), light(ambient.r, sky.r, sun.r),
                light(ambient.g, sky.g, sun.g), light(ambient.b, sky.b, sun.b));
    flatBuffer.Upload(flatVertices.data(), flatVertices.size() * sizeof(FlatVertex));
    if (alphaVertices > 0) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The shape number tells the shader which of the two draws it is in, so 1 and 2 must keep
        // matching its code.
        glUniform1i(flat.Uniform("uShape"), 1);
        glDrawArrays(GL_TRIANGLES, 0, alphaVertices);
        ++stats.drawCalls;
        stats.triangles += alphaVertices / 3;
    }
    if (glowVertices > 0) {
        // Light adds up; the frame's alpha stays as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glUniform1i(flat.Uniform("uShape"), 2);
        glDrawArrays(GL_TRIANGLES, alphaVertices, glowVertices);
        ++stats.drawCalls;
        stats.triangles += glowVertices / 3;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ForwardRenderer::AppendArcs() {
    // A new jag every other frame: every frame reads as noise, slower as a still line.
    const auto jag = static_cast<std::uint32_t>(Time::FrameCount() / 2);
    std::uint32_t index = 0;
    for (const ElectricArcs* arcs : batches.Arcs()) {
        for (const ElectricArcs::Arc& arc : arcs->Arcs()) {
            // Counted before an arc can be skipped, so that one losing its transform does not
            // change the jags of those after it.
            ++index;
            auto from = arcs->Where(arc.from), to = arcs->Where(arc.to);
            if (!from || !to) continue;
            // A crackle off the end of a limb runs on past its end.
            if (arc.past > 0) std::tie(from, to) = std::pair{*to, *to + (*to - *from) * arc.past};
            // The seed mixes the arc's number with the jag's, so arcs drawn in one frame differ
            // from each other. Unsigned overflow just wraps.
            ArcStroke stroke{*from,           *to,   arcs->glowColor,
                             arcs->glowWidth, 0.16f, index * 7919u + jag * 104729u};
            // Each end moves along its own line to the eye, so it keeps its place on screen and
            // only its depth changes.
            if (arc.lift != 0) {
                stroke.from = stroke.from + (eyePosition - stroke.from).Normalized() * arc.lift;
                stroke.to = stroke.to + (eyePosition - stroke.to).Normalized() * arc.lift;
            }
            // The same jags twice: a wide coloured glow and a thin white-hot core along it.
            AppendArc(flatVertices, stroke, eyePosition);
            // Only colour and width may change between the two calls: ends, jag and seed fix the
            // points, and the core would leave its glow if one of them differed.
            stroke.color = arcs->coreColor;
            stroke.width = arcs->coreWidth;
            AppendArc(flatVertices, stroke, eyePosition);
        }
    }
}

void ForwardRenderer::DrawFlash() {
    const Color flash = ScreenEffects::FlashColor(Time::UnscaledTime());
    // About one step of an 8-bit channel; a weaker flash would hardly show and is not worth a
    // full-screen draw.
    if (flash.a <= 0.004f) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    sky.Use();
    // The sky program serves again, with both colours equal so that no gradient shows. The
    // strength is multiplied in here and alpha passed as 1: a red of 1 at strength 0.5 goes in as
    // 0.5.
    glUniform4f(sky.Uniform("uTop"), flash.r * flash.a, flash.g * flash.a, flash.b * flash.a, 1);
    glUniform4f(sky.Uniform("uBottom"), flash.r * flash.a, flash.g * flash.a, flash.b * flash.a, 1);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDisable(GL_BLEND);
}

void ForwardRenderer::DrawUi(UiDrawList& ui, int width, int height) {
    // Forgetting comes before any Get, so that a changed texture is not drawn from its old upload.
    // Both loops stand before the early return, so they run even when the interface has nothing to
    // draw.
    for (const Texture* changed : ui.TakeChangedTextures()) textures.Forget(changed);
    // Called only for its effect: the texture is made ready now instead of at its first draw.
    for (const Texture* ahead : ui.TakeUploadsAhead()) textures.Get(ahead);
    {
        CpuTimer timer(stats);
        BuildUiGeometry(ui.Quads(), uiVertices, uiRuns);
    }
    if (uiRuns.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The alpha factors differ from the colour ones: half-transparent over opaque gives 0.5 + 0.5
    // * 1 = 1, where using the colour factors for alpha would give 0.75.
    glEnable(GL_BLEND);
    // Straight alpha for colour, and the frame's alpha kept opaque where the scene was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiShader.Use();
    glUniform2f(uiShader.Uniform("uScreenSize"), static_cast<float>(width), static_cast<float>(height));
    uiBuffer.Upload(uiVertices.data(), uiVertices.size() * sizeof(UiVertex));
    glActiveTexture(GL_TEXTURE0);
    const GLint alphaOnly = uiShader.Uniform("uAlphaOnly");
    // There is no depth test, so the order of the runs decides what lies on top and must be kept.
    for (const UiRun& run : uiRuns) {
        glBindTexture(GL_TEXTURE_2D, textures.Get(run.texture));
        // An alpha-only texture carries no colour of its own, so the shader is told to treat it
        // differently; a run without a texture counts as ordinary.
        glUniform1i(alphaOnly, run.texture && run.texture->PixelFormat() == Texture::Format::Alpha ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
        ++stats.drawCalls;
        stats.triangles += run.vertexCount / 3;
    }
    glDisable(GL_BLEND);
}

}  // namespace Vantle::Engine

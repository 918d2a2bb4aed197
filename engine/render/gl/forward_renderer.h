#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/flat_geometry.h"
#include "engine/render/gl/gl_frame_target.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program_cache.h"
#include "engine/render/gl/gl_shader.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_skinned_mesh.h"
#include "engine/render/gl/gl_stream_buffer.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/primitive_geometry.h"
#include "engine/render/gl/render_stats.h"
#include "engine/render/gl/rope_geometry.h"
#include "engine/render/gl/scene_batches.h"
#include "engine/render/gl/ui_geometry.h"

namespace Vantle::Engine {

class Camera;
class UiDrawList;

/// The directional light's shadows.
struct ShadowSettings {
    bool enabled = true;
    /// Texels a side of the shadow map.
    int mapSize = 1024;
    /// How far along the camera's view shadows are drawn; beyond that fog and distance hide them.
    float distance = 38;
    /// How far beyond that part of the view (towards the light) things still throw shadows into it.
    float casterReach = 30;
    /// How far off a surface, in shadow-map texels, its lookups are made (against self-shadowing).
    float normalOffsetTexels = 1.5f;
};

/// How the forward renderer draws what the scene does not say.
struct ForwardRendererSettings {
    /// Multisampling of the frame (clamped to what the GL offers; 0 for none). Low-poly edges need it.
    int msaaSamples = 4;
    /// Ropes are drawn as lit tubes with a hook on each end, in the colour of the first mesh renderer
    /// on the rope's object or below it (the hand skin's rope colour), else in `ropeColor`.
    RopeLook rope{};
    Color ropeColor{0.96f, 0.84f, 0.30f, 1};
    PrimitiveDetail detail{};
    ShadowSettings shadows{};
    /// How much of the sky gradient's light reaches surfaces from above (the top colour) and from
    /// below (the horizon colour, darkened as the ground throws it back), beside the ambient colour.
    float skyAmbient = 0.24f;
    float groundAmbient = 0.12f;
    /// The strength of the sky-coloured rim on edges seen side-on, which lifts bodies off the ground.
    float rimStrength = 0.45f;
    /// The file the linked programs are kept in between runs (none when empty).
    std::filesystem::path programCache;
};

/// Draws a frame on the GL ES 3.0 subset, forward: the sky gradient, the live mesh renderers and
/// skinned mesh parts (instanced per primitive and texture), the skinned people (one draw each, bent by
/// their bones on the GPU; all of these lit by the one directional light and the
/// ambient light, shadowed, fogged), the ropes as lit tubes, the particles as billboards (lit and
/// see-through, then glowing) and the electric arcs glowing with them, the screen flash, then the interface
/// quads on top. The screen shake moves the eye for drawing only. Needs a current GL context for its whole
/// life; one per window.
class ForwardRenderer {
public:
    explicit ForwardRenderer(GlslDialect dialect, ForwardRendererSettings settings = {});
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;
    ~ForwardRenderer();

    /// Draws one frame of `width` x `height` pixels, seen from `camera` (only the sky and the interface
    /// without one), into the renderer's own frame target. Called once per frame in the render phase.
    void Render(const Camera* camera, int width, int height, UiDrawList& ui);
    /// Copies the last frame onto the window's framebuffer, before the window swaps.
    void Present(int windowWidth, int windowHeight);
    /// The last frame's pixels (RGBA, top row first); readable at any time after `Render`.
    Texture ReadLastFrame() const { return target.ReadPixels(); }

    /// What the last `Render` drew.
    const RenderStats& Stats() const { return stats; }
    /// The GL copies of textures, for textures rewritten in place and uploads ahead of first use.
    GlTextureCache& Textures() { return textures; }
    /// How many programs came from the kept binaries, and how many were compiled.
    const GlProgramCache& Programs() const { return *programCache; }
    const ForwardRendererSettings& Settings() const { return settings; }

private:
    void DrawShadows(const Camera& camera);
    void DrawSky();
    void BuildRopes();
    void DrawLitStream();
    void DrawMeshes(const Camera& camera);
    void DrawSkinned();
    void SetLitUniforms(const GlShader& shader, const Camera& camera);
    const GlSkinnedMesh& SkinnedMeshFor(const SkinnedDraw& draw);
    void AppendArcs();
    void DrawFlash();
    void DrawFlat(const Camera& camera);
    void DrawUi(UiDrawList& ui, int width, int height);
    void SetSceneUniforms(const GlShader& shader, const Camera& camera) const;

    ForwardRendererSettings settings;
    std::unique_ptr<GlProgramCache> programCache;  // made before the programs it gives
    GlShader lit;
    GlShader skinned;
    GlShader shadowShader;
    GlShader skinnedShadow;
    GlShader flat;
    GlShader sky;
    GlShader uiShader;
    GlTextureCache textures;
    GlFrameTarget target;
    std::unique_ptr<GlShadowMap> shadowMap;  // null with shadows off
    Matrix4x4 shadowMatrix{};                // world to the map's 0..1 space, for this frame
    float shadowTexelSize = 0;               // one map texel in world units, this frame
    bool shadowsDrawn = false;
    std::array<std::unique_ptr<GlMesh>, 6> meshes;  // by PrimitiveMesh
    struct UploadedSkin {
        std::shared_ptr<const SkinnedGeometry> geometry;  // kept while its GL copy lives
        std::unique_ptr<GlSkinnedMesh> mesh;
    };
    std::map<const SkinnedGeometry*, UploadedSkin> skins;
    GlStreamBuffer flatBuffer;
    GlStreamBuffer litBuffer;  // ropes and hooks, rebuilt each frame
    GlStreamBuffer uiBuffer;
    GLuint emptyVertexArray = 0;  // the sky draws from gl_VertexID, but core GL needs a bound array
    SceneBatches batches;
    std::vector<FlatVertex> flatVertices;
    std::vector<LitVertex> litVertices;
    std::vector<Billboard> alphaParticles;
    std::vector<Billboard> glowParticles;
    Matrix4x4 view{};       // this frame's world to eye, shake included
    Vector3 eyePosition{};  // and where the eye is
    std::vector<UiVertex> uiVertices;
    std::vector<UiRun> uiRuns;
    RenderStats stats;
};

}  // namespace Vantle::Engine

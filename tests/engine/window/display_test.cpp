// The window and renderer under SDL's offscreen driver (Mesa, no display): frames are checked loosely,
// by colour at known places, never pixel for pixel.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/window/display.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// The test colours lie far apart, so that lighting, blending and rounding cannot make one pass for
// another.
constexpr Color kSkyTop{0.10f, 0.20f, 0.80f, 1};
constexpr Color kSkyBottom{0.95f, 0.65f, 0.30f, 1};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.85f, 0.2f, 1};
constexpr Color kFog{0.8f, 0.2f, 0.8f, 1};

// Sums the differences of the three colour channels, from 0 for equal to 3 for black against
// white, and ignores alpha. The two sky colours are 0.85 + 0.45 + 0.50 = 1.80 apart, while the
// usual tolerance of 0.08 is about 20 steps of 255 shared by all three channels.
float Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class DisplayTest : public Vantle::Testing::EngineTest {
protected:
    void SetUp() override {
        // How CI runs: Mesa behind SDL's offscreen driver, no X server.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        // The driver has to be chosen before this call, since SDL reads the variable when its
        // video part starts.
        display = Display::Create(WindowSettings{}, ForwardRendererSettings{}, error);
        // Skipping in SetUp keeps the test body from running, so the tests use the display without
        // checking it for null.
        if (!display) GTEST_SKIP() << "no GL context under the offscreen driver: " << error;
    }
    void TearDown() override { display.reset(); }

    // Left unrotated the camera looks along +z, which is why the tests put it at a negative z and
    // their shapes further along.
    Camera* MakeCamera(Vector3 at) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag(Camera::MainCameraTag);
        object->transform().SetPosition(at);
        return object->AddComponent<Camera>();
    }
    MeshRenderer* Shape(PrimitiveMesh primitive, Vector3 at, Color color, float scale = 1) {
        GameObject* object = GameObject::Create("shape");
        object->transform().SetPosition(at);
        // The primitives are one unit across, so the scale is also the size: a box of scale 4
        // reaches 2 units from its centre.
        object->transform().SetLocalScale(Vector3::One() * scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(primitive);
        renderer->material().SetColor(color);
        return renderer;
    }
    void UseSky() {
        auto sky = std::make_shared<Material>("Sky");
        sky->SetColor(RenderSettings::SkyTopColorProperty, kSkyTop);
        sky->SetColor(RenderSettings::SkyBottomColorProperty, kSkyBottom);
        RenderSettings::SetSkyMaterial(sky);
    }
    // The colour at a screen point (pixels from the bottom left) of the last frame.
    static Color At(const Texture& frame, Vector3 screen) {
        // Pixel rows are stored from the top while screen points count from the bottom, so y is
        // turned over: in a frame 960 high, y = 958 reads row 1. The point must lie inside the
        // frame, and its z is not used, so the result of WorldToScreenPoint can be passed straight
        // in.
        int x = static_cast<int>(screen.x), y = frame.Height() - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = &frame.Pixels()[(static_cast<std::size_t>(y) * frame.Width() + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    std::unique_ptr<Display> display;
};

TEST_F(DisplayTest, DrawsSkyShapesAndFog) {
    UseSky();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(kFog);
    RenderSettings::SetFogStartDistance(0);
    // Linear fog from 0 to 50 leaves the near shapes, some 5.5 units from the camera, about 11
    // percent fogged. The far box's front face, at z = 38 and so 44 units away, is about 88
    // percent fogged.
    RenderSettings::SetFogEndDistance(50);
    Camera* camera = MakeCamera({0, 1, -6});
    Shape(PrimitiveMesh::Box, {-1, 1, 0}, kRed);
    Shape(PrimitiveMesh::Sphere, {1.2f, 1, 0}, kGreen);
    Shape(PrimitiveMesh::Box, {0, 6, 40}, Color::White(), 4);  // far away: mostly fog

    display->RenderFrame();
    // Read back into a texture of its own, so all the colour checks below look at this one frame.
    const Texture frame = display->Renderer().ReadLastFrame();
    ASSERT_EQ(frame.Width(), 540);
    ASSERT_EQ(frame.Height(), 960);
    std::string error;
    const auto png = std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / "screenshots" / "sky_shapes_fog.png";
    ASSERT_TRUE(display->SaveScreenshot(png, error)) << error;
    // A loose check that a real picture was written; the colours are checked on the pixels in
    // memory.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // Fog is on, yet the sky must keep its own colours, so the fog applies to the shapes and not
    // to the background.
    EXPECT_LT(Distance(At(frame, {270, 958, 0}), kSkyTop), 0.08f) << "the sky's top colour at the top";
    EXPECT_LT(Distance(At(frame, {2, 2, 0}), kSkyBottom), 0.08f) << "and its bottom colour at the bottom";
    EXPECT_FALSE(RenderSettings::SkyTopColor() == At(frame, {270, 480, 0})) << "the gradient is not flat";

    // Lit, but still plainly the material's colour at the middle of each shape.
    Color box = At(frame, camera->WorldToScreenPoint({-1, 1, -0.5f}));
    // Shading and a little fog change the brightness, so the checks ask which channel dominates
    // and not for kRed itself.
    EXPECT_GT(box.r, 0.45f);
    EXPECT_LT(box.g, 0.2f);
    EXPECT_LT(box.b, 0.2f);
    Color ball = At(frame, camera->WorldToScreenPoint({1.2f, 1, -0.5f}));
    EXPECT_GT(ball.g, 0.4f);
    EXPECT_LT(ball.r, ball.g * 0.5f);
    Color far = At(frame, camera->WorldToScreenPoint({0, 6, 38}));
    // Compared with both colours because the fog is not complete at this distance: the box need
    // only be nearer to the fog than to its own white.
    EXPECT_LT(Distance(far, kFog), Distance(far, Color::White())) << "the far box fades into the fog";

    const RenderStats& stats = display->Renderer().Stats();
    // The total includes the shadow pass, so that is taken off first: 5 draws less 2 leaves 3. The
    // boxes share a draw although one is red and the other white, so colour does not split a
    // batch.
    EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls, 3)
        << "sky, the two boxes instanced together, the sphere";
    EXPECT_EQ(stats.shadowDrawCalls, 2) << "the boxes and the sphere again, into the shadow map";
    // Each shape counts once here, although it is drawn a second time into the shadow map.
    EXPECT_EQ(stats.instances, 3);
}

TEST_F(DisplayTest, ABoxThrowsASoftShadowOnTheGround) {
    UseSky();
    // Pitching forward down by 80 degrees gives about (0, -0.98, 0.17), a light 10 degrees off the
    // vertical.
    RenderSettings::SetLightDirection((Quaternion::Euler(80, 0, 0) * Vector3::Forward()).Normalized());
    Camera* camera = MakeCamera({0, 6, -8});
    camera->transform().SetRotation(Quaternion::Euler(35, 0, 0));
    MeshRenderer* ground = Shape(PrimitiveMesh::Box, {0, -0.1f, 0}, Color::White());
    // The slab is 0.2 thick and centred at -0.1, which puts its top face at y = 0, the height at
    // which the ground is sampled below.
    ground->transform().SetLocalScale({20, 0.2f, 20});
    Shape(PrimitiveMesh::Box, {0, 2, 0}, kRed, 1.5f);

    display->RenderFrame();
    const Texture frame = display->Renderer().ReadLastFrame();
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(
        std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / "screenshots" / "shadow.png", error));
    // The light falls nearly straight down: the shadow lies on the ground just behind the box's foot.
    const Vector3 light = RenderSettings::LightDirection();
    // Follows the light from the box's centre down to the ground. Dividing by -light.y scales the
    // direction so that it falls exactly 2 units, which ends near (0, 0, 0.35). The light must
    // point downward for this to hold.
    const Vector3 shadowed = Vector3{0, 2, 0} + light * (2 / -light.y);
    const float inShadow = At(frame, camera->WorldToScreenPoint(shadowed)).r;
    // Four units to the side is well clear of the 1.5 wide box and still on the slab, which
    // reaches 10 units out.
    const float inLight = At(frame, camera->WorldToScreenPoint({4, 0, 1})).r;
    EXPECT_LT(inShadow, inLight * 0.75f) << "the ground under the box is darker than the open ground";
    // Across the shadow's edge (the box's side, 0.75 out) the ground passes through shades between the
    // two: the edge is filtered, not hard.
    int between = 0;
    // About 80 samples from 0.55 to 0.95 straddle the edge at 0.75, so the shadow may be slightly
    // off or blurred and still be caught.
    for (float x = 0.55f; x < 0.95f; x += 0.005f) {
        const float r = At(frame, camera->WorldToScreenPoint(shadowed + Vector3{x, 0, 0})).r;
        // The margin of 0.04 on both sides keeps small variations within the full shadow or the
        // full light from counting as an in-between shade.
        if (r > inShadow + 0.04f && r < inLight - 0.04f) ++between;
    }
    EXPECT_GE(between, 2) << "soft edge";
}

// A glyph atlas: one coverage byte a pixel, drawn white with that alpha, and released once uploaded.
TEST_F(DisplayTest, AnAlphaPictureDrawsWhiteAndIsMadeAgainForASecondRenderer) {
    UseSky();
    int remade = 0;
    Texture coverage(2, 1, {255, 0}, Texture::Format::Alpha);
    // The callback supplies the pixels again once the copy in memory has been given up. It counts
    // its calls, so the test can tell an upload of the first copy from a remade one.
    coverage.KeepOnlyOnTheGpu([&] {
        ++remade;
        return std::vector<std::uint8_t>{255, 0};
    });
    auto draw = [&] {
        UiDrawList& ui = UiDrawList::Main();
        // Cleared first, so that the second call draws a single quad again and does not add to an
        // earlier one.
        ui.Clear();
        // The quad covers x from 300 to 500 and its two texels meet at 400, so 320 samples the
        // covered half and 480 the empty one.
        ui.Add({{300, 800}, {200, 100}, Color::White(), &coverage});
        display->RenderFrame();
        return display->Renderer().ReadLastFrame();
    };
    Texture frame = draw();
    EXPECT_LT(Distance(At(frame, {320, 850, 0}), Color::White()), 0.1f) << "full coverage is white";
    EXPECT_GT(Distance(At(frame, {480, 850, 0}), Color::White()), 0.5f) << "no coverage shows the sky";
    EXPECT_TRUE(coverage.Pixels().empty()) << "the upload is the only copy";
    // The first upload used the pixels given to the constructor, so there was no reason to make
    // them again.
    EXPECT_EQ(remade, 0);

    // The old display goes first, and its renderer with it, so the new one starts without this
    // texture on the GPU.
    display.reset();
    std::string error;
    display = Display::Create(WindowSettings{}, ForwardRendererSettings{}, error);
    ASSERT_NE(display, nullptr) << error;
    UseSky();
    frame = draw();
    EXPECT_EQ(remade, 1) << "a new renderer has the pixels made again";
    EXPECT_LT(Distance(At(frame, {320, 850, 0}), Color::White()), 0.1f);
}

// A result screen waiting in the scene, not shown: its glyphs are baked as the scene loads and
// uploaded with the first frame, which leaves no copy of them in memory.
TEST_F(DisplayTest, AScenesGlyphAtlasesAreBakedAsItLoadsAndUploadedBeforeTheyShow) {
    // The display must be attached to the loop before the scene loads: the test expects the baking
    // during the load and the upload in the first frame.
    display->Install(loop);
    Text* label = nullptr;
    SceneManager::SetBuildList({{"Result", [&](Scene&) {
                                     GameObject* root = GameObject::Create("Interface");
                                     root->AddComponent<Canvas>();
                                     GameObject* screen = GameObject::Create("Screen", &root->transform());
                                     // Hidden from the start, so the label's atlases can only come
                                     // from baking ahead and not from being drawn.
                                     screen->SetActive(false);
                                     GameObject* o = GameObject::Create("Label", &screen->transform());
                                     o->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
                                     label = o->AddComponent<Text>();
                                     label->SetFontSize(40);
                                     label->SetText("+140");
                                 }}});
    // An overlay made after the display began, kept across scenes (as the ad card is), baked with
    // the next scene.
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>();
    DontDestroyOnLoad(overlay);
    GameObject* countdown = GameObject::Create("Countdown", &overlay->transform());
    countdown->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    countdown->AddComponent<Text>()->SetFontSize(100);
    SceneManager::LoadScene(0);
    ASSERT_NE(label, nullptr);
    // Both texts use the default font and share its atlases. The label at 40 needs 16, 32 and 64,
    // and the overlay at 100 adds only 128, which makes 4 and not 3 + 4.
    EXPECT_EQ(Fonts::AtlasesBaked(), 4) << "16, 32 and 64 pixels, and 128 for the overlay, before any frame";
    // Held by reference, so the check after the frame looks at the same texture and sees its
    // pixels released.
    const Texture& atlas = label->GetFont().AtlasFor(40).Picture();
    EXPECT_FALSE(atlas.Pixels().empty());
    loop.Frame();
    EXPECT_TRUE(atlas.Pixels().empty()) << "uploaded by the first frame, though nothing drew it";

    label->gameObject().Parent()->SetActive(true);
    loop.Frame();
    EXPECT_EQ(Fonts::AtlasesBaked(), 4) << "showing the screen bakes nothing";
    // Undoes Install while the display still exists; TearDown destroys it right after the test.
    display->Uninstall();
}

TEST_F(DisplayTest, InterfaceQuadsBlendOverTheScene) {
    UseSky();
    // Two texels, red then blue: the left half of the quad must show the first one.
    Texture stripes(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    UiDrawList& ui = UiDrawList::Main();
    // Without a texture the quad is plain colour. At half alpha over the lower sky it should give
    // about (0.98, 0.83, 0.65).
    ui.Add({{0, 0}, {200, 100}, {1, 1, 1, 0.5f}, nullptr});
    ui.Add({{300, 800}, {200, 100}, Color::White(), &stripes});

    display->RenderFrame();
    const Texture frame = display->Renderer().ReadLastFrame();
    EXPECT_LT(Distance(At(frame, {50, 50, 0}), Color::Lerp(kSkyBottom, Color::White(), 0.5f)), 0.08f)
        << "half white over the sky";
    Color left = At(frame, {320, 850, 0}), right = At(frame, {480, 850, 0});
    EXPECT_GT(left.r, 0.8f);
    EXPECT_LT(left.b, 0.2f);
    EXPECT_GT(right.b, 0.8f);
    EXPECT_LT(right.r, 0.2f);
    // The two quads differ in texture and so cannot share a draw, which with the sky makes 3.
    EXPECT_EQ(display->Renderer().Stats().drawCalls, 3) << "sky, then one draw per texture run";
    std::string error;
    EXPECT_TRUE(display->SaveScreenshot(
        std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / "screenshots" / "ui.png", error));
}

TEST_F(DisplayTest, ParticlesAreRoundBillboards) {
    Camera* camera = MakeCamera({0, 0, -5});
    GameObject* effect = GameObject::Create("sparks");
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->SetPlayOnAwake(false);
    // With no speed the particle stays at the effect's origin, where the camera looks, and size 2
    // gives it a square reaching 1 unit each way.
    particles->SetStartSpeed(0);
    particles->SetStartSize(2);
    particles->SetStartColor({1, 0.9f, 0, 1});
    // Playing on awake is off, so this is the only particle in the frame.
    particles->Emit(1);

    display->RenderFrame();
    const Texture frame = display->Renderer().ReadLastFrame();
    Color centre = At(frame, camera->WorldToScreenPoint({0, 0, 0}));
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.b, 0.2f);
    // The square's corner is outside the disc: the sky shows through it.
    Color corner = At(frame, camera->WorldToScreenPoint({0.97f, 0.97f, 0}));
    // (0.97, 0.97) lies inside the square but about 1.37 from its centre, outside a disc of radius
    // 1. It is compared with a point beyond the square at the same height, because the sky's
    // colour changes with height.
    EXPECT_LT(Distance(corner, At(frame, camera->WorldToScreenPoint({1.5f, 0.97f, 0}))), 0.05f);
    EXPECT_EQ(display->Renderer().Stats().drawCalls, 2);
}

TEST_F(DisplayTest, NothingToSaveBeforeTheFirstFrame) {
    std::string error;
    EXPECT_FALSE(display->SaveScreenshot(std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / "none.png", error));
    // The call reports failure by returning false and putting the reason in the error text, so
    // both are checked.
    EXPECT_NE(error.find("nothing has been rendered"), std::string::npos) << error;
}

TEST_F(DisplayTest, MouseAndTouchBecomeThePointerFromTheBottomLeft) {
    std::vector<PointerEvent> seen;
    display->Window().onPointer += [&](const PointerEvent& e) { seen.push_back(e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again.
    SDL_PushEvent(&e);
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: must not count twice
    SDL_PushEvent(&e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window from the top left, so (0.5, 0.25) on
    // 540 x 960 becomes 270 across and 0.75 * 960 = 720 up.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    SDL_PushEvent(&f);
    // Nothing reaches the listener until the queue is pumped. Three events go in and two come out,
    // the touch's mouse copy being dropped.
    display->Window().PumpEvents();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, PointerPhase::Down);
    // The mouse has the id -1, which keeps it apart from finger ids such as the 7 below.
    EXPECT_EQ(seen[0].id, -1);
    // A mouse position names a whole pixel, and the pointer is put at its centre: column 10
    // becomes 10.5.
    EXPECT_NEAR(seen[0].position.x, 10.5f, 0.01f);
    EXPECT_NEAR(seen[0].position.y, 960 - 20.5f, 0.01f) << "rows count up from the bottom";
    EXPECT_EQ(seen[1].id, 7);
    EXPECT_NEAR(seen[1].position.x, 270, 0.01f);
    EXPECT_NEAR(seen[1].position.y, 720, 0.01f);
    // The window's event reports both presses, but the pointer queue keeps just the first while
    // that one is held.
    EXPECT_EQ(Pointer::PendingCount(), 1u) << "the finger came while the mouse was down: one primary press";
}

TEST_F(DisplayTest, MinimisingPausesAndRestoringResumes) {
    std::vector<bool> pauses;
    Application::PauseChanged() += [&](bool paused) { pauses.push_back(paused); };
    // The order matters: the second minimise arrives while already paused, the restore ends the
    // pause, and the loss of focus comes last so that it shows in IsFocused without adding a
    // pause.
    for (Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_FOCUS_LOST}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    display->Window().PumpEvents();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "a second minimise is not a second pause";
    EXPECT_FALSE(Application::IsFocused());
}

}  // namespace

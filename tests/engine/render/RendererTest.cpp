// The renderer against real contexts on SDL's offscreen driver (no display needed): desktop
// OpenGL 3.3 core and OpenGL ES 3.0, every test on both.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/ui/DrawList.h"

using namespace eng;

namespace {

class OffscreenSurface : public RenderSurface {
public:
    explicit OffscreenSurface(GlApi api, int depthBits = 24) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        const bool es = api == GlApi::Es;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits); // the scene may draw in the window
        // As large as the largest frame the tests draw: without multisampling the renderer
        // draws in the window's own buffers.
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) context_ = SDL_GL_CreateContext(window_);
    }
    ~OffscreenSurface() override {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return context_ != nullptr; }
    void drawableSize(int& w, int& h) const override {
        w = width;
        h = height;
    }
    void swapBuffers() override { SDL_GL_SwapWindow(window_); }
    int width = 160, height = 100;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

MeshPtr cube() {
    auto m = std::make_shared<Mesh>();
    const Vec3 c[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                       {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    m->positions.assign(c, c + 8);
    const std::uint32_t faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                       {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& f : faces)
        m->indices.insert(m->indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return m;
}

struct Rgb {
    int r, g, b;
};

class RendererTest : public testing::TestWithParam<GlApi> {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok()) << "no such GL context on the offscreen driver: "
                                  << SDL_GetError();
        ASSERT_EQ(Renderer::currentApi(), GetParam()) << Renderer::glVersion();
        options.screenWidth = surface.width;
        options.screenHeight = surface.height;
        world = std::make_unique<World>(SceneRegistry{}, options);
        renderer = &world->addSubsystem(std::make_unique<Renderer>(surface));
        renderer->keepLastFrame(true);
    }
    void TearDown() override { world.reset(); }

    Camera& camera(const Vec3& pos, float depth = 0) {
        auto& o = world->createObject("cam");
        o.transform().setPosition(pos);
        auto& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    MeshRenderer& place(const MeshPtr& mesh, const Vec3& pos) {
        auto& o = world->createObject("thing");
        o.transform().setPosition(pos);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        return r;
    }
    // Pixel at (x, y) counted from the top-left of the last frame.
    Rgb pixel(int x, int y) {
        int w = 0, h = 0;
        auto px = renderer->lastFrame(w, h);
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x)) *
                       4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    OffscreenSurface surface{GetParam()};
    WorldOptions options;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
};

TEST_P(RendererTest, ManyCopiesOfOneMeshCostOneDrawAndTheSkyFillsTheRest) {
    camera({0, 2, -20});
    const MeshPtr box = cube();
    for (int i = 0; i < 200; ++i)
        place(box, {static_cast<float>(i % 20) * 3 - 30, -4, static_cast<float>(i / 20) * 3});
    world->frame(1.0 / 60);
    EXPECT_EQ(renderer->stats().drawCalls, 3); // the instanced boxes, the sky and the sun
    // The nearest rows reach past the sides of the view; those copies are never sent.
    EXPECT_GT(renderer->stats().instances, 150);
    EXPECT_LT(renderer->stats().instances, 200);
    EXPECT_EQ(renderer->stats().triangles, renderer->stats().instances * 12);
    // Up in the sky it is deeper blue than at the horizon.
    const Rgb top = pixel(80, 2);
    EXPECT_GT(top.b, top.r + 40);
    const Rgb horizon = pixel(80, 45);
    EXPECT_GT(horizon.r, top.r);
}

TEST_P(RendererTest, FogTurnsFarSurfacesIntoTheFogColour) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.farClipPlane = 3000;
    const MeshPtr box = cube();
    auto& nearBox = place(box, {-1.5f, 0, 8});
    auto& farBox = place(box, {500, 0, 1400});
    farBox.gameObject().transform().setLocalScale(Vec3(150));
    for (MeshRenderer* r : {&nearBox, &farBox})
        r->material.lit = false;
    renderer->settings().fogColor = {0, 1, 0, 1};
    world->frame(1.0 / 60);
    const Rgb nearPx = pixel(60, 50), farPx = pixel(120, 50);
    EXPECT_GT(nearPx.r, 240);
    EXPECT_GT(nearPx.b, 240);
    EXPECT_LT(farPx.r, 40);
    EXPECT_GT(farPx.g, 200);
}

// The player's view distance: the far plane, the coarser stand-ins' distances and the fog all
// move with it; 1 leaves the scene as it was set up.
TEST_P(RendererTest, TheViewDistanceMovesTheFarPlaneTheDetailDistancesAndTheFog) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.farClipPlane = 1000;
    renderer->settings().fog = false;
    auto coarse = std::make_shared<Mesh>();
    coarse->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}};
    coarse->indices = {0, 2, 1};
    auto& box = place(cube(), {0, 0, 800});
    box.gameObject().transform().setLocalScale(Vec3(20));
    box.lods = {{600, coarse}};
    const auto trianglesDrawn = [&](float viewDistance) {
        renderer->setViewDistance(viewDistance);
        world->frame(1.0 / 60);
        return renderer->stats().triangles;
    };
    EXPECT_EQ(trianglesDrawn(1.0f), 1) << "800 is past the stand-in's 600";
    EXPECT_EQ(trianglesDrawn(0.5f), 0) << "the far plane came in to 500";
    EXPECT_EQ(trianglesDrawn(1.5f), 12) << "the stand-in now waits until 900";
    box.gameObject().transform().setPosition({0, 0, 1400});
    EXPECT_EQ(trianglesDrawn(1.0f), 0);
    EXPECT_EQ(trianglesDrawn(1.5f), 1) << "the far plane went out to 1500";

    renderer->settings().fog = true; // from 150 to 1400
    renderer->settings().fogColor = {0, 1, 0, 1};
    box.material.lit = false;
    box.lods.clear();
    box.gameObject().transform().setLocalScale(Vec3(150));
    renderer->setViewDistance(1.0f);
    cam.farClipPlane = 3000;
    world->frame(1.0 / 60);
    EXPECT_LT(pixel(80, 50).r, 40) << "wholly in the fog";
    renderer->setViewDistance(2.0f);
    world->frame(1.0 / 60);
    EXPECT_GT(pixel(80, 50).r, 80) << "the fog ends at 2800 now";
}

// A mesh that picks its own triangles per view: asked with the eye in its own space, drawn
// as returned, and drawn anew when only its indices change; nothing returned draws nothing.
TEST_P(RendererTest, AMeshPickingItsTrianglesPerViewIsDrawnAsItPicks) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    renderer->settings().fog = false;
    MeshPtr picked = cube();
    picked->normals.assign(picked->positions.size(), Vec3(0, 0, -1));
    auto& box = place(cube(), {0, 0, 10});
    box.gameObject().transform().setLocalScale(Vec3(2));
    box.material.lit = false;
    box.material.color = {1, 0, 0, 1};
    int asked = 0;
    box.perView = [&](const MeshRenderer::View& v) {
        ++asked;
        EXPECT_NEAR(v.eye.z, -5.0f, 1e-4f);
        EXPECT_TRUE(v.frustum && v.frustum->intersects({{0, 0, 0}, 1.0f}));
        EXPECT_TRUE(v.frustum && !v.frustum->intersects({{0, 0, -10}, 1.0f})) << "behind the eye";
        return picked;
    };
    world->frame(1.0 / 60);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(renderer->stats().triangles, 12);
    EXPECT_GT(pixel(80, 50).r, 250);

    // Only the back face (+z, away from the eye) is left: culled, so the background shows.
    picked->indices.erase(picked->indices.begin(), picked->indices.begin() + 6);
    picked->indices.erase(picked->indices.begin() + 6, picked->indices.end());
    ++picked->indicesVersion;
    world->frame(1.0 / 60);
    EXPECT_EQ(renderer->stats().triangles, 2);
    EXPECT_GT(pixel(80, 50).b, 250);
    EXPECT_LT(pixel(80, 50).r, 5);

    const int drawsWithBox = renderer->stats().drawCalls;
    box.perView = [](const MeshRenderer::View&) { return MeshPtr{}; };
    world->frame(1.0 / 60);
    EXPECT_EQ(renderer->stats().drawCalls, drawsWithBox - 1);
}

// A mesh that leaves its vertices to the GPU draws as before, keeps only their number, draws
// new triangles over them, and after the renderer dropped its copies is refilled and drawn
// the same again.
TEST_P(RendererTest, AMeshLeftOnTheGpuDrawsPicksNewTrianglesAndIsRefilledAfterADrop) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    MeshPtr shape = cube();
    shape->normals.assign(shape->positions.size(), Vec3(0, 0, -1));
    const MeshPtr whole = std::make_shared<Mesh>(*shape);
    int refills = 0;
    shape->refill = [&](Mesh& m) {
        ++refills;
        m.positions = whole->positions;
        m.normals = whole->normals;
    };
    auto& box = place(cube(), {0, 0, 10});
    box.material.lit = false;
    box.material.color = {1, 0, 0, 1};
    box.perView = [&](const MeshRenderer::View&) { return shape; };
    world->frame(1.0 / 60);
    EXPECT_GT(pixel(80, 50).r, 250);
    EXPECT_TRUE(shape->positions.empty() && shape->normals.empty());
    EXPECT_EQ(shape->vertexCount(), 8u);
    EXPECT_EQ(refills, 0);

    // Only the back face is left (culled), then the whole cube again: new indices alone.
    shape->indices.assign(whole->indices.begin() + 6, whole->indices.begin() + 12);
    ++shape->indicesVersion;
    world->frame(1.0 / 60);
    EXPECT_GT(pixel(80, 50).b, 250);
    EXPECT_EQ(renderer->stats().triangles, 2);
    shape->indices = whole->indices;
    ++shape->indicesVersion;
    world->frame(1.0 / 60);
    EXPECT_GT(pixel(80, 50).r, 250);
    EXPECT_EQ(refills, 0);

    renderer->dropCaches();
    world->frame(1.0 / 60);
    EXPECT_EQ(refills, 1);
    EXPECT_GT(pixel(80, 50).r, 250);
    EXPECT_LT(pixel(80, 50).b, 5);
    EXPECT_TRUE(shape->positions.empty());
}

// A software rasteriser never multisamples, whatever the player asks for.
TEST_P(RendererTest, MultisamplingStaysOffOnASoftwareRasteriser) {
    if (!Renderer::softwareRasteriser()) GTEST_SKIP() << "drawing on graphics hardware";
    camera({0, 0, 0});
    for (int samples : {4, 2, 0}) {
        renderer->setHardwareSamples(samples);
        world->frame(1.0 / 60);
        EXPECT_EQ(renderer->samples(), 0) << samples;
    }
}

TEST_P(RendererTest, TheSunShinesWhereItsLightComesFromAndHidesBehindMeshes) {
    Camera& cam = camera({0, 0, 0});
    renderer->settings().sunDirection = {0, -0.5f, -1}; // shining from ahead and above
    renderer->settings().sunDiscSize = 4.0f;
    cam.transform().lookAt(-renderer->settings().sunDirection * 100.0f);
    world->frame(1.0 / 60);
    const Rgb disc = pixel(80, 50);
    EXPECT_GT(disc.r + disc.g + disc.b, 3 * 240);
    // Off the disc the glow still warms the sky.
    EXPECT_GT(pixel(64, 50).r, pixel(5, 5).r + 10);

    auto& box = place(cube(), cam.transform().forward() * 50.0f);
    box.gameObject().transform().setLocalScale(Vec3(4));
    world->frame(1.0 / 60);
    const Rgb covered = pixel(80, 50);
    EXPECT_LT(covered.r + covered.g + covered.b, 3 * 180);
}

TEST_P(RendererTest, MultisampledFramesAreResolvedForScreenshots) {
    auto& msaa = world->addSubsystem(std::make_unique<Renderer>(surface, 4));
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    world->frame(1.0 / 60);
    int w = 0, h = 0;
    const auto px = msaa.lastFrame(w, h);
    ASSERT_EQ(px.size(), 160u * 100u * 4u);
    EXPECT_GT(px[(50 * 160 + 80) * 4 + 2], 250);
    EXPECT_LT(px[(50 * 160 + 80) * 4 + 0], 5);
}

TEST_P(RendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera& back = camera({0, 0, 0}, 0);
    back.clearFlags = CameraClear::SolidColor;
    back.background = {1, 0, 0, 1};
    Camera& inset = camera({0, 0, 0}, 1);
    inset.clearFlags = CameraClear::SolidColor;
    inset.background = {0, 0, 1, 1};
    inset.rect = {0.5f, 0, 0.5f, 0.5f}; // bottom-right quarter
    world->frame(1.0 / 60);
    EXPECT_GT(pixel(10, 10).r, 250);
    EXPECT_GT(pixel(150, 90).b, 250);
    EXPECT_GT(pixel(150, 10).r, 250);
    EXPECT_EQ(renderer->stats().cameras, 2);
    // The GUI pass after drawing sees the last camera that drew; marks over the whole screen
    // project through the whole-screen camera, not the inset drawn over it.
    EXPECT_EQ(Camera::current(*world), &inset);
    EXPECT_EQ(Camera::screenView(*world), &back);
    inset.rect = {0, 0, 1, 1};
    world->frame(1.0 / 60);
    EXPECT_EQ(Camera::screenView(*world), &inset);
}

TEST_P(RendererTest, OverlayDrawsOnTopWithItsOriginTopLeftAndFollowsAResize) {
    camera({0, 0, 0});
    DrawList list;
    list.addRect({0, 0, 10, 10}, {1, 0, 1, 1});
    renderer->setSources({[&](World&) { return &list; }, {}, {}});
    world->frame(1.0 / 60);
    const Rgb corner = pixel(2, 2);
    EXPECT_GT(corner.r, 250);
    EXPECT_LT(corner.g, 5);
    EXPECT_GT(corner.b, 250);
    EXPECT_LT(pixel(2, 97).r + 0, 250);

    surface.width = 90;
    surface.height = 70;
    world->frame(1.0 / 60);
    int w = 0, h = 0;
    EXPECT_EQ(renderer->lastFrame(w, h).size(), 90u * 70u * 4u);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 70);
    EXPECT_GT(pixel(2, 2).b, 250);
}

TEST_P(RendererTest, ParticlesAndRibbonsFromTheSourcesAreDrawn) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 0, 1};
    ParticleData flame; // additive, soft round dot, left of centre
    Particle p;
    p.position = {-3, 0, 10};
    p.size = 4;
    p.color = {1, 0.6f, 0.2f, 1};
    flame.particles = {p};
    LineData trail; // alpha ribbon, right of centre, running up the screen
    trail.positions = {{3, -3, 10}, {3, 3, 10}};
    trail.startColor = trail.endColor = {0, 1, 0, 1};
    renderer->setSources({{},
                          [&](World&, const ParticleVisitor& v) { v(flame, Mat4(1.0f)); },
                          [&](World&, const LineVisitor& v) { v(trail, Mat4(1.0f)); }});
    world->frame(1.0 / 60);
    // Centres at x = 80 -/+ 26 pixels (depth 10, 60 degrees, aspect 1.6).
    const Rgb glow = pixel(54, 50), ribbon = pixel(106, 50), between = pixel(80, 50);
    EXPECT_GT(glow.r, 200);
    EXPECT_GT(glow.r, glow.b);
    EXPECT_GT(ribbon.g, 200);
    EXPECT_LT(between.r + between.g + between.b, 30);
    EXPECT_EQ(renderer->stats().drawCalls, 2);
}

// The scene drawn at half the resolution is stretched over the whole frame, under a HUD at
// full resolution.
TEST_P(RendererTest, ASmallerSceneFillsTheFrameUnderAFullSizeOverlay) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    auto& box = place(cube(), {0, 0, 10});
    box.material.lit = false;
    box.material.color = {1, 0, 0, 1};
    DrawList list;
    list.addRect({0, 0, 1, 1}, {0, 1, 0, 1}); // one pixel: a halved scene could not show it
    renderer->setSources({[&](World&) { return &list; }, {}, {}});
    renderer->setRenderScale(0.5f);
    world->frame(1.0 / 60);
    EXPECT_FLOAT_EQ(renderer->renderScale(), 0.5f);
    int w = 0, h = 0;
    EXPECT_EQ(renderer->lastFrame(w, h).size(), 160u * 100u * 4u);
    const Rgb centre = pixel(80, 50), edge = pixel(150, 90), dot = pixel(0, 0), beside = pixel(2, 2);
    EXPECT_GT(centre.r, 250);
    EXPECT_LT(centre.b, 5);
    EXPECT_GT(edge.b, 250);
    EXPECT_GT(dot.g, 250);
    EXPECT_LT(beside.g, 5);
}

// The game's window has no depth buffer: the scene is drawn in buffers of its own and laid over
// the window pixel for pixel, and looks as it does drawn straight into a window with one.
TEST_P(RendererTest, AWindowWithoutDepthShowsTheSceneAsAWindowWithDepthDoes) {
    // A near red box across half of a far green one: drawn without depth, the far one, drawn
    // after it, would cover it.
    const auto drawScene = [](World& w, Renderer& r) {
        auto& cam = w.createObject("cam").addComponent<Camera>();
        cam.clearFlags = CameraClear::SolidColor;
        cam.background = {0, 0, 1, 1};
        const auto box = [&w](const Vec3& pos, const Color& c) {
            auto& o = w.createObject("box");
            o.transform().setPosition(pos);
            auto& m = o.addComponent<MeshRenderer>();
            m.mesh = cube();
            m.material.lit = false;
            m.material.color = c;
        };
        box({-1, 0, 6}, {1, 0, 0, 1});
        box({0, 0, 12}, {0, 1, 0, 1});
        r.keepLastFrame(true);
        w.frame(1.0 / 60);
        w.frame(1.0 / 60); // a software rasteriser shows the scene a frame later
        int width = 0, height = 0;
        return r.lastFrame(width, height);
    };
    const std::vector<std::uint8_t> withDepth = drawScene(*world, *renderer);
    world.reset();

    OffscreenSurface bare(GetParam(), 0);
    ASSERT_TRUE(bare.ok()) << SDL_GetError();
    ASSERT_FALSE(Renderer::windowHasDepth());
    World w(SceneRegistry{}, options);
    auto& r = w.addSubsystem(std::make_unique<Renderer>(bare));
    const std::vector<std::uint8_t> without = drawScene(w, r);
    ASSERT_EQ(without.size(), withDepth.size());
    EXPECT_TRUE(without == withDepth);
    // The red box is in front where the two overlap.
    const std::size_t centre = (50u * 160u + 78u) * 4u;
    EXPECT_GT(without[centre], 250);
    EXPECT_LT(without[centre + 1], 5);
}

// Paint a few centimetres over a long flat surface, seen from afar at a low angle: the depth
// buffer cannot tell the two apart there, and the surface, drawn after the paint, would show
// through it in patches. Drawn as a decal, the paint covers it everywhere.
TEST_P(RendererTest, PaintOverAFarSurfaceCoversItEverywhere) {
    Camera& cam = camera({0, 500, 0});
    cam.gameObject().transform().setEulerAngles({35, 0, 0}); // looking down
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 0, 1};
    cam.farClipPlane = 3000;
    const auto flat = [](float y) {
        auto m = std::make_shared<Mesh>();
        m->positions = {{-1500, y, 200}, {1500, y, 200}, {1500, y, 2500}, {-1500, y, 2500}};
        m->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}; // seen from either side
        return m;
    };
    MeshRenderer& paint = place(flat(0.05f), {0, 0, 0});
    MeshRenderer& ground = place(flat(0.0f), {0, 0, 0});
    ground.drawOrder = MeshRenderer::kGroundOrder;
    for (MeshRenderer* r : {&paint, &ground}) {
        r->material.lit = false;
        r->material.fog = false;
    }
    ground.material.color = {0.3f, 0.3f, 0.3f, 1};
    paint.material.decal = true;
    world->frame(1.0 / 60);
    world->frame(1.0 / 60); // a software rasteriser shows the scene a frame later
    int white = 0, grey = 0;
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            const Rgb p = pixel(x, y);
            if (p.r > 200) ++white;
            else if (p.r > 40) ++grey;
        }
    EXPECT_GT(white, 1000);
    EXPECT_EQ(grey, 0);
}

// The menus draw no scene: their quick frames do not lift the automatic scale, so a level
// entered after them starts where the scene's own frames would have it (on a software
// rasteriser, from the smallest step).
TEST_P(RendererTest, FramesWithoutASceneLeaveTheAutomaticScaleWhereItIs) {
    if (!Renderer::softwareRasteriser()) GTEST_SKIP() << "drawing on graphics hardware";
    renderer->setRenderScale(0);
    camera({0, 0, 0}).clearFlags = CameraClear::SolidColor;
    for (int i = 0; i < 5 * RenderScale::kWindow; ++i)
        world->frame(1.0 / 60);
    place(cube(), {0, 0, 8});
    world->frame(1.0 / 60);
    EXPECT_FLOAT_EQ(renderer->renderScale(), RenderScale::steps().back());
}

// A low-memory warning frees every GL copy; the next frame uploads what it draws again and
// looks the same.
TEST_P(RendererTest, DroppedCachesAreRebuiltByTheNextFrame) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    auto& box = place(cube(), {0, 0, 10});
    box.material.lit = false;
    box.material.color = {1, 0, 0, 1};
    auto stripes = std::make_shared<Texture>();
    stripes->width = 2;
    stripes->height = 1;
    stripes->rgba = {0, 255, 0, 255, 255, 255, 0, 255};
    stripes->filterLinear = false;
    DrawList list;
    list.addRect({0, 0, 20, 10}, {1, 1, 1, 1}, stripes);
    renderer->setSources({[&](World&) { return &list; }, {}, {}});
    world->frame(1.0 / 60);
    const Rgb boxBefore = pixel(80, 50), hudBefore = pixel(2, 5);
    EXPECT_GT(boxBefore.r, 250);
    EXPECT_GT(hudBefore.g, 250);
    EXPECT_LT(hudBefore.r, 5);
    EXPECT_EQ(renderer->cachedOnGpu(), 2u); // the box and the stripes

    renderer->dropCaches();
    EXPECT_EQ(renderer->cachedOnGpu(), 0u);
    world->frame(1.0 / 60);
    EXPECT_EQ(renderer->cachedOnGpu(), 2u);
    const Rgb boxAfter = pixel(80, 50), hudAfter = pixel(2, 5);
    EXPECT_EQ(boxAfter.r, boxBefore.r);
    EXPECT_EQ(boxAfter.b, boxBefore.b);
    EXPECT_EQ(hudAfter.g, hudBefore.g);
    EXPECT_EQ(hudAfter.r, hudBefore.r);
}

// Glyphs are kept one byte a texel: drawn, a texel is the rect's colour at that coverage.
TEST_P(RendererTest, AOneByteTextureDrawsWhiteWithItsByteAsAlpha) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    auto glyphs = std::make_shared<Texture>();
    glyphs->width = 2;
    glyphs->height = 1;
    glyphs->format = TextureFormat::Coverage;
    glyphs->rgba = {255, 0};
    glyphs->filterLinear = false;
    DrawList list;
    list.addRect({0, 0, 20, 10}, {1, 0, 0, 1}, glyphs);
    renderer->setSources({[&](World&) { return &list; }, {}, {}});
    world->frame(1.0 / 60);
    const Rgb covered = pixel(2, 5), bare = pixel(15, 5);
    EXPECT_GT(covered.r, 250);
    EXPECT_LT(covered.b, 5);
    EXPECT_LT(bare.r, 5);
    EXPECT_GT(bare.b, 250);
}

// The overlay samples a smoothed texture the cheap way only where that shows the same pixels:
// on whole pixels at its own size each pixel is its texel, and drawn smaller it is still
// averaged from its smaller levels; a coverage texture (glyphs) averages its coverage as a
// picture does its colours.
TEST_P(RendererTest, ASmoothedOverlayTextureIsExactAtItsSizeAndAveragedWhenSmaller) {
    Camera& cam = camera({0, 0, 0});
    cam.clearFlags = CameraClear::SolidColor;
    cam.background = {0, 0, 1, 1};
    // 4 x 4: a red (or covered) 2 x 2 middle in a blue (or bare) border, a quarter on average.
    auto picture = std::make_shared<Texture>();
    auto glyphs = std::make_shared<Texture>();
    picture->width = picture->height = glyphs->width = glyphs->height = 4;
    glyphs->format = TextureFormat::Coverage;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool middle = x > 0 && x < 3 && y > 0 && y < 3;
            picture->rgba.insert(picture->rgba.end(),
                                 {std::uint8_t(middle ? 255 : 0), 0, std::uint8_t(middle ? 0 : 255), 255});
            glyphs->rgba.push_back(middle ? 255 : 0);
        }
    DrawList list;
    list.addRect({10, 10, 4, 4}, {1, 1, 1, 1}, picture);
    list.addRect({30, 10, 1, 1}, {1, 1, 1, 1}, picture);
    list.addRect({10, 30, 4, 4}, {1, 0, 0, 1}, glyphs);
    list.addRect({30, 30, 1, 1}, {1, 0, 0, 1}, glyphs);
    renderer->setSources({[&](World&) { return &list; }, {}, {}});
    world->frame(1.0 / 60);
    for (const int top : {10, 30}) {
        SCOPED_TRACE(top == 10 ? "picture" : "coverage");
        const Rgb border = pixel(10, top), middle = pixel(11, top + 2), small = pixel(30, top);
        EXPECT_EQ(border.r, 0);
        EXPECT_EQ(border.b, 255);
        EXPECT_EQ(middle.r, 255);
        EXPECT_EQ(middle.b, 0);
        EXPECT_NEAR(small.r, 64, 3);
        EXPECT_NEAR(small.b, 191, 3);
    }
}

// Once linked, a program lets go of its shaders, so the driver frees what it kept of their
// compiles; the program itself stays linked and in use.
TEST_P(RendererTest, ALinkedProgramKeepsNoShadersAttached) {
    const shaders::Source src = shaders::source(shaders::Program::Ui, GetParam());
    GlProgram program("ui", src.vertex.c_str(), src.fragment.c_str());
    ASSERT_TRUE(program.valid());
    program.use();
    GLint id = 0, linked = 0, attached = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    ASSERT_NE(id, 0);
    glGetProgramiv(static_cast<GLuint>(id), GL_LINK_STATUS, &linked);
    glGetProgramiv(static_cast<GLuint>(id), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Apis, RendererTest, testing::Values(GlApi::Desktop, GlApi::Es),
                         [](const testing::TestParamInfo<GlApi>& p) {
                             return p.param == GlApi::Es ? "Es" : "Desktop";
                         });

} // namespace

#pragma once
// Draws the World with desktop OpenGL 3.3 core or OpenGL ES 3.0, whichever the current context
// is, using only what both offer: per camera (ascending depth) the sky, opaque meshes in
// instanced batches, see-through meshes far to near, particles and line ribbons; then
// the frame's 2D draw list on top. Only windowed and offscreen runs create one; it needs a
// current GL context for its whole life.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Billboards.h"
#include "engine/render/FrameSources.h"
#include "engine/render/GlApi.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScale.h"
#include "engine/render/RenderSettings.h"

namespace eng {

class Camera;
class DrawList;
class GlProgram;
class MeshRenderer;

// What the renderer draws into: the window (or an offscreen surface) with its GL context.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // Size of the drawable in pixels (differs from the window size on high-DPI screens).
    virtual void drawableSize(int& width, int& height) const = 0;
    virtual void swapBuffers() = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0; // mesh copies drawn, however batched
    int cameras = 0;
};

class Renderer : public Subsystem {
public:
    // `samples`: multisampling of the frame (4 = 4x MSAA; clamped to what the driver offers).
    // By default 4 on graphics hardware and none on a software rasteriser, where every sample
    // costs as much as a pixel and 4x halved the frame rate.
    static constexpr int kAutoSamples = -1;
    explicit Renderer(RenderSurface& surface, int samples = kAutoSamples);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The GL version is below 3.3 (ES: 3.0): describe it, else empty.
    static std::string unsupportedReason();
    // Which kind of OpenGL the current context is, and its version line as the driver says it.
    static GlApi currentApi();
    static std::string glVersion();
    // The current GL context draws on the CPU (Mesa's llvmpipe and the like).
    static bool softwareRasteriser();
    // The window's own frame buffer (of the current context) has a depth buffer.
    static bool windowHasDepth();

    RenderSettings& settings() { return settings_; }
    // Where the 2D overlay and the effects come from (unset parts are not drawn).
    void setSources(FrameSources sources) { sources_ = std::move(sources); }
    // Counts of the last finished frame.
    const RenderStats& stats() const { return stats_; }
    // The camera drawing now; during the GUI pass the last one that drew this frame.
    Camera* currentCamera() const { return current_.get(); }

    // Writes the last frame as a PNG; false (with an error line) if it cannot.
    bool saveScreenshot(const std::string& path) const;
    // The last frame, top row first, RGBA8, with its size. Without multisampling the frame is
    // drawn in the window, and is there to read only if the renderer was told beforehand to
    // keep a copy of every frame (which stalls the driver once a frame).
    std::vector<std::uint8_t> lastFrame(int& width, int& height) const;
    void keepLastFrame(bool keep) { keepLastFrame_ = keep; }

    // The share of the window's resolution the 3D scene is drawn at, upscaled with a smoothing
    // filter under a HUD drawn at full resolution. 1 by default; 0 chooses: on a software
    // rasteriser the scale moves to hold the frame rate, on graphics hardware it stays 1.
    void setRenderScale(float scale) { scale_.set(scale); }
    // The scale of the last frame drawn.
    float renderScale() const { return frameScale_; }

    // Frees the GL copies of meshes and textures and the meshes' bounds (a low-memory warning);
    // what is still drawn is rebuilt when it is next drawn.
    void dropCaches();
    // Meshes and textures with a GL copy now.
    std::size_t cachedOnGpu() const;

    // Multisampling on graphics hardware (0, 2 or 4; 4 by default). A software rasteriser
    // never multisamples, whatever is asked, unless the renderer was built with `samples`.
    void setHardwareSamples(int samples) { hardwareSamples_ = std::clamp(samples, 0, 8); }
    // The multisampling of the last frame drawn (0: none).
    int samples() const;

    // How far the player sees, as a share of what each scene sets (1 by default): every
    // camera's far clip plane, the fog's start and end, and the distances at which meshes
    // change to their coarser stand-ins all move by it.
    void setViewDistance(float scale) { viewDistance_ = std::clamp(scale, 0.25f, 4.0f); }
    float viewDistance() const { return viewDistance_; }

    void render(World& world) override;
    void present(World& world) override;

private:
    struct Gl;
    void beginScene(int width, int height, bool meshes);
    void endScene();
    void drawCamera(World& world, Camera& cam);
    void collectMeshes(World& world);
    void cullMeshes(const Camera& cam, const Mat4& viewProj);
    const Sphere& localBounds(const std::shared_ptr<const Mesh>& mesh);
    std::shared_ptr<Mesh> viewedMesh(const MeshRenderer& r, const Mat4& model, const Mat4& viewProj,
                                     const Vec3& eye, float fogOut) const;
    void collectEffects(World& world, const BillboardView& view);
    void keepView(Camera& cam, const Mat4& viewProj);
    void useSceneProgram(GlProgram& p, std::uint64_t& viewPass);
    void drawBatches(const std::vector<DrawBatch>& batches);
    void handOver(int triangles);
    void handOverNow();
    void drawSky(Camera& cam);
    void drawEffects();
    void drawUi(const DrawList& list);

    RenderSurface& surface_;
    int samples_; // as built: kAutoSamples follows the hardware and hardwareSamples_
    int hardwareSamples_ = 4;
    float viewDistance_ = 1.0f;
    // The view of the camera being drawn, for the scene programs.
    struct View {
        Mat4 viewProj{1.0f};
        Vec3 eye{0.0f};
        Vec4 fog{0.0f};
        std::uint64_t pass = 0;
    } view_;
    bool keepLastFrame_ = false;
    std::optional<bool> software_;
    RenderScale scale_{};
    float frameScale_ = 1.0f;
    bool inSceneBuffer_ = false; // this frame's scene is drawn in the scene buffer
    bool windowHasDepth_ = true;
    // Triangles drawn since the driver was last handed the queued work (software rasteriser).
    static constexpr int kHandOverTriangles = 12000;
    int trianglesHeld_ = 0;
    std::chrono::steady_clock::time_point frameStarted_;
    bool frameHasScene_ = false; // this frame draws meshes
    std::vector<std::uint8_t> kept_;
    int keptWidth_ = 0, keptHeight_ = 0;
    RenderSettings settings_;
    FrameSources sources_;
    RenderStats stats_, building_;
    Handle<Camera> current_;
    std::unique_ptr<Gl> gl_;

    // Per frame, kept to reuse their memory: every mesh renderer of the scene with its world
    // bounds, then per camera the ones it can see.
    struct Candidate {
        const MeshRenderer* renderer = nullptr;
        Mat4 model{1.0f};
        Sphere bounds;
    };
    std::vector<Candidate> candidates_;
    std::vector<DrawItem> items_;
    // Bounds of each mesh in its own space, worked out again when its version changes.
    struct CachedBounds {
        std::uint64_t version = 0;
        std::weak_ptr<const Mesh> source;
        Sphere sphere;
    };
    std::unordered_map<const Mesh*, CachedBounds> bounds_;
    // Keeps this frame's meshes alive and findable from the batches' plain pointers.
    std::unordered_map<const Mesh*, MeshPtr> frameMeshes_;
    RenderQueue queue_;
    // Particles and ribbons of one camera, in one buffer; each source is one run.
    struct EffectRun {
        std::shared_ptr<const Texture> texture;
        bool additive = false;
        int shape = 1; // as the billboard shader's uShape
        std::uint32_t firstIndex = 0, indexCount = 0;
        float distance2 = 0; // of the source from the eye, for ordering alpha runs
    };
    BillboardMesh effects_;
    std::vector<EffectRun> effectRuns_;
    Vec3 sunDir_{0, -1, 0};
    Color sunColor_{};
};

} // namespace eng

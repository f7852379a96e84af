#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/SceneBuffer.h"
#include "engine/render/GlErrors.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyDome.h"
#include "engine/render/UiFiltering.h"

namespace eng {

namespace {
Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}
// Alpha is left alone, since intensity applies to the light's colour.
Color scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Up to here a highlight is broad and faint enough to be worked out per vertex.
constexpr float kMatteShininess = 0.25f;

void setBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

// A decal's depth is moved toward the eye by about one pixel's depth slope (and two steps of the
// depth buffer): enough to win over the surface it is painted on at any distance and angle,
// too little to show through anything standing in front of it.
void setDecal(bool decal) {
    if (!decal) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        return;
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
}
} // namespace

// Everything that exists only with a GL context.
struct Renderer::Gl {
    GlProgram mesh, matteMesh, sky, sun, billboard, ui, upscale;
    // The camera pass whose view each scene program last got (see useSceneProgram).
    std::uint64_t meshView = 0, matteMeshView = 0, billboardView = 0;
    GpuCache cache;
    FrameTarget target;
    SceneBuffer scene;
    GLuint instanceBuffer = 0;
    GLuint emptyVao = 0; // the sun's and the upscale's corners come from gl_VertexID
    GLuint skyVao = 0, skyVertices = 0, skyIndices = 0;
    GLsizei skyIndexCount = 0;
    GLuint streamVao = 0, streamVertices = 0, streamIndices = 0;
    GLuint uiVao = 0, uiVertices = 0, uiIndices = 0;
    GLuint smoothSampler = 0, nearestSampler = 0, levelSampler = 0; // UiFiltering's kinds
    // Counted by present(), which frees stale copies at 120 and starts again from zero.
    int framesSinceSweep = 0;

    explicit Gl(GlApi api)
        : mesh(program("mesh", shaders::Program::Mesh, api)),
          matteMesh(program("matte mesh", shaders::Program::MatteMesh, api)),
          sky(program("sky", shaders::Program::Sky, api)),
          sun(program("sun", shaders::Program::Sun, api)),
          billboard(program("billboard", shaders::Program::Billboard, api)),
          ui(program("ui", shaders::Program::Ui, api)),
          upscale(program("upscale", shaders::Program::Upscale, api)) {
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &emptyVao);
        makeSky();
        makeStream(streamVao, streamVertices, streamIndices, sizeof(BillboardVertex), 3,
                   offsetof(BillboardVertex, uv), offsetof(BillboardVertex, color));
        makeStream(uiVao, uiVertices, uiIndices, sizeof(UiVertex), 2, offsetof(UiVertex, uv),
                   offsetof(UiVertex, color));
        smoothSampler = makeSampler(GL_LINEAR);
        nearestSampler = makeSampler(GL_NEAREST);
        levelSampler = makeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    }
    ~Gl() {
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &emptyVao);
        for (GLuint* vao : {&streamVao, &uiVao, &skyVao})
            glDeleteVertexArrays(1, vao);
        for (GLuint* b :
             {&streamVertices, &streamIndices, &uiVertices, &uiIndices, &skyVertices, &skyIndices})
            glDeleteBuffers(1, b);
        for (GLuint* sampler : {&smoothSampler, &nearestSampler, &levelSampler})
            glDeleteSamplers(1, sampler);
    }
    Gl(const Gl&) = delete;
    Gl& operator=(const Gl&) = delete;

    static GlProgram program(const char* name, shaders::Program which, GlApi api) {
        // The local strings die on return; that is fine because GlProgram keeps its own copies.
        const shaders::Source source = shaders::source(which, api);
        return {name, source.vertex.c_str(), source.fragment.c_str()};
    }

    // The dome's directions, uploaded once.
    void makeSky() {
        const Mesh dome = buildSkyDome();
        glGenVertexArrays(1, &skyVao);
        glGenBuffers(1, &skyVertices);
        glGenBuffers(1, &skyIndices);
        glBindVertexArray(skyVao);
        glBindBuffer(GL_ARRAY_BUFFER, skyVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.positions.size() * sizeof(Vec3)),
                     dome.positions.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(dome.indices.size() * sizeof(std::uint32_t)),
                     dome.indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        // The dome itself is discarded here, so its index count is kept for drawSky().
        skyIndexCount = static_cast<GLsizei>(dome.indices.size());
    }

    // Sampling of a clamped texture that overrides the texture's own.
    static GLuint makeSampler(GLint minFilter, GLint magFilter = 0) {
        GLuint sampler = 0;
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter ? magFilter : minFilter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return sampler;
    }

    GLuint samplerFor(UiFiltering filtering) const {
        switch (filtering) {
        case UiFiltering::Smooth:
            return smoothSampler;
        case UiFiltering::Nearest:
            return nearestSampler;
        case UiFiltering::OneLevel:
            return levelSampler;
        case UiFiltering::AsTexture:
            break;
        }
        return 0;
    }

    // A VAO over streamed vertices: position (size floats), uv, colour.
    static void makeStream(GLuint& vao, GLuint& vbo, GLuint& ibo, std::size_t stride,
                           GLint positionSize, std::size_t uvOffset, std::size_t colorOffset) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        // The VAO remembers the layout and both buffers, so upload() can later replace their
        // contents without describing the attributes again. The buffers have no storage yet.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const auto s = static_cast<GLsizei>(stride);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, s, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<const void*>(uvOffset));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, s,
                              reinterpret_cast<const void*>(colorOffset));
        glBindVertexArray(0);
    }

    template <class V>
    static void upload(GLuint vao, GLuint vbo, GLuint ibo, const std::vector<V>& vertices,
                       const std::vector<std::uint32_t>& indices) {
        // The VAO stays bound on return, so the caller can draw at once and unbinds it when done.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)),
                     vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    }
};

// A GL context must already be current, since both currentApi() and Gl's constructor ask the
// driver.
Renderer::Renderer(RenderSurface& surface, int samples)
    : surface_(surface), samples_(samples), gl_(std::make_unique<Gl>(currentApi())) {}

// Defined here because Gl is a complete type only in this file, and destroying gl_ needs that.
Renderer::~Renderer() = default;

int Renderer::samples() const {
    return gl_->target.samples();
}

bool Renderer::softwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a name, as when no context is current, the answer is hardware.
    if (!name) return false;
    const std::string renderer = name;
    // Matches part of the name, because drivers add details such as versions around it.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

// Whether the window's own frame buffer has a depth buffer.
bool Renderer::windowHasDepth() {
    GLint type = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    clearGlErrors();
    if (type == GL_NONE) return false;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    clearGlErrors();
    return bits > 0;
}

GlApi Renderer::currentApi() {
    return epoxy_is_desktop_gl() ? GlApi::Desktop : GlApi::Es;
}

std::string Renderer::glVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? version : "";
}

std::string Renderer::unsupportedReason() {
    const int version = epoxy_gl_version();
    const bool es = currentApi() == GlApi::Es;
    // The version is ten times the major number plus the minor, so 33 means 3.3. An empty result
    // means supported; a desktop driver reporting 21 gets a message ending in 2.1.
    if (version >= (es ? 30 : 33)) return {};
    return std::string(es ? "OpenGL ES 3.0" : "OpenGL 3.3") + " is needed, this graphics driver offers " +
           std::to_string(version / 10) + "." + std::to_string(version % 10);
}

// ---- one frame -----------------------------------------------------------------------------

namespace {
// Whether the camera paints every pixel of the frame before anything else draws.
bool clearsWholeFrame(const Camera& cam) {
    // The other flags leave old colours in place, and a camera covering part of the screen leaves
    // them around its edge, so either case needs the separate clear in render().
    const bool paints = cam.clearFlags == CameraClear::Sky || cam.clearFlags == CameraClear::SolidColor;
    return paints && cam.coversScreen();
}
} // namespace

// Chooses the frame's scale and binds where the scene is drawn: with multisampling at full
// scale, the target's own multisampled buffers (which the HUD then shares); else the scene
// buffer, at the frame's scale. A frame without meshes (the menus) writes no depth and has
// nothing to shrink: the cameras clear the window itself.
void Renderer::beginScene(int w, int h, bool meshes) {
    frameStarted_ = std::chrono::steady_clock::now();
    frameHasScene_ = meshes;
    if (!software_) {
        software_ = softwareRasteriser();
        gl_->scene.showOneBehind(*software_);
        scale_.startSmallest(*software_);
        windowHasDepth_ = windowHasDepth();
    }
    const int samples = samples_ >= 0 ? samples_ : *software_ ? 0 : hardwareSamples_;
    frameScale_ = scale_.automatic() && !*software_ ? 1.0f : scale_.scale();
    const int sw = std::max(1, static_cast<int>(std::lround(float(w) * frameScale_)));
    const int sh = std::max(1, static_cast<int>(std::lround(float(h) * frameScale_)));
    // A window with a depth buffer of its own takes the full-size scene straight in.
    const bool wantsSceneBuffer =
        meshes && (frameScale_ < 1.0f || (samples == 0 && !windowHasDepth_));
    inSceneBuffer_ = wantsSceneBuffer && gl_->scene.ensure(sw, sh);
    gl_->target.ensure(w, h, inSceneBuffer_ ? 0 : samples);
    if (inSceneBuffer_) {
        gl_->scene.bindForDrawing();
        return;
    }
    frameScale_ = 1.0f;
    // Not needed at the moment; the next scene is shown as soon as it is drawn.
    if (!wantsSceneBuffer) gl_->scene.release();
    gl_->target.bindForDrawing();
}

// The scene laid over the window; the HUD then draws at full resolution.
void Renderer::endScene() {
    FrameTarget& target = gl_->target;
    if (inSceneBuffer_)
        gl_->scene.upscaleInto(0, target.width(), target.height(), gl_->upscale, gl_->emptyVao);
    else
        target.bindForDrawing();
}

void Renderer::render(World& world) {
    building_ = {};
    trianglesHeld_ = 0;
    current_.reset();
    collectMeshes(world);
    int w = 0, h = 0;
    surface_.drawableSize(w, h);
    beginScene(w, h, !candidates_.empty());

    std::vector<Camera*> cams;
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Black where no camera draws; a camera that fills the frame clears it anyway.
    if (cams.empty() || !clearsWholeFrame(*cams.front())) {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The sun: the first enabled light of the scene, else the settings'.
    sunDir_ = math::normalizeSafe(settings_.sunDirection);
    sunColor_ = scaled(settings_.sunColor, settings_.sunIntensity);
    for (Light* l : world.findObjectsOfType<Light>()) {
        if (!l->enabled) continue;
        sunDir_ = l->transform().forward();
        sunColor_ = scaled(l->color, l->intensity);
        break;
    }

    for (Camera* c : cams) {
        current_ = c;
        drawCamera(world, *c);
        ++building_.cameras;
    }
    frameMeshes_.clear();
}

void Renderer::present(World& world) {
    FrameTarget& target = gl_->target;
    if (!target.width()) return;
    endScene();
    if (sources_.drawList)
        if (const DrawList* list = sources_.drawList(world)) drawUi(*list);
    target.resolveAndShow();
    // A frame drawn in the window is gone once the buffers swap: keep a copy when asked to.
    if (keepLastFrame_ && target.drawsInWindow()) {
        kept_ = target.readPixels();
        keptWidth_ = target.width();
        keptHeight_ = target.height();
    }
    surface_.swapBuffers();
    stats_ = building_;
    // A frame without a scene (the menus) says nothing of what the scene's pixels cost.
    if (frameHasScene_)
        scale_.frameDrawn(std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - frameStarted_)
                              .count());
    if (++gl_->framesSinceSweep >= 120) {
        gl_->cache.sweep();
        std::erase_if(bounds_, [](const auto& kv) { return kv.second.source.expired(); });
        gl_->framesSinceSweep = 0;
    }
}

void Renderer::collectMeshes(World& world) {
    candidates_.clear();
    for (MeshRenderer* r : world.findObjectsOfType<MeshRenderer>()) {
        // A renderer that picks its triangles per view also needs a mesh with indices here, since
        // its bounds come from it.
        if (!r->enabled || !r->mesh || r->mesh->indices.empty()) continue;
        const Mat4 model = r->transform().localToWorldMatrix();
        candidates_.push_back({r, model, transformed(localBounds(r->mesh), model)});
    }
}

const Sphere& Renderer::localBounds(const std::shared_ptr<const Mesh>& mesh) {
    CachedBounds& c = bounds_[mesh.get()];
    const auto source = c.source.lock();
    // Bounds are reused while address, live source and version all agree. An entry left by a freed
    // mesh locks to null and is recomputed; a change of indicesVersion alone is not noticed.
    if (source.get() != mesh.get() || c.version != mesh->version) {
        c.sphere = boundingSphere(*mesh);
        c.version = mesh->version;
        c.source = mesh;
    }
    return c.sphere;
}

// What the camera cannot show never reaches the driver: meshes outside its view, and meshes
// wholly past the end of the fog, where the fog colour the sky shows anyway would cover them.
void Renderer::cullMeshes(const Camera& cam, const Mat4& viewProj) {
    items_.clear();
    const Frustum frustum(viewProj);
    const Vec3 eye = cam.transform().position();
    // Taking the larger value covers settings where the start lies beyond the end.
    // applyFrameUniforms() scales the fog by the same view distance, so culling and shading agree.
    const float fogOut = std::max(settings_.fogStart, settings_.fogEnd) * viewDistance_;
    for (const Candidate& c : candidates_) {
        if (!frustum.intersects(c.bounds)) continue;
        const float distance = glm::length(c.bounds.center - eye);
        // The nearest point of the bounds decides: with the fog ending at 1400 and a radius of 50,
        // a mesh centred at 1440 stays and one at 1460 goes. Fog must be on in both the settings
        // and the material, otherwise distance hides nothing.
        if (settings_.fog && c.renderer->material.fog && distance - c.bounds.radius > fogOut)
            continue;
        MeshPtr viewed;
        if (c.renderer->perView) {
            viewed = viewedMesh(*c.renderer, c.model, viewProj, eye, fogOut);
            // Nothing to show in this view, which is a normal answer from the callback.
            if (!viewed || viewed->indices.empty()) continue;
        }
        // A longer view keeps the detailed meshes out to a proportionally longer distance.
        const MeshPtr& mesh = viewed ? viewed : c.renderer->meshAt(distance / viewDistance_);
        // The item below stores a raw pointer, and a per-view mesh may have no other owner once
        // this iteration ends. A mesh already listed by another object or camera is left as it is.
        frameMeshes_.emplace(mesh.get(), mesh);
        items_.push_back(
            {mesh.get(), &c.renderer->material, c.model, distance, c.renderer->drawOrder});
    }
}

// The view handed to a mesh that picks its own triangles, in the mesh's own space.
MeshPtr Renderer::viewedMesh(const MeshRenderer& r, const Mat4& model, const Mat4& viewProj,
                             const Vec3& eye, float fogOut) const {
    // Planes taken from the combined matrix are already in mesh space, so the callback can test
    // its own coordinates without transforming them.
    const Frustum local(viewProj * model);
    // Converts world distances to mesh units: at a uniform scale of 2, a fog end of 1400 becomes
    // 700. The small floor avoids dividing by zero.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                  glm::length(Vec3(model[2])), 1e-6f});
    const bool fogs = settings_.fog && r.material.fog;
    return r.perView({Vec3(glm::inverse(model) * Vec4(eye, 1.0f)), &local, viewDistance_,
                      fogs ? fogOut / scale : std::numeric_limits<float>::infinity()});
}

void Renderer::drawCamera(World& world, Camera& cam) {
    FrameTarget& target = gl_->target;
    // The normalised rect, cut to the screen.
    const float rx = std::clamp(cam.rect.x, 0.0f, 1.0f), ry = std::clamp(cam.rect.y, 0.0f, 1.0f);
    const float rw = std::clamp(cam.rect.z, 0.0f, 1.0f - rx);
    const float rh = std::clamp(cam.rect.w, 0.0f, 1.0f - ry);
    const float tw = static_cast<float>(inSceneBuffer_ ? gl_->scene.width() : target.width());
    const float th = static_cast<float>(inSceneBuffer_ ? gl_->scene.height() : target.height());
    const auto x = static_cast<GLint>(std::lround(rx * tw));
    const auto y = static_cast<GLint>(std::lround(ry * th));
    const auto vw = static_cast<GLsizei>(std::lround(rw * tw));
    const auto vh = static_cast<GLsizei>(std::lround(rh * th));
    if (vw <= 0 || vh <= 0) return;
    glViewport(x, y, vw, vh);
    glScissor(x, y, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    switch (cam.clearFlags) {
    case CameraClear::SolidColor:
        glClearColor(cam.background.r, cam.background.g, cam.background.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::Sky: // the sky paints every pixel of the view
    case CameraClear::DepthOnly:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    // The sky first, with no depth test: on a software rasteriser testing the depth of the
    // sky's pixels that the ground and the meshes hide costs more than painting them all. Its
    // threads paint it while this one culls and sorts the meshes.
    if (cam.clearFlags == CameraClear::Sky) {
        drawSky(cam);
        handOverNow();
    }
    const Mat4 viewProj = cam.projectionMatrix(viewDistance_) * cam.worldToCameraMatrix();
    const Vec3 eye = cam.transform().position();
    cullMeshes(cam, viewProj);
    queue_.build(items_, eye);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue_.models.size() * sizeof(Mat4)),
                 queue_.models.data(), GL_STREAM_DRAW);

    // Opaque next, writing depth.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A triangle faces along cross(b - a, c - a): in the left-handed world seen through a
    // left-handed camera that is clockwise on screen.
    glFrontFace(GL_CW);
    keepView(cam, viewProj);
    drawBatches(queue_.opaque);

    // See-through surfaces test depth but do not write it, so they all blend.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    drawBatches(queue_.transparent);
    const Mat4 camToWorld = glm::inverse(cam.worldToCameraMatrix());
    BillboardView view{eye, Vec3(camToWorld[0]), Vec3(camToWorld[1])};
    collectEffects(world, view);
    drawEffects();
    glDepthMask(GL_TRUE);
    setBlend(BlendMode::Opaque);
}

void Renderer::keepView(Camera& cam, const Mat4& viewProj) {
    view_.viewProj = viewProj;
    view_.eye = cam.transform().position();
    view_.fog = {settings_.fogStart * viewDistance_, settings_.fogEnd * viewDistance_,
                 settings_.fog ? 1.0f : 0.0f, 0.0f};
    ++view_.pass;
}

// A scene program gets the camera's view the first time it draws for that camera: one the
// view never draws with (the splash draws no meshes) is not even built.
void Renderer::useSceneProgram(GlProgram& p, std::uint64_t& viewPass) {
    p.use();
    if (viewPass == view_.pass) return;
    viewPass = view_.pass;
    p.set("uViewProj", view_.viewProj);
    p.set("uEye", view_.eye);
    p.set("uSunDir", sunDir_);
    p.set("uSunColor", rgb(sunColor_));
    p.set("uAmbientSky", rgb(settings_.ambientSky));
    p.set("uAmbientGround", rgb(settings_.ambientGround));
    p.set("uFog", view_.fog);
    p.set("uFogColor", rgb(settings_.fogColor));
    p.set("uTexture", 0);
}

void Renderer::drawBatches(const std::vector<DrawBatch>& batches) {
    GlProgram* current = nullptr;
    for (const DrawBatch& b : batches) {
        const Material& m = *b.material;
        auto it = frameMeshes_.find(b.mesh);
        if (it == frameMeshes_.end()) continue;
        const GpuMesh& g = gl_->cache.mesh(it->second, gl_->instanceBuffer);
        if (g.indexCount == 0) continue;
        const float shininess = std::clamp(m.shininess, 0.0f, 1.0f);
        const GLuint texture = gl_->cache.texture(m.texture);
        const bool matte = m.blend == BlendMode::Opaque && shininess <= kMatteShininess &&
                           texture == gl_->cache.texture(nullptr);
        GlProgram& p = matte ? gl_->matteMesh : gl_->mesh;
        if (&p != current) {
            useSceneProgram(p, matte ? gl_->matteMeshView : gl_->meshView);
            current = &p;
        }
        setBlend(m.blend);
        setDecal(m.decal);
        p.set("uColor", m.color);
        p.set("uEmission", m.emission);
        p.set("uLit", m.lit ? 1 : 0);
        p.set("uFogOn", m.fog ? 1 : 0);
        p.set("uAdditive", m.blend == BlendMode::Additive ? 1 : 0);
        p.set("uShininess", shininess);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gl_->instanceBuffer);
        const std::size_t base = std::size_t{b.firstInstance} * sizeof(Mat4);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                  reinterpret_cast<const void*>(base + c * sizeof(Vec4)));
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
        const int triangles = g.indexCount / 3 * static_cast<int>(b.instanceCount);
        ++building_.drawCalls;
        building_.instances += static_cast<int>(b.instanceCount);
        building_.triangles += triangles;
        handOver(triangles);
    }
    setDecal(false);
    glBindVertexArray(0);
}

// A software rasteriser fills pixels only once it is handed the work, and the swap hands over
// the whole frame at once: its threads would wait while this one transforms the frame's meshes.
// They are handed the sky as soon as it is drawn, then the meshes every many thousand
// triangles: each hand-over costs the driver a batch of its own (its setup, and its memory
// while it waits to be filled), so more of them than that only slow the frame.
void Renderer::handOver(int triangles) {
    trianglesHeld_ += triangles;
    if (trianglesHeld_ >= kHandOverTriangles) handOverNow();
}

void Renderer::handOverNow() {
    if (!software_.value_or(false)) return;
    glFlush();
    trianglesHeld_ = 0;
}

void Renderer::drawSky(Camera& cam) {
    // Direction only: the sky is infinitely far away.
    Mat4 view = cam.worldToCameraMatrix();
    view[3] = Vec4(0, 0, 0, 1);
    const Mat4 viewProj = cam.projectionMatrix() * view;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    setBlend(BlendMode::Opaque);

    GlProgram& dome = gl_->sky;
    dome.use();
    dome.set("uViewProj", viewProj);
    dome.set("uSunDir", sunDir_);
    dome.set("uSunColor", rgb(sunColor_));
    dome.set("uHorizon", rgb(settings_.fogColor));
    dome.set("uZenith", rgb(settings_.skyZenith));
    dome.set("uGround", rgb(settings_.skyGround));
    glBindVertexArray(gl_->skyVao);
    glDrawElements(GL_TRIANGLES, gl_->skyIndexCount, GL_UNSIGNED_INT, nullptr);
    ++building_.drawCalls;

    // The glow fades out by 20 degrees from the sun (it is below 1/255 there).
    const float spread = glm::radians(std::max(20.0f, settings_.sunDiscSize * 1.5f));
    GlProgram& sun = gl_->sun;
    sun.use();
    sun.set("uViewProj", viewProj);
    sun.set("uSunDir", sunDir_);
    sun.set("uSunColor", rgb(sunColor_));
    sun.set("uSunCos", std::cos(glm::radians(settings_.sunDiscSize)));
    sun.set("uEdgeCos", std::cos(spread));
    sun.set("uSpread", std::tan(spread));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(gl_->emptyVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    setBlend(BlendMode::Opaque);
    ++building_.drawCalls;
}

void Renderer::drawEffects() {
    if (effectRuns_.empty()) return;
    // Smoke far to near first, then the glowing additive runs over it.
    std::stable_sort(effectRuns_.begin(), effectRuns_.end(),
                     [](const EffectRun& a, const EffectRun& b) {
                         if (a.additive != b.additive) return !a.additive;
                         return !a.additive && a.distance2 > b.distance2;
                     });
    Gl::upload(gl_->streamVao, gl_->streamVertices, gl_->streamIndices, effects_.vertices,
               effects_.indices);
    GlProgram& p = gl_->billboard;
    useSceneProgram(p, gl_->billboardView);
    for (const EffectRun& run : effectRuns_) {
        if (run.indexCount == 0) continue;
        if (run.additive) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            setBlend(BlendMode::Alpha);
        }
        p.set("uShape", run.shape);
        p.set("uAdditive", run.additive ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gl_->cache.texture(run.texture));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::size_t{run.firstIndex} * sizeof(std::uint32_t)));
        ++building_.drawCalls;
    }
    glBindVertexArray(0);
}

void Renderer::drawUi(const DrawList& list) {
    if (list.indices().empty()) return;
    FrameTarget& target = gl_->target;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    setBlend(BlendMode::Alpha);
    GlProgram& p = gl_->ui;
    p.use();
    p.set("uScreen", Vec2(static_cast<float>(target.width()), static_cast<float>(target.height())));
    p.set("uTexture", 0);
    Gl::upload(gl_->uiVao, gl_->uiVertices, gl_->uiIndices, list.vertices(), list.indices());
    for (const UiBatch& b : list.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clip.z >= 0) {
            // Clip rectangles count from the top; GL's scissor from the bottom.
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(b.clip.x),
                      static_cast<GLint>(static_cast<float>(target.height()) - b.clip.y - b.clip.w),
                      static_cast<GLsizei>(b.clip.z), static_cast<GLsizei>(b.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gl_->cache.texture(b.texture));
        glBindSampler(0, gl_->samplerFor(uiFiltering(list, b)));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::size_t{b.firstIndex} * sizeof(std::uint32_t)));
        ++building_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

void Renderer::dropCaches() {
    // Both caches refill on the next use, so the cost is a slower frame with fresh uploads.
    gl_->cache.clear();
    bounds_.clear();
}

std::size_t Renderer::cachedOnGpu() const {
    return gl_->cache.size();
}

// ---- screenshots ---------------------------------------------------------------------------

std::vector<std::uint8_t> Renderer::lastFrame(int& width, int& height) const {
    const FrameTarget& target = gl_->target;
    // A window's pixels are not dependable after the swap, so the copy made by present() is
    // returned; it holds nothing unless keepLastFrame_ was set beforehand.
    if (target.drawsInWindow()) {
        width = keptWidth_;
        height = keptHeight_;
    } else {
        width = target.width();
        height = target.height();
    }
    std::vector<std::uint8_t> px = target.drawsInWindow() ? kept_ : target.readPixels();
    // Blending leaves partial alpha behind; a picture of the screen is opaque.
    for (std::size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    return px;
}

} // namespace eng

// ---- particles and ribbons -----------------------------------------------------------------

namespace eng {

void Renderer::collectEffects(World& world, const BillboardView& view) {
    // Refilled for each camera, because the vertices are built to face the given view.
    effects_.clear();
    effectRuns_.clear();
    // Closes a run once its geometry is appended: if the indices grew from 60 to 96, the run
    // starts at 60 and holds 36. Runs that added nothing are dropped. The distance is measured to
    // the object's origin and decides the order in drawEffects().
    auto finishRun = [&](EffectRun run, const Mat4& m) {
        run.indexCount = static_cast<std::uint32_t>(effects_.indices.size()) - run.firstIndex;
        run.distance2 = glm::length2(Vec3(m[3]) - view.eye);
        if (run.indexCount) effectRuns_.push_back(std::move(run));
    };
    if (sources_.particles)
        sources_.particles(world, [&](const ParticleData& d, const Mat4& m) {
            // Must be created before the geometry is appended, since it notes where the indices
            // will begin. The two trailing zeros, index count and squared distance, are filled in
            // by finishRun().
            EffectRun run{d.texture,
                          d.blend == BlendMode::Additive,
                          d.texture ? 0 : 1,
                          static_cast<std::uint32_t>(effects_.indices.size()),
                          0,
                          0};
            appendParticles(d, m, view, effects_);
            finishRun(std::move(run), m);
        });
    if (sources_.lines)
        sources_.lines(world, [&](const LineData& d, const Mat4& m) {
            EffectRun run{nullptr, d.blend == BlendMode::Additive,
                          2,       static_cast<std::uint32_t>(effects_.indices.size()),
                          0,       0};
            appendRibbon(d, m, view, effects_);
            finishRun(std::move(run), m);
        });
}

} // namespace eng

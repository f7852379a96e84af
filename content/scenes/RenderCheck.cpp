/*
 * Builds a still scene wholly from meshes computed in code. The mesh builders append points and
 * triangles through addVertex and addTriangle and hand back a shared mesh, which place hangs on a
 * new object at a given pose. The ground mesh and the trees both take their height from
 * terrainHeight, so the trees stand on the hills. One Lcg feeds first the trees and then the
 * clouds, so an extra draw, or a different number of trees, changes everything placed after it.
 */
#include "content/scenes/RenderCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
using eng::Color;
using eng::Mesh;
using eng::MeshPtr;
using eng::Vec3;

// A fixed little generator: the scene looks the same on every run and every seed.
struct Lcg {
    // With this fixed start value the first next() gives about 0.0204, so the first tree goes to
    // the negative side of the runway.
    std::uint32_t s = 12345u;
    float next() {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result runs from
        // 0 to just under 1.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Points and colours must grow together, since the returned index stands for both.
std::uint32_t addVertex(Mesh& m, const Vec3& p, const Color& c) {
    m.positions.push_back(p);
    m.colors.push_back(c);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

void addTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

float terrainHeight(float x, float z) {
    const float hills = 18.0f * std::sin(x * 0.006f) * std::cos(z * 0.005f) +
                        9.0f * std::sin(x * 0.017f + 1.3f) * std::sin(z * 0.013f) +
                        3.0f * std::sin(x * 0.05f) * std::cos(z * 0.045f);
    // Level ground around the runway, rising into the hills further out.
    const float flat = std::clamp((std::abs(x) - 60.0f) / 200.0f, 0.0f, 1.0f);
    // The ground is level at -0.5 within 60 of the centre line, and the hills stand at full height
    // from 260 out. At x = 160 flat is 0.5 and its square lets a quarter of the hills through;
    // squaring makes the slope start gently.
    return (hills + 10.0f) * flat * flat - 0.5f;
}

MeshPtr terrain() {
    auto m = std::make_shared<Mesh>();
    m->name = "terrain";
    const int n = 96;
    const float size = 3000.0f;
    const Color low{0.30f, 0.46f, 0.20f}, high{0.52f, 0.60f, 0.30f}, dry{0.66f, 0.60f, 0.42f};
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = (static_cast<float>(i) / n - 0.5f) * size;
            // Taking off 0.3 instead of 0.5 shifts the ground forward, to z from -900 to 2100,
            // where the camera looks and the trees and clouds stand.
            const float z = (static_cast<float>(j) / n - 0.3f) * size;
            const float y = terrainHeight(x, z);
            Color c = mix(low, high, std::clamp(y / 30.0f, 0.0f, 1.0f));
            c = mix(c, dry, 0.25f + 0.25f * std::sin(x * 0.01f + z * 0.007f));
            addVertex(*m, {x, y, z}, c);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Each row holds n + 1 = 97 points, so the first cell has a = 0, b = 1, c = 97 and d =
            // 98.
            const auto a = static_cast<std::uint32_t>(j * (n + 1) + i);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(n + 1), d = c + 1;
            // Counter-clockwise seen from above.
            addTriangle(*m, a, c, d);
            addTriangle(*m, a, d, b);
        }
    m->computeSmoothNormals();
    return m;
}

// An axis-aligned box from its centre and half sizes, faceted.
MeshPtr box(const Vec3& half, const Color& c) {
    auto m = std::make_shared<Mesh>();
    const Vec3 corners[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                             {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    for (const Vec3& k : corners)
        addVertex(*m, k * half, c);
    // Each face lists its corners counter-clockwise seen from outside, and the two triangles cut
    // from it keep that order.
    const std::uint32_t faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                       {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& f : faces) {
        addTriangle(*m, f[0], f[1], f[2]);
        addTriangle(*m, f[0], f[2], f[3]);
    }
    return m;
}

// A low-poly conifer: a faceted cone of needles over a short trunk.
MeshPtr tree() {
    auto m = std::make_shared<Mesh>();
    const int sides = 7;
    const Color dark{0.13f, 0.33f, 0.16f}, light{0.25f, 0.50f, 0.22f}, bark{0.36f, 0.25f, 0.16f};
    auto ring = [&](float y, float r, const Color& c) {
        const auto first = static_cast<std::uint32_t>(m->positions.size());
        for (int k = 0; k < sides; ++k) {
            const float a = static_cast<float>(k) * 6.2831853f / sides;
            addVertex(*m, {r * std::sin(a), y, r * std::cos(a)}, c);
        }
        return first;
    };
    auto cone = [&](float y0, float y1, float r, const Color& c0, const Color& c1) {
        const std::uint32_t base = ring(y0, r, c0);
        const std::uint32_t tip = addVertex(*m, {0, y1, 0}, c1);
        for (int k = 0; k < sides; ++k) {
            const auto a = base + static_cast<std::uint32_t>(k);
            // The remainder closes the cone: the last side, k = 6, joins point 6 back to point 0.
            const auto b = base + static_cast<std::uint32_t>((k + 1) % sides);
            addTriangle(*m, a, b, tip);
        }
    };
    // The cones overlap, so the needles hide the trunk from 1.2 up and the lower tier's tip from
    // 3.6 up. None of them has a base.
    cone(0.0f, 2.0f, 0.35f, bark, bark);
    cone(1.2f, 7.0f, 2.4f, dark, light);
    cone(3.6f, 9.0f, 1.7f, dark, light);
    return m;
}

// A small fighter: pointed fuselage, swept wings, tail fin and stabilisers. +z is the nose.
MeshPtr jet(const Color& body) {
    auto m = std::make_shared<Mesh>();
    const Color belly = mix(body, Color{0.85f, 0.87f, 0.9f}, 0.5f);
    const Color dark = mix(body, Color{0, 0, 0}, 0.45f);
    auto tri = [&](Vec3 a, Vec3 b, Vec3 c, const Color& col) {
        // The addVertex calls may run in any order, but each passes on its own index, so the
        // winding holds. Triangles share no points, which keeps colours from blending across
        // edges.
        addTriangle(*m, addVertex(*m, a, col), addVertex(*m, b, col), addVertex(*m, c, col));
    };
    // A wing or fin is a single flat triangle, so it is added once with each winding to show from
    // both sides.
    auto doubleTri = [&](Vec3 a, Vec3 b, Vec3 c, const Color& col) {
        tri(a, b, c, col);
        tri(a, c, b, col);
    };
    const Vec3 nose{0, 0, 7}, tail{0, 0, -5};
    const Vec3 ring[4] = {{0, 0.9f, 0}, {0.9f, 0, 0}, {0, -0.7f, 0}, {-0.9f, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        const Vec3 a = ring[k], b = ring[(k + 1) % 4];
        const Color c = k == 1 || k == 2 ? belly : body;
        tri(a, b, nose, c);
        tri(b, a, tail, c);
    }
    doubleTri({0.5f, 0, 1.5f}, {6.0f, 0, -3.0f}, {0.5f, 0, -3.8f}, body);
    doubleTri({-0.5f, 0, 1.5f}, {-0.5f, 0, -3.8f}, {-6.0f, 0, -3.0f}, body);
    doubleTri({0, 0.6f, -2.0f}, {0, 3.4f, -4.8f}, {0, 0.4f, -4.9f}, dark);
    doubleTri({0.3f, 0, -3.6f}, {2.6f, 0, -5.0f}, {0.3f, 0, -5.0f}, dark);
    doubleTri({-0.3f, 0, -3.6f}, {-0.3f, 0, -5.0f}, {-2.6f, 0, -5.0f}, dark);
    return m;
}

// A puffy, flattened sphere for see-through clouds.
MeshPtr cloud() {
    auto m = std::make_shared<Mesh>();
    const int rings = 8, sides = 12;
    for (int j = 0; j <= rings; ++j)
        for (int i = 0; i <= sides; ++i) {
            // Both loops include their last step, so a ring ends on a point that coincides with
            // its first and is sides + 1 = 13 points long.
            const float t = static_cast<float>(j) / rings * 3.14159265f;
            const float a = static_cast<float>(i) / sides * 6.2831853f;
            addVertex(*m,
                      {std::sin(t) * std::sin(a), std::cos(t) * 0.45f, std::sin(t) * std::cos(a)},
                      {1, 1, 1, 1});
        }
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < sides; ++i) {
            const auto a = static_cast<std::uint32_t>(j * (sides + 1) + i);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(sides + 1), d = c + 1;
            addTriangle(*m, a, d, c);
            addTriangle(*m, a, b, d);
        }
    m->computeSmoothNormals();
    return m;
}

eng::MeshRenderer& place(eng::World& w, const char* name, const MeshPtr& mesh, const Vec3& pos,
                         const Vec3& euler = Vec3(0.0f), const Vec3& scale = Vec3(1.0f)) {
    // Names may repeat, as with the trees, and the mesh is shared, so 500 trees use one mesh. The
    // renderer is returned for the caller to set its material.
    auto& o = w.createObject(name);
    o.transform().setPosition(pos);
    o.transform().setEulerAngles(euler);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<eng::MeshRenderer>();
    r.mesh = mesh;
    return r;
}
} // namespace

void buildRenderCheck(eng::World& w) {
    auto& camObj = w.createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({14, 9, -36});
    camObj.transform().lookAt(Vec3(-4, 6, 40));
    auto& cam = camObj.addComponent<eng::Camera>();
    cam.fieldOfView = 55;
    cam.farClipPlane = 3000;

    auto& sun = w.createObject("Sun");
    sun.transform().setEulerAngles({32, -35, 0});
    sun.addComponent<eng::Light>().intensity = 1.05f;

    // Placed unturned and unscaled at the origin, so terrainHeight takes world coordinates as they
    // are.
    place(w, "Terrain", terrain(), {0, 0, 0}).material.shininess = 0.05f;
    place(w, "Runway", box({15, 0.1f, 400}, {0.32f, 0.33f, 0.35f}), {0, 0, 300})
        .material.shininess = 0.1f;
    // The stripes' tops are at 0.17, just above the runway's 0.1, so the two surfaces do not fight
    // over the same depth.
    const MeshPtr stripe = box({0.6f, 0.05f, 6}, {0.92f, 0.92f, 0.88f});
    for (int k = 0; k < 24; ++k)
        place(w, "Stripe", stripe, {0, 0.12f, -80.0f + 30.0f * static_cast<float>(k)});

    Lcg rnd;
    const MeshPtr pine = tree();
    for (int k = 0; k < 500; ++k) {
        const float side = rnd.next() < 0.5f ? -1.0f : 1.0f;
        const float x = side * rnd.range(45, 900);
        const float z = rnd.range(-150, 1800);
        const float s = rnd.range(0.8f, 1.6f);
        // Sinks the trunk by 0.2, since the ground mesh follows terrainHeight exactly only at its
        // grid points.
        place(w, "Tree", pine, {x, terrainHeight(x, z) - 0.2f, z}, {0, rnd.range(0, 360), 0},
              Vec3(s));
    }

    place(w, "Jet", jet({0.42f, 0.47f, 0.52f}), {-3, 1.4f, 10}, {0, 8, 0}).material.shininess =
        0.6f;
    place(w, "Wingman", jet({0.40f, 0.45f, 0.40f}), {-30, 38, 120}, {-6, 20, -25})
        .material.shininess = 0.6f;
    place(w, "Bandit", jet({0.55f, 0.30f, 0.26f}), {40, 60, 260}, {5, -40, 35}).material.shininess =
        0.6f;

    const MeshPtr puff = cloud();
    for (int k = 0; k < 14; ++k) {
        // Cloud centres start at 110 and the tallest half height is about 20 (45 times the mesh's
        // 0.45), so clouds stay above 89, over hills that top out below 40.
        auto& r = place(
            w, "Cloud", puff, {rnd.range(-500, 500), rnd.range(110, 190), rnd.range(200, 1400)},
            {0, rnd.range(0, 360), 0}, {rnd.range(50, 110), rnd.range(25, 45), rnd.range(40, 90)});
        r.material.blend = eng::BlendMode::Alpha;
        r.material.color = {1, 1, 1, 0.72f};
        r.material.shininess = 0;
        r.material.emission = {0.18f, 0.18f, 0.2f, 0};
    }
}

} // namespace content

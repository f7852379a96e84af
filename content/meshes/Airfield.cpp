#include "content/meshes/Airfield.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

const Vec3 kUp{0, 1, 0};

// Paved surfaces are lit and hazed per vertex, so long strips are cut into pieces no longer
// than this: across a longer triangle the haze would come out wrong.
constexpr float kPieceLength = 100.0f;

// A flat rectangle on the horizontal plane at height y, from (x0, z0) to (x1, z1), cut into
// pieces along its longer side.
void patch(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, const Color& c) {
    const bool alongZ = std::abs(z1 - z0) >= std::abs(x1 - x0);
    const float length = alongZ ? z1 - z0 : x1 - x0;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(length) / kPieceLength)));
    for (int k = 0; k < pieces; ++k) {
        const float t0 = static_cast<float>(k) / static_cast<float>(pieces);
        const float t1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
        if (alongZ) {
            const float a = z0 + length * t0, e = z0 + length * t1;
            b.quad({x0, y, a}, {x1, y, a}, {x1, y, e}, {x0, y, e}, kUp, c);
        } else {
            const float a = x0 + length * t0, e = x0 + length * t1;
            b.quad({a, y, z0}, {e, y, z0}, {e, y, z1}, {a, y, z1}, kUp, c);
        }
    }
}

// A paved slab with low sides, so its edge reads against the grass (no bottom: it lies on
// the ground).
void slab(MeshBuilder& b, float x0, float z0, float x1, float z1, float bottom, float top,
          const Color& c) {
    patch(b, x0, z0, x1, z1, top, c);
    const float lx = std::min(x0, x1), hx = std::max(x0, x1), lz = std::min(z0, z1), hz = std::max(z0, z1);
    b.quad({lx, bottom, lz}, {hx, bottom, lz}, {hx, top, lz}, {lx, top, lz}, {0, 0, -1}, c);
    b.quad({lx, bottom, hz}, {hx, bottom, hz}, {hx, top, hz}, {lx, top, hz}, {0, 0, 1}, c);
    b.quad({lx, bottom, lz}, {lx, bottom, hz}, {lx, top, hz}, {lx, top, lz}, {-1, 0, 0}, c);
    b.quad({hx, bottom, lz}, {hx, bottom, hz}, {hx, top, hz}, {hx, top, lz}, {1, 0, 0}, c);
}

// The paved layers lie on top of each other (paint on asphalt on shoulder, taxiway over
// apron). Drawing the highest triangles first lets the depth test drop the covered layers
// before they are shaded, instead of painting every layer and then the one above it.
void highestFirst(eng::Mesh& m) {
    const std::size_t n = m.indices.size() / 3;
    std::vector<std::size_t> order(n);
    std::vector<float> height(n);
    for (std::size_t t = 0; t < n; ++t) {
        order[t] = t;
        for (int k = 0; k < 3; ++k)
            height[t] += m.positions[m.indices[3 * t + static_cast<std::size_t>(k)]].y;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return height[a] > height[b]; });
    std::vector<std::uint32_t> sorted;
    sorted.reserve(m.indices.size());
    for (std::size_t t : order)
        sorted.insert(sorted.end(), m.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                      m.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
    m.indices = std::move(sorted);
}

} // namespace

eng::Mesh buildRunwayMesh(const RunwayLayout& L) {
    MeshBuilder b("runway");
    const float half = L.width / 2, hl = L.length / 2;
    const float top = L.surfaceY();
    const Color asphalt = rgb(62, 64, 68);

    // Runway with a lighter shoulder round it. The shoulder is cut around the runway rather
    // than laid under it: 5 cm apart, the two would fight for the same pixels from afar.
    const Color shoulder = rgb(112, 112, 104);
    const float under = L.groundY - 0.5f, shoulderTop = top - 0.05f;
    slab(b, -half - 6, -hl - 20, -half, hl + 20, under, shoulderTop, shoulder);
    slab(b, half, -hl - 20, half + 6, hl + 20, under, shoulderTop, shoulder);
    slab(b, -half, -hl - 20, half, -hl, under, shoulderTop, shoulder);
    slab(b, -half, hl, half, hl + 20, under, shoulderTop, shoulder);
    slab(b, -half, -hl, half, hl, under, top, asphalt);

    // Parallel taxiway with connectors at both ends and in the middle; the connectors stop
    // at the shoulder's outer edge instead of lying over it.
    const Color taxi = rgb(78, 80, 84);
    const float tw = L.taxiwayWidth / 2, tx = L.taxiwayX;
    slab(b, tx - tw, -hl + 20, tx + tw, hl - 20, L.groundY - 0.5f, top - 0.02f, taxi);
    for (float z : {-hl + 30, 0.0f, hl - 30})
        slab(b, tx + tw - 1, z - tw, -half - 6, z + tw, L.groundY - 0.5f, top - 0.02f, taxi);
    // Apron in front of the hangars, joined to the taxiway at its edge.
    slab(b, L.apronMin.x, L.apronMin.y, L.apronMax.x, L.apronMax.y, L.groundY - 0.5f, top - 0.03f, rgb(150, 150, 144));
    slab(b, L.apronMax.x - 1, -30, tx - tw, 30, L.groundY - 0.5f, top - 0.03f, rgb(150, 150, 144));
    eng::Mesh mesh = b.take();
    highestFirst(mesh);
    return mesh;
}

eng::Mesh buildRunwayPaintMesh(const RunwayLayout& L) {
    MeshBuilder b("runway paint");
    const float half = L.width / 2, hl = L.length / 2;
    const float paint = L.surfaceY() + 0.05f;
    const Color white = rgb(226, 226, 220), yellow = rgb(222, 184, 52);

    // Edge lines.
    for (float x : {-half + 1.2f, half - 1.2f}) patch(b, x - 0.45f, -hl + 4, x + 0.45f, hl - 4, paint, white);
    // Threshold stripes at both ends: eight bars either side of the centre line.
    for (float end : {-1.0f, 1.0f}) {
        const float z0 = end * (hl - 6), z1 = end * (hl - 40);
        for (int i = 0; i < 8; ++i) {
            const float x = 3.0f + static_cast<float>(i) * 2.0f;
            for (float s : {-1.0f, 1.0f}) patch(b, s * x - 0.7f, std::min(z0, z1), s * x + 0.7f, std::max(z0, z1), paint, white);
        }
        // Touchdown-zone bars.
        for (int k = 0; k < 3; ++k) {
            const float zc = end * (hl - 160 - 70 * static_cast<float>(k));
            for (float s : {-1.0f, 1.0f})
                patch(b, s * 7.0f - 1.6f, zc - 12, s * 7.0f + 1.6f, zc + 12, paint, white);
        }
    }
    // Centre-line dashes between the thresholds.
    for (float z = -hl + 60; z + 30 < hl - 60; z += 50) patch(b, -0.45f, z, 0.45f, z + 30, paint, white);
    // The finish marker: a broad green band across the runway near the far end.
    patch(b, -half + 2, L.finishZ - 4, half - 2, L.finishZ + 4, paint + 0.02f, rgb(46, 196, 82));

    // The taxiway's yellow centre line and the connectors' lines.
    const float tx = L.taxiwayX;
    patch(b, tx - 0.35f, -hl + 24, tx + 0.35f, hl - 24, paint - 0.02f, yellow);
    for (float z : {-hl + 30, 0.0f, hl - 30})
        patch(b, tx, z - 0.35f, -half - 1, z + 0.35f, paint - 0.02f, yellow);
    for (int i = 0; i < 4; ++i) { // parking lines on the apron
        const float z = L.apronMin.y + 50 + static_cast<float>(i) * 80;
        patch(b, L.apronMin.x + 60, z - 0.3f, L.apronMax.x - 10, z + 0.3f, paint - 0.03f, yellow);
    }
    eng::Mesh mesh = b.take();
    highestFirst(mesh);
    return mesh;
}

eng::Mesh buildHangarMesh(float width, float depth, float height) {
    MeshBuilder b("hangar");
    const float wall = height * 0.45f, arch = height - wall;
    const int segs = 12;
    const Color roof = rgb(132, 142, 146), side = rgb(176, 180, 172), door = rgb(70, 76, 84);
    const float hx = depth / 2, hz = width / 2;
    // The arch profile across z; the hangar runs along x with its door at +x.
    auto profile = [&](int i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segs);
        return Vec2(-std::cos(a) * hz, wall + std::sin(a) * arch);
    };
    for (int i = 0; i < segs; ++i) {
        const Vec2 p = profile(i), q = profile(i + 1);
        const Vec2 mid = (p + q) * 0.5f;
        const Vec3 out = glm::normalize(Vec3(0, (mid.y - wall) / arch, mid.x / hz));
        b.quad({-hx, p.y, p.x}, {hx, p.y, p.x}, {hx, q.y, q.x}, {-hx, q.y, q.x}, out, roof);
    }
    // Side walls and the two gable ends.
    b.quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, wall, -hz}, {-hx, wall, -hz}, {0, 0, -1}, side);
    b.quad({-hx, 0, hz}, {hx, 0, hz}, {hx, wall, hz}, {-hx, wall, hz}, {0, 0, 1}, side);
    for (float x : {-hx, hx}) {
        const Vec3 out(x > 0 ? 1.0f : -1.0f, 0, 0);
        b.quad({x, 0, -hz}, {x, 0, hz}, {x, wall, hz}, {x, wall, -hz}, out, side);
        for (int i = 0; i < segs; ++i) {
            const Vec2 p = profile(i), q = profile(i + 1);
            b.flatTriangle({x, wall, 0}, {x, p.y, p.x}, {x, q.y, q.x}, out, side);
        }
    }
    // Big sliding doors with a lintel, just proud of the front wall.
    const float dx = hx + 0.05f;
    b.quad({dx, 0, -hz * 0.8f}, {dx, 0, hz * 0.8f}, {dx, wall * 1.5f, hz * 0.8f}, {dx, wall * 1.5f, -hz * 0.8f},
           {1, 0, 0}, door);
    for (int k = -3; k <= 3; ++k) {
        const float z = hz * 0.8f * static_cast<float>(k) / 4.0f;
        b.quad({dx + 0.03f, 0, z - 0.12f}, {dx + 0.03f, 0, z + 0.12f}, {dx + 0.03f, wall * 1.5f, z + 0.12f},
               {dx + 0.03f, wall * 1.5f, z - 0.12f}, {1, 0, 0}, rgb(96, 102, 110));
    }
    return b.take();
}

eng::Mesh buildTowerMesh(float height) {
    MeshBuilder b("tower");
    const float shaft = height * 0.78f;
    b.box({0, 2.5f, 0}, {7, 2.5f, 5}, rgb(206, 204, 196));                // ground-floor block
    b.box({0, shaft / 2, 0}, {2.6f, shaft / 2, 2.6f}, rgb(226, 224, 216)); // shaft
    b.box({0, shaft + 0.3f, 0}, {4.2f, 0.3f, 4.2f}, rgb(90, 92, 96));      // cab floor
    b.cylinder({0, shaft + 0.6f, 0}, {0, height - shaft - 1.4f, 0}, 4.0f, 4.4f, 8, rgb(44, 70, 96)); // glazing
    b.cylinder({0, height - 0.8f, 0}, {0, 0.6f, 0}, 4.8f, 4.8f, 8, rgb(84, 86, 90));                  // roof
    b.cylinder({0, height - 0.2f, 0}, {0, 5.0f, 0}, 0.12f, 0.08f, 6, rgb(200, 40, 36));              // mast
    return b.take();
}

} // namespace content

/*
 * Turns particles and lines into camera-facing triangles, appended to whatever the mesh already
 * holds. Each builder first brings its points into world space, then pushes vertices and writes
 * indices counted from the vertex total at that moment, so many systems can share one mesh. The
 * mesh is not cleared here; that is left to the caller.
 */
#include "engine/render/Billboards.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtx/norm.hpp>

namespace eng {

namespace {
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

std::uint32_t base(const BillboardMesh& m) {
    return static_cast<std::uint32_t>(m.vertices.size());
}

// Expects the four corners in order around the outline, since both triangles share the diagonal
// 0-2; b = 8 gives 8, 9, 10 and 8, 10, 11.
void addQuadIndices(BillboardMesh& m, std::uint32_t b) {
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(b + i);
}
} // namespace

void appendParticles(const ParticleData& data, const Mat4& systemToWorld, const BillboardView& view,
                     BillboardMesh& out) {
    const auto& ps = data.particles;
    std::vector<Vec3> world(ps.size());
    for (std::size_t i = 0; i < ps.size(); ++i)
        world[i] =
            data.worldSpace ? ps[i].position : Vec3(systemToWorld * Vec4(ps[i].position, 1.0f));
    // Indices are sorted instead of particles, which leaves the const data alone and keeps `world`
    // and `ps` in step.
    std::vector<std::size_t> order(ps.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (data.blend == BlendMode::Alpha) {
        // Squared distances order the same as true ones without the root; equally distant
        // particles keep their list order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return glm::length2(world[a] - view.eye) > glm::length2(world[b] - view.eye);
        });
    }
    for (std::size_t i : order) {
        const Particle& p = ps[i];
        const float half = p.size * 0.5f;
        const float a = glm::radians(p.rotation);
        const float c = std::cos(a), s = std::sin(a);
        // The quad's own axes, spun about the view direction.
        const Vec3 r = (view.right * c + view.up * s) * half;
        const Vec3 u = (view.up * c - view.right * s) * half;
        // Must be read before the corners are pushed, or the indices would point past them.
        const std::uint32_t b = base(out);
        out.vertices.push_back({world[i] - r - u, {0, 0}, p.color});
        out.vertices.push_back({world[i] + r - u, {1, 0}, p.color});
        out.vertices.push_back({world[i] + r + u, {1, 1}, p.color});
        out.vertices.push_back({world[i] - r + u, {0, 1}, p.color});
        addQuadIndices(out, b);
    }
}

void appendRibbon(const LineData& data, const Mat4& lineToWorld, const BillboardView& view,
                  BillboardMesh& out) {
    const std::size_t n = data.positions.size();
    // One point has no direction, and n - 1 below would be a division by zero.
    if (n < 2) return;
    std::vector<Vec3> pts(n);
    for (std::size_t i = 0; i < n; ++i)
        pts[i] = data.useWorldSpace ? data.positions[i]
                                    : Vec3(lineToWorld * Vec4(data.positions[i], 1.0f));
    Vec3 lastSide = view.right;
    const std::uint32_t first = base(out);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points take the direction between both neighbours, the ends that of their single
        // stretch: with three points, point 1 uses pts[2] - pts[0].
        const Vec3 tangent = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
        Vec3 side = glm::cross(tangent, view.eye - pts[i]);
        // Looking straight along the line the side is undefined: keep the previous one.
        if (glm::length2(side) > 1e-12f) lastSide = glm::normalize(side);
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = 0.5f * (data.startWidth + (data.endWidth - data.startWidth) * t);
        const Color col = mix(data.startColor, data.endColor, t);
        out.vertices.push_back({pts[i] - lastSide * half, {t, 0}, col});
        out.vertices.push_back({pts[i] + lastSide * half, {t, 1}, col});
    }
    // Point i owns vertices 2i and 2i + 1, so with `first` 0 stretch 1 has a = 2 and the triangles
    // 2, 3, 5 and 2, 5, 4.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = first + 2 * i;
        for (std::uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u})
            out.indices.push_back(a + k);
    }
}

} // namespace eng

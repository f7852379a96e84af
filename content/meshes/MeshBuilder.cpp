#include "content/meshes/MeshBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Any unit vector at right angles to `axis`.
Vec3 perpendicular(const Vec3& axis) {
    // The helper axis must not be nearly parallel to the given one, or the cross product would
    // shrink towards zero and could not be normalised reliably.
    Vec3 other = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}
} // namespace

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

// The three arrays grow together, so one index fits them all. Equal positions are not merged:
// reuse the returned index for a smooth join, or add the point again for a hard edge.
std::uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, const Color& c) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(c);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

// The order of the indices decides which way the face looks. They are not checked against the
// vertex count.
void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// The corners must go round the outline in order, in either direction, because the quad is split
// along p0 to p2. The normal comes from the first three, so the fourth should lie in their plane.
void MeshBuilder::quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                       const Vec3& outward, const Color& c) {
    Vec3 n = eng::math::normalizeSafe(glm::cross(p1 - p0, p2 - p0));
    // Only the sign matters, so `outward` may have any length and need only point roughly to the
    // visible side.
    const bool flip = glm::dot(n, outward) < 0;
    if (flip) n = -n;
    auto a = vertex(p0, n, c), b = vertex(p1, n, c), d = vertex(p2, n, c), e = vertex(p3, n, c);
    if (flip) {
        triangle(a, d, b);
        triangle(a, e, d);
    } else {
        triangle(a, b, d);
        triangle(a, d, e);
    }
}

void MeshBuilder::flatTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward,
                               const Color& col) {
    Vec3 n = eng::math::normalizeSafe(glm::cross(b - a, c - a));
    const bool flip = glm::dot(n, outward) < 0;
    if (flip) n = -n;
    auto ia = vertex(a, n, col), ib = vertex(b, n, col), ic = vertex(c, n, col);
    if (flip)
        triangle(ia, ic, ib);
    else
        triangle(ia, ib, ic);
}

// `h` holds half sizes, so 0.1 makes a side 0.2 long. Six separate quads give 24 vertices, four
// per face.
void MeshBuilder::box(const Vec3& center, const Vec3& h, const Color& c, const eng::Quat& rot) {
    auto P = [&](float x, float y, float z) { return center + rot * Vec3(x * h.x, y * h.y, z * h.z); };
    const Vec3 X = rot * Vec3(1, 0, 0), Y = rot * Vec3(0, 1, 0), Z = rot * Vec3(0, 0, 1);
    quad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), X, c);
    quad(P(-1, -1, -1), P(-1, 1, -1), P(-1, 1, 1), P(-1, -1, 1), -X, c);
    quad(P(-1, 1, -1), P(1, 1, -1), P(1, 1, 1), P(-1, 1, 1), Y, c);
    quad(P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1), -Y, c);
    quad(P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), Z, c);
    quad(P(-1, -1, -1), P(1, -1, -1), P(1, 1, -1), P(-1, 1, -1), -Z, c);
}

void MeshBuilder::cylinder(const Vec3& base, const Vec3& axisVec, float r0, float r1,
                           int segments, const Color& c) {
    const float length = glm::length(axisVec);
    // The axis vector must not be zero, as its length is a divisor here and in the slope.
    const Vec3 axis = axisVec / length;
    const Vec3 u = perpendicular(axis), v = glm::cross(axis, u);
    const Vec3 top = base + axisVec;
    // Side normals lean along the axis by the cone's slope.
    const float slope = (r0 - r1) / length;
    // Earlier shapes may already be in the mesh, so the indices below count from here.
    const auto first = static_cast<std::uint32_t>(vertexCount());
    // The first pair of points is repeated at the full turn, so the last side can use k + 2 and k
    // + 3 without wrapping. With 16 segments that makes 34 side vertices.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 radial = std::cos(a) * u + std::sin(a) * v;
        // A nozzle narrowing from 0.52 to 0.4576 over 0.45 has a slope of about 0.14, which tilts
        // its normals towards the narrow end.
        const Vec3 n = glm::normalize(radial + slope * axis);
        vertex(base + radial * r0, n, c);
        vertex(top + radial * r1, n, c);
    }
    for (int i = 0; i < segments; ++i) {
        const auto k = first + static_cast<std::uint32_t>(2 * i);
        // Keep the side facing outward whichever way (u, v, axis) turns.
        const Vec3 p0 = mesh_.positions[k], p1 = mesh_.positions[k + 2], p2 = mesh_.positions[k + 1];
        const bool ccw = glm::dot(glm::cross(p1 - p0, p2 - p0), mesh_.normals[k]) >= 0;
        // At a zero radius the two points of that end coincide, so the triangle with an edge there
        // would have no area and is left out. This makes cones possible.
        if (r0 > 0) {
            if (ccw) triangle(k, k + 2, k + 1); else triangle(k, k + 1, k + 2);
        }
        if (r1 > 0) {
            if (ccw) triangle(k + 1, k + 2, k + 3); else triangle(k + 1, k + 3, k + 2);
        }
    }
    // Caps: fans around the centre.
    auto cap = [&](const Vec3& centre, float r, const Vec3& n) {
        if (r <= 0) return;
        // Caps need vertices of their own because their normals run along the axis, unlike those
        // of the side.
        const auto mid = vertex(centre, n, c);
        const auto ring = static_cast<std::uint32_t>(vertexCount());
        for (int i = 0; i < segments; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
            vertex(centre + (std::cos(a) * u + std::sin(a) * v) * r, n, c);
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = ring + static_cast<std::uint32_t>(i);
            // The ring has no repeated point, so the last triangle wraps back to the first.
            const auto b = ring + static_cast<std::uint32_t>((i + 1) % segments);
            const bool out =
                glm::dot(glm::cross(mesh_.positions[a] - centre, mesh_.positions[b] - centre), n) >= 0;
            if (out) triangle(mid, a, b); else triangle(mid, b, a);
        }
    };
    cap(base, r0, -axis);
    cap(top, r1, axis);
}

// Needs at least two rings, and a scale without zeros because the normals divide by it. Four rings
// and eight segments give 2 + 3 * 8 = 26 vertices.
void MeshBuilder::sphere(const Vec3& center, const Vec3& scale, int rings, int segments,
                         const Color& c) {
    const float pi = std::numbers::pi_v<float>;
    const auto top = vertex(center + Vec3(0, scale.y, 0), Vec3(0, 1, 0), c);
    const auto ringStart = static_cast<std::uint32_t>(vertexCount());
    // Starts at 1 and stops before `rings` because the poles are single vertices of their own.
    for (int r = 1; r < rings; ++r) {
        const float lat = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s < segments; ++s) {
            const float lon = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 unit(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            // The normal of an ellipsoid is the unit direction divided by the scale.
            vertex(center + unit * scale, glm::normalize(unit / scale), c);
        }
    }
    const auto bottom = vertex(center - Vec3(0, scale.y, 0), Vec3(0, -1, 0), c);
    const auto segs = static_cast<std::uint32_t>(segments);
    auto at = [&](int r, std::uint32_t s) {
        // Row 0 is the first ring below the top pole. The modulo lets callers pass s + 1 at the
        // last segment.
        return ringStart + static_cast<std::uint32_t>(r) * segs + s % segs;
    };
    // Longitude runs from +x towards +z; in this left-handed frame the winding below faces out.
    for (std::uint32_t s = 0; s < segs; ++s) {
        triangle(top, at(0, s + 1), at(0, s));
        // Two triangles per cell between neighbouring rows. With two rings there is just one row,
        // and this loop adds nothing.
        for (int r = 0; r + 2 < rings; ++r) {
            triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
            triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
        triangle(bottom, at(rings - 2, s), at(rings - 2, s + 1));
    }
}

// Copies positions, normals, colours and indices, but no texture coordinates. The transform must
// be invertible because the normal matrix uses its inverse.
void MeshBuilder::append(const eng::Mesh& other, const eng::Mat4& t) {
    const auto base = static_cast<std::uint32_t>(vertexCount());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling; the
    // plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(t)));
    // A mirroring transform turns faces inside out unless the winding turns with it.
    const bool mirrored = glm::determinant(glm::mat3(t)) < 0;
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        const Vec3 p = Vec3(t * eng::Vec4(other.positions[i], 1.0f));
        // A source with fewer normals or colours than positions is still accepted: the rest get an
        // upward normal and a default colour.
        const Vec3 n = i < other.normals.size()
                           ? eng::math::normalizeSafe(normalMatrix * other.normals[i])
                           : Vec3(0, 1, 0);
        const Color c = i < other.colors.size() ? other.colors[i] : Color{};
        vertex(p, n, c);
    }
    // A trailing group of fewer than three indices is ignored.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const auto a = base + other.indices[i], b = base + other.indices[i + 1],
                   c = base + other.indices[i + 2];
        if (mirrored) triangle(a, c, b); else triangle(a, b, c);
    }
}

// Call this last, since the mesh is moved out and the builder no longer holds what was added.
eng::Mesh MeshBuilder::take() {
    ++mesh_.version;
    trimToSize(mesh_);
    return std::move(mesh_);
}

// Vectors grown by push_back usually hold spare capacity, which a finished mesh has no use for.
void trimToSize(eng::Mesh& m) {
    m.positions.shrink_to_fit();
    m.normals.shrink_to_fit();
    m.colors.shrink_to_fit();
    m.uvs.shrink_to_fit();
    m.indices.shrink_to_fit();
}

eng::MeshPtr MeshBuilder::share() { return std::make_shared<eng::Mesh>(take()); }

eng::Mesh trianglesOnly(const eng::Mesh& m) {
    eng::Mesh out;
    out.name = m.name;
    out.version = m.version;
    std::map<std::array<float, 3>, std::uint32_t> at;
    std::vector<std::uint32_t> welded(m.positions.size());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const Vec3& p = m.positions[i];
        const auto [it, added] =
            at.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(out.positions.size()));
        if (added) out.positions.push_back(p);
        welded[i] = it->second;
    }
    out.indices.reserve(m.indices.size());
    const std::size_t n = welded.size();
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (a < n && b < n && c < n) out.indices.insert(out.indices.end(), {welded[a], welded[b], welded[c]});
    }
    trimToSize(out);
    return out;
}

Bounds boundsOf(const eng::Mesh& m) {
    Bounds b;
    if (m.positions.empty()) return b;
    // Starting from a real vertex instead of zero keeps the origin out of the box when the mesh
    // lies away from it.
    b.lo = b.hi = m.positions.front();
    for (const Vec3& p : m.positions) {
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

// Returns a new mesh under the same name and leaves the source as it was. append() sees the
// negative determinant and turns the winding.
eng::Mesh mirroredX(const eng::Mesh& m) {
    MeshBuilder b(m.name);
    b.append(m, glm::scale(eng::Mat4(1.0f), Vec3(-1, 1, 1)));
    return b.take();
}

// Maps 0 to 255 onto 0 to 1 without clamping, with full opacity: 128 becomes about 0.502.
Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

// `t` is not clamped, so values outside 0 to 1 go beyond the two colours. Alpha is blended too.
Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Alpha is kept, so darkening does not change opacity. A factor above 1 brightens and can push
// channels past 1.
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

} // namespace content

#include "content/meshes/Loft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

Vec3 centroid(const Ring& r) {
    Vec3 c(0.0f);
    for (auto& p : r) c += p;
    return c / static_cast<float>(r.size());
}

bool isTip(const Ring& r) {
    const Vec3 c = centroid(r);
    for (auto& p : r)
        if (glm::length(p - c) > 1e-4f) return false;
    return true;
}

// A flat fan over an open end, facing `outward`.
void cap(MeshBuilder& b, const Ring& r, const Vec3& outward, const Paint& paint) {
    const Vec3 c = centroid(r);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Vec3& p = r[i];
        const Vec3& q = r[(i + 1) % r.size()];
        if (glm::length(glm::cross(p - c, q - c)) < 1e-8f) continue; // sliver at a sharp edge
        b.flatTriangle(c, p, q, outward, paint(c));
    }
}

} // namespace

eng::Mesh loftRings(const std::vector<Ring>& rings, const Paint& paint, bool capEnds) {
    MeshBuilder skin("loft");
    const std::size_t n = rings.front().size();
    // Vertex index of each ring point; a tip is one shared vertex.
    std::vector<std::vector<std::uint32_t>> ids(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (isTip(rings[r])) {
            const Vec3 c = centroid(rings[r]);
            ids[r].assign(n, skin.vertex(c, Vec3(0, 1, 0), paint(c)));
        } else {
            for (auto& p : rings[r]) ids[r].push_back(skin.vertex(p, Vec3(0, 1, 0), paint(p)));
        }
    }
    auto& m = skin.mesh();
    std::vector<std::uint32_t> tris;
    // Sum of how far each face points away from the centre line of its band.
    float outwardness = 0;
    auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& centre) {
        tris.insert(tris.end(), {a, b, c});
        const Vec3 &pa = m.positions[a], &pb = m.positions[b], &pc = m.positions[c];
        outwardness += glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - centre);
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const Vec3 centre = (centroid(rings[r]) + centroid(rings[r + 1])) * 0.5f;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const std::uint32_t a = ids[r][i], b = ids[r][j], c = ids[r + 1][j], d = ids[r + 1][i];
            if (a != b) face(a, b, c, centre);
            if (c != d) face(a, c, d, centre);
        }
    }
    if (outwardness < 0)
        for (std::size_t t = 0; t < tris.size(); t += 3) std::swap(tris[t + 1], tris[t + 2]);
    m.indices = tris;
    m.computeSmoothNormals();

    MeshBuilder out("loft");
    out.append(m);
    if (capEnds) {
        const Ring &first = rings.front(), &last = rings.back();
        if (!isTip(first)) cap(out, first, centroid(first) - centroid(rings[1]), paint);
        if (!isTip(last)) cap(out, last, centroid(last) - centroid(rings[rings.size() - 2]), paint);
    }
    return out.take();
}

namespace {

// Extra stations between the given ones, no further apart than `step`: the skin bends more
// smoothly and paint bands (vertex colours) keep crisp edges.
template <class Station, class Lerp>
std::vector<Station> densify(const std::vector<Station>& in, float step, Lerp lerp,
                             float (*distance)(const Station&, const Station&)) {
    std::vector<Station> out;
    for (std::size_t i = 0; i + 1 < in.size(); ++i) {
        const int n = std::max(1, static_cast<int>(std::ceil(distance(in[i], in[i + 1]) / step)));
        for (int k = 0; k < n; ++k) out.push_back(lerp(in[i], in[i + 1], static_cast<float>(k) / static_cast<float>(n)));
    }
    out.push_back(in.back());
    return out;
}

BodySection lerpSection(const BodySection& a, const BodySection& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.z, b.z), l(a.halfWidth, b.halfWidth), l(a.top, b.top), l(a.bottom, b.bottom), l(a.y, b.y),
            l(a.squareness, b.squareness)};
}

float sectionDistance(const BodySection& a, const BodySection& b) { return std::abs(b.z - a.z); }

AerofoilStation lerpStation(const AerofoilStation& a, const AerofoilStation& b, float t) {
    return {a.leadingEdge + (b.leadingEdge - a.leadingEdge) * t, a.chord + (b.chord - a.chord) * t,
            a.thickness + (b.thickness - a.thickness) * t};
}

float stationDistance(const AerofoilStation& a, const AerofoilStation& b) {
    return glm::length(b.leadingEdge - a.leadingEdge);
}

} // namespace

eng::Mesh loftBody(const std::vector<BodySection>& given, int segments, const Paint& paint,
                   const LoftSpacing& spacing) {
    std::vector<Ring> rings;
    for (const auto& s : densify(given, spacing.body, lerpSection, sectionDistance)) {
        Ring ring;
        for (int i = 0; i < segments; ++i) {
            // Start at the bottom so no seam runs along the top where light falls.
            const float a = -std::numbers::pi_v<float> / 2 +
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const float e = 2.0f / s.squareness;
            const float x = std::copysign(std::pow(std::abs(c), e), c) * s.halfWidth;
            const float yy = std::copysign(std::pow(std::abs(sn), e), sn) * (sn > 0 ? s.top : s.bottom);
            ring.emplace_back(x, s.y + yy, s.z);
        }
        rings.push_back(std::move(ring));
    }
    return loftRings(rings, paint);
}

eng::Mesh loftAerofoil(const std::vector<AerofoilStation>& given, const Vec3& chordDir,
                       const Vec3& thicknessDir, const Paint& paint, int chordPoints,
                       const LoftSpacing& spacing) {
    // Half-thickness along the chord of a classic symmetric section, peaking near 30 %.
    auto halfThickness = [](float u) {
        return 5.0f * (0.2969f * std::sqrt(u) - 0.126f * u - 0.3516f * u * u +
                       0.2843f * u * u * u - 0.1036f * u * u * u * u);
    };
    std::vector<Ring> rings;
    for (const auto& s : densify(given, spacing.span, lerpStation, stationDistance)) {
        Ring ring;
        // Over the top from leading to trailing edge, then back under the bottom.
        // The trailing edge keeps a sliver of thickness: a knife edge shared by both surfaces
        // would average their normals and shade the whole rear of the panel wrongly.
        const float edge = 0.003f * s.chord;
        for (int k = 0; k <= chordPoints; ++k) {
            const float u = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(k) /
                                                   static_cast<float>(chordPoints));
            const float t = k == chordPoints ? edge : halfThickness(u) * s.thickness * s.chord;
            ring.push_back(s.leadingEdge + chordDir * (u * s.chord) + thicknessDir * t);
        }
        ring.push_back(s.leadingEdge + chordDir * s.chord - thicknessDir * edge);
        for (int k = chordPoints - 1; k > 0; --k) {
            const float u = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(k) /
                                                   static_cast<float>(chordPoints));
            ring.push_back(s.leadingEdge + chordDir * (u * s.chord) - thicknessDir * halfThickness(u) * s.thickness * s.chord);
        }
        rings.push_back(std::move(ring));
    }
    return loftRings(rings, paint);
}

} // namespace content

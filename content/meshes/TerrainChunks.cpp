#include "content/meshes/TerrainChunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "content/meshes/MeshBuilder.h"
#include "engine/render/Frustum.h"

namespace content {

namespace {

using eng::Vec3;

// Inclusive sample ranges of one chunk.
struct ChunkRange {
    // Neighbours share their border samples: i1 of one chunk is i0 of the next, so their
    // full-detail edges coincide.
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
};

// The sample columns (or rows) a stand-in keeps: every `step`th from `first`, then `last`.
std::vector<int> lattice(int first, int last, int step) {
    // From 0 to 5 in steps of 2 this gives 0, 2, 4, 5. The final interval may be shorter, but the
    // far border is kept at every level; a step longer than the range leaves just the two ends.
    std::vector<int> out;
    for (int i = first; i < last; i += step)
        out.push_back(i);
    out.push_back(last);
    return out;
}

// Which lattice interval holds sample `i`, and how far along it lies (0..1).
std::pair<std::size_t, float> locate(const std::vector<int>& xs, int i) {
    auto it = std::upper_bound(xs.begin(), xs.end(), i);
    auto a = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - xs.begin() - 1, 0));
    // The last sample would open an interval that does not exist, so it moves back to the end of
    // the one before. In 0, 2, 4, 5, sample 5 gives interval 2 at fraction 1, and sample 3 gives
    // interval 1 at 0.5. The list needs at least two entries.
    a = std::min(a, xs.size() - 2);
    return {a, static_cast<float>(i - xs[a]) / static_cast<float>(xs[a + 1] - xs[a])};
}

// The stand-in's height over sample (i, j). Its cells split along the same diagonal as the
// full mesh's: from (a, b) to (a + 1, b + 1).
float coarseHeight(const HeightField& f, const std::vector<int>& xs, const std::vector<int>& zs,
                   int i, int j) {
    const auto [a, u] = locate(xs, i);
    const auto [b, v] = locate(zs, j);
    const float h00 = f.sample(xs[a], zs[b]), h10 = f.sample(xs[a + 1], zs[b]);
    const float h01 = f.sample(xs[a], zs[b + 1]), h11 = f.sample(xs[a + 1], zs[b + 1]);
    // Follows the plane of the triangle that holds the point, since a bilinear blend would measure
    // a surface that is not drawn. With h00 = 0, h10 = 4 and h11 = 10, u = 0.5 and v = 0.25 give 0
    // + 2 + 1.5 = 3.5.
    return u >= v ? h00 + u * (h10 - h00) + v * (h11 - h10)
                  : h00 + v * (h01 - h00) + u * (h11 - h01);
}

// The largest height difference between the full surface and the stand-in taking every
// `step`th sample.
float maxError(const HeightField& f, const ChunkRange& r, int step) {
    const auto xs = lattice(r.i0, r.i1, step), zs = lattice(r.j0, r.j1, step);
    float worst = 0.0f;
    for (int j = r.j0; j <= r.j1; ++j)
        for (int i = r.i0; i <= r.i1; ++i)
            worst = std::max(worst, std::abs(f.sample(i, j) - coarseHeight(f, xs, zs, i, j)));
    return worst;
}

// Both meshes may be the same one, as when a skirt duplicates its own edge. The three arrays grow
// together, with a default colour if the source has none, so one index fits them all.
void copyVertex(const eng::Mesh& from, std::size_t k, eng::Mesh& to, const Vec3& offset = {}) {
    to.positions.push_back(from.positions[k] + offset);
    to.normals.push_back(from.normals[k]);
    to.colors.push_back(from.colors.empty() ? eng::Color{} : from.colors[k]);
}

// A triangle wound to face `outward`.
void facing(eng::Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward) {
    // The length of the normal does not matter, as just the sign of the dot product is used.
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A strip hanging `depth` below the edge through `edge` (vertex indices in order).
void addSkirt(eng::Mesh& m, const std::vector<std::uint32_t>& edge, const Vec3& outward,
              float depth) {
    // Taken before the copies are added, so first + n is the lowered twin of edge[n]. The twins
    // keep the edge's normals and colours, which lets the strip blend with the ground above it.
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (std::uint32_t k : edge)
        copyVertex(m, k, m, Vec3(0.0f, -depth, 0.0f));
    for (std::uint32_t n = 0; n + 1 < edge.size(); ++n) {
        const std::uint32_t p = edge[n], q = edge[n + 1], pl = first + n, ql = first + n + 1;
        facing(m, p, q, ql, outward);
        facing(m, p, ql, pl, outward);
    }
}

eng::Mesh chunkMesh(const eng::Mesh& full, const HeightField& f, const ChunkRange& r, int step,
                    float skirtDepth, std::array<std::uint32_t, 5>& parts) {
    const auto xs = lattice(r.i0, r.i1, step), zs = lattice(r.j0, r.j1, step);
    const auto nx = static_cast<std::uint32_t>(xs.size()),
               nz = static_cast<std::uint32_t>(zs.size());
    eng::Mesh m;
    m.name = "terrain";
    for (int j : zs)
        for (int i : xs)
            copyVertex(full,
                       static_cast<std::size_t>(j) * static_cast<std::size_t>(f.width) +
                           static_cast<std::size_t>(i),
                       m);
    // The same split as the full mesh: (i, j), (i, j + 1), (i + 1, j + 1) and
    // (i, j), (i + 1, j + 1), (i + 1, j).
    for (std::uint32_t b = 0; b + 1 < nz; ++b)
        for (std::uint32_t a = 0; a + 1 < nx; ++a) {
            const std::uint32_t k = b * nx + a;
            m.indices.insert(m.indices.end(), {k, k + nx, k + nx + 1, k, k + nx + 1, k + 1});
        }
    std::vector<std::uint32_t> south, north, west, east;
    for (std::uint32_t a = 0; a < nx; ++a) {
        south.push_back(a);
        north.push_back((nz - 1) * nx + a);
    }
    for (std::uint32_t b = 0; b < nz; ++b) {
        west.push_back(b * nx);
        east.push_back(b * nx + nx - 1);
    }
    // Records how many indices each run holds: the surface, then the south, north, west and east
    // skirts. The addSkirt calls must keep this order for the counts to match. A chunk of 32 by 32
    // cells at step 1 has 6144 surface indices and 192 per skirt.
    parts[0] = static_cast<std::uint32_t>(m.indices.size());
    addSkirt(m, south, {0, 0, -1}, skirtDepth);
    addSkirt(m, north, {0, 0, 1}, skirtDepth);
    addSkirt(m, west, {-1, 0, 0}, skirtDepth);
    addSkirt(m, east, {1, 0, 0}, skirtDepth);
    parts[1] = parts[2] = (nx - 1) * 6;
    parts[3] = parts[4] = (nz - 1) * 6;
    trimToSize(m);
    return m;
}

} // namespace

std::vector<TerrainChunk> buildTerrainChunks(const eng::Mesh& full, const HeightField& f,
                                             const TerrainLodParams& p) {
    const int size = std::max(p.cellsPerChunk, 1), levels = std::max(p.levels, 1);
    // Rounds up without leaving an empty last chunk: 256 samples in chunks of 32 cells give 254 /
    // 32 + 1 = 8, the last covering samples 224 to 255. The field needs at least two samples each
    // way.
    const int countX = (f.width - 2) / size + 1, countZ = (f.depth - 2) / size + 1;
    std::vector<ChunkRange> ranges;
    std::vector<std::vector<float>> errors; // per chunk, per level
    for (int cz = 0; cz < countZ; ++cz)
        for (int cx = 0; cx < countX; ++cx) {
            const ChunkRange r{cx * size, std::min((cx + 1) * size, f.width - 1), cz * size,
                               std::min((cz + 1) * size, f.depth - 1)};
            std::vector<float> e(static_cast<std::size_t>(levels), 0.0f);
            // Level 0 is the full surface, so its error stays 0.
            for (int level = 1; level < levels; ++level)
                e[static_cast<std::size_t>(level)] = maxError(f, r, 1 << level);
            ranges.push_back(r);
            errors.push_back(std::move(e));
        }
    // Takes the worst error over all levels, since a neighbour may be showing any of them.
    // Positions off the grid count as 0.
    auto coarsest = [&](int cx, int cz) {
        if (cx < 0 || cz < 0 || cx >= countX || cz >= countZ) return 0.0f;
        const auto& e = errors[static_cast<std::size_t>(cz * countX + cx)];
        return *std::max_element(e.begin(), e.end());
    };

    std::vector<TerrainChunk> chunks;
    for (int cz = 0; cz < countZ; ++cz)
        for (int cx = 0; cx < countX; ++cx) {
            const auto index = static_cast<std::size_t>(cz * countX + cx);
            // The gap between two chunks is at most both their errors together.
            float worstNear = coarsest(cx, cz);
            for (auto [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                worstNear = std::max(worstNear, coarsest(cx + dx, cz + dz));
            TerrainChunk c;
            // Two errors of at most worstNear add up to twice that, and the extra unit gives some
            // overlap. Errors of 3 here and 5 next door allow a gap of 8, and the skirt hangs 11.
            c.skirtDepth = 2.0f * worstNear + 1.0f;
            c.cx = cx;
            c.cz = cz;
            // Sized before any mesh is built, because chunkMesh writes straight into these
            // entries. Entry 0 belongs to the full mesh and entry n to lods[n - 1].
            c.parts.resize(static_cast<std::size_t>(levels));
            c.mesh = std::make_shared<eng::Mesh>(
                chunkMesh(full, f, ranges[index], 1, c.skirtDepth, c.parts[0]));
            const float radius = eng::boundingSphere(*c.mesh).radius;
            float from = 0.0f;
            for (int level = 1; level < levels; ++level) {
                const int step = 1 << level;
                const float byError =
                    errors[index][static_cast<std::size_t>(level)] * p.errorToDistance;
                const float byColour = p.minCellsAway * static_cast<float>(step) * f.cellSize;
                // Keeping the previous value in the maximum means the switch distances never
                // decrease from one level to the next, even if a coarser level happens to have a
                // smaller error. The colour limit doubles with each level.
                from = std::max(from, radius + std::max(byError, byColour));
                c.lods.push_back({from, std::make_shared<eng::Mesh>(chunkMesh(
                                            full, f, ranges[index], step, c.skirtDepth,
                                            c.parts[static_cast<std::size_t>(level)]))});
            }
            chunks.push_back(std::move(c));
        }
    return chunks;
}

} // namespace content

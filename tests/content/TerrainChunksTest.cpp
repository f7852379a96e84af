#include "content/meshes/TerrainChunks.h"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/TerrainSurface.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// 96 cells a side: a 64-cell chunk and a 32-cell one each way, over rough ground.
HeightField bumpyField(float amplitude) {
    HeightField f;
    f.width = f.depth = 97;
    f.cellSize = 24.0f;
    f.origin = {-1152.0f, 0.0f, -1152.0f};
    for (int j = 0; j < f.depth; ++j)
        for (int i = 0; i < f.width; ++i)
            f.heights.push_back(100.0f +
                                amplitude * (std::sin(static_cast<float>(i) * 0.7f) *
                                                 std::cos(static_cast<float>(j) * 0.45f) +
                                             0.3f * std::sin(static_cast<float>(i * j) * 0.13f)));
    return f;
}

const TerrainParams kParams{};

// The level-th mesh of a chunk: 0 is full detail.
const eng::Mesh& level(const TerrainChunk& c, std::size_t l) {
    return l == 0 ? *c.mesh : *c.lods[l - 1].mesh;
}

float groundArea(const eng::Mesh& m) {
    float area = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const eng::Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        area += std::abs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) * 0.5f;
    }
    return area;
}

// Height of the mesh's ground surface over (x, z) (skirts are vertical and never match).
float surfaceAt(const eng::Mesh& m, float x, float z) {
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const eng::Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(d) < 1e-3f) continue;
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        if (u >= -1e-4f && v >= -1e-4f && u + v <= 1 + 1e-4f)
            return u * a.y + v * b.y + (1 - u - v) * c.y;
    }
    return NAN;
}

TEST(TerrainChunks, EveryLevelCoversTheGroundOnceWithVerticesOnTheField) {
    const HeightField f = bumpyField(40.0f);
    const auto chunks = buildTerrainChunks(buildTerrainMesh(f, kParams), f);
    ASSERT_EQ(chunks.size(), 4u);
    for (std::size_t l = 0; l < 4; ++l) {
        float area = 0.0f;
        for (const TerrainChunk& c : chunks) {
            ASSERT_EQ(c.lods.size(), 3u);
            const eng::Mesh& m = level(c, l);
            area += groundArea(m);
            for (const eng::Vec3& p : m.positions) {
                const float ground = f.heightAt(p.x, p.z);
                // On the ground, or a skirt's foot right under it.
                const bool onGround = std::abs(p.y - ground) < 1e-3f;
                const bool skirtFoot = std::abs(p.y + c.skirtDepth - ground) < 1e-3f;
                ASSERT_TRUE(onGround || skirtFoot) << "level " << l << " at " << p.x << "," << p.z;
            }
        }
        EXPECT_NEAR(area, f.sizeX() * f.sizeZ(), 1.0f) << "level " << l;
    }
    // Each level has fewer triangles than the one before.
    for (const TerrainChunk& c : chunks)
        for (std::size_t l = 1; l < 4; ++l)
            EXPECT_LT(level(c, l).indices.size(), level(c, l - 1).indices.size());
}

TEST(TerrainChunks, SkirtsCloseTheGapBetweenNeighboursAtAnyTwoLevels) {
    const HeightField f = bumpyField(40.0f);
    const auto chunks = buildTerrainChunks(buildTerrainMesh(f, kParams), f);
    const float seam = f.origin.x + 64 * f.cellSize;
    // West/east pairs share x = seam, south/north pairs share z = seam (chunks run along x).
    struct Pair {
        std::size_t a, b;
        bool alongZ;
    };
    for (const Pair p : {Pair{0, 1, true}, Pair{2, 3, true}, Pair{0, 2, false}, Pair{1, 3, false}})
        for (std::size_t la = 0; la < 4; ++la)
            for (std::size_t lb = 0; lb < 4; ++lb) {
                const eng::Mesh &ma = level(chunks[p.a], la), &mb = level(chunks[p.b], lb);
                // The second row (or column) of chunks starts at the seam and is 32 cells wide.
                const bool second = p.alongZ ? p.a >= 2 : p.a % 2 == 1;
                const float start = second ? seam : f.origin.z;
                const float end = second ? f.origin.z + f.sizeZ() : seam;
                for (float s = start + 3.0f; s < end - 3.0f; s += 10.0f) {
                    const float x = p.alongZ ? seam : s, z = p.alongZ ? s : seam;
                    const float ha = surfaceAt(ma, x, z), hb = surfaceAt(mb, x, z);
                    ASSERT_FALSE(std::isnan(ha) || std::isnan(hb));
                    const float hidden = ha > hb ? chunks[p.a].skirtDepth : chunks[p.b].skirtDepth;
                    ASSERT_LE(std::abs(ha - hb), hidden)
                        << la << "/" << lb << " at " << x << "," << z;
                }
            }
}

TEST(TerrainChunks, RougherGroundKeepsItsDetailFarther) {
    const HeightField flat = bumpyField(0.0f), rough = bumpyField(40.0f);
    const auto flatChunks = buildTerrainChunks(buildTerrainMesh(flat, kParams), flat);
    const auto roughChunks = buildTerrainChunks(buildTerrainMesh(rough, kParams), rough);
    for (std::size_t i = 0; i < flatChunks.size(); ++i) {
        const auto &fl = flatChunks[i].lods, &rl = roughChunks[i].lods;
        for (std::size_t l = 0; l < fl.size(); ++l) {
            EXPECT_LT(fl[l].distance, rl[l].distance);
            if (l > 0) {
                EXPECT_GE(rl[l].distance, rl[l - 1].distance);
            }
        }
        // Even flat ground keeps its colour detail for a while.
        EXPECT_GT(fl[0].distance, 10.0f * 2 * flat.cellSize);
    }
}

// The game's small chunks: 6 x 6 of them, 16 cells a side (the last row and column 16 too).
std::vector<TerrainChunk> smallChunks(const HeightField& f) {
    TerrainLodParams p;
    p.cellsPerChunk = 16;
    return buildTerrainChunks(buildTerrainMesh(f, kParams), f, p);
}

bool onGround(const HeightField& f, const eng::Vec3& p) {
    return std::abs(p.y - f.heightAt(p.x, p.z)) < 1e-3f;
}

// From every eye, with and without a view cone: the chunks drawn cover their ground exactly
// once, and the drawn surface has no hole: each edge along the ground is shared by two
// triangles (two chunks at the same level meet edge to edge; elsewhere the skirt hangs from
// it), so no crack opens where a finer and a coarser chunk meet.
TEST(TerrainSurface, DrawsEveryChunkInViewOnceWithoutCracks) {
    const HeightField f = bumpyField(4.0f);
    const auto chunks = smallChunks(f);
    ASSERT_EQ(chunks.size(), 36u);
    TerrainSurface surface(chunks);
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(55.0f), 16.0f / 9.0f, 0.5f, 6000.0f);
    const glm::mat4 lookEast =
        proj * glm::lookAtLH(glm::vec3(-1000, 300, 100), glm::vec3(0, 100, 100), glm::vec3(0, 1, 0));
    const eng::Frustum east(lookEast);
    struct Case {
        eng::Vec3 eye;
        const eng::Frustum* frustum;
    };
    int levelChanges = 0;
    for (const Case& c : {Case{{0, 150, 0}, nullptr}, Case{{-1000, 300, 100}, &east},
                          Case{{900, 1200, 900}, nullptr}, Case{{-1100, 130, -1100}, nullptr}}) {
        const eng::Mesh& m = *surface.view({c.eye, c.frustum, 1.0f});
        float area = 0.0f, expected = 0.0f;
        std::map<std::tuple<float, float, float, float, float, float>, int> edges;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const eng::Vec3 p[3] = {m.positions[m.indices[t]], m.positions[m.indices[t + 1]],
                                    m.positions[m.indices[t + 2]]};
            area += std::abs((p[1].x - p[0].x) * (p[2].z - p[0].z) -
                             (p[2].x - p[0].x) * (p[1].z - p[0].z)) * 0.5f;
            for (int e = 0; e < 3; ++e) {
                eng::Vec3 a = p[e], b = p[(e + 1) % 3];
                if (!onGround(f, a) || !onGround(f, b)) continue;
                if (std::tie(b.x, b.y, b.z) < std::tie(a.x, a.y, a.z)) std::swap(a, b);
                ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
            }
        }
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const int level = surface.levels()[i];
            if (level < 0) continue;
            expected += groundArea(level == 0 ? *chunks[i].mesh : *chunks[i].lods[level - 1].mesh);
            for (int n : {1, 6})
                if (i + n < chunks.size() && surface.levels()[i + n] >= 0 &&
                    surface.levels()[i + n] != level)
                    ++levelChanges;
        }
        EXPECT_NEAR(area, expected, 1.0f) << c.eye.x << "," << c.eye.z;
        if (!c.frustum) {
            EXPECT_NEAR(area, f.sizeX() * f.sizeZ(), 1.0f);
        }
        for (const auto& [edge, uses] : edges)
            ASSERT_EQ(uses, 2) << "an edge at " << std::get<0>(edge) << "," << std::get<2>(edge)
                               << " seen from " << c.eye.x << "," << c.eye.z;
    }
    EXPECT_GT(levelChanges, 10) << "the views should mix levels";
    // Looking east from the west edge, what lies behind the eye is left out.
    surface.view({{-1000, 300, 100}, &east, 1.0f});
    EXPECT_EQ(surface.levels()[0], -1);
    EXPECT_EQ(surface.levels()[18], 0) << "the chunk right below the eye, at full detail";
    EXPECT_GT(surface.levels()[23], 0) << "the far side, coarser";
}

// The indices change only when the choice of chunks or levels does, so the renderer uploads
// them again only then; a chunk beyond the fog is left out; the view distance moves the levels.
TEST(TerrainSurface, PicksAgainOnlyWhenTheChoiceChanges) {
    const HeightField f = bumpyField(4.0f);
    TerrainSurface surface(smallChunks(f));
    const std::uint64_t first = surface.view({{0, 150, 0}, nullptr, 1.0f})->indicesVersion;
    EXPECT_EQ(surface.view({{0.5f, 150, 0}, nullptr, 1.0f})->indicesVersion, first);
    const std::vector<int> near = surface.levels();
    EXPECT_GT(surface.view({{0, 150, 0}, nullptr, 0.25f})->indicesVersion, first);
    int coarser = 0;
    for (std::size_t i = 0; i < near.size(); ++i) {
        EXPECT_GE(surface.levels()[i], near[i]);
        coarser += surface.levels()[i] > near[i];
    }
    EXPECT_GT(coarser, 0);
    surface.view({{0, 150, 0}, nullptr, 1.0f, 1000.0f});
    EXPECT_EQ(surface.levels()[0], -1) << "the corner lies past the fog";
    EXPECT_GE(surface.levels()[14], 0);
    // Every chunk at its coarsest, for the bounds and where nothing picks the detail.
    EXPECT_NEAR(groundArea(*surface.overview()), f.sizeX() * f.sizeZ(), 1.0f);
}

// However a chunk's indices are kept (16-bit offsets, or whole where they would not fit), the
// same triangles are drawn from every eye.
TEST(TerrainSurface, DrawsTheSameHoweverItsIndicesAreKept) {
    const HeightField f = bumpyField(4.0f);
    const auto chunks = smallChunks(f);
    TerrainSurface usual(chunks), mixed(chunks, 2260),
        whole(chunks, 0); // mixed: about half each way
    for (const eng::Vec3& eye :
         {eng::Vec3(0, 150, 0), eng::Vec3(900, 1200, 900), eng::Vec3(-1100, 130, -1100)}) {
        const std::vector<std::uint32_t> drawn = usual.view({eye, nullptr, 1.0f})->indices;
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(mixed.view({eye, nullptr, 1.0f})->indices, drawn) << eye.x << "," << eye.z;
        EXPECT_EQ(whole.view({eye, nullptr, 1.0f})->indices, drawn) << eye.x << "," << eye.z;
    }
}

// Left to the GPU, the drawn surface's vertices are built anew, the very same, when asked.
TEST(TerrainSurface, VerticesLeftToTheGpuAreRefilledAsTheyWere) {
    const HeightField f = bumpyField(4.0f);
    TerrainSurface surface(smallChunks(f));
    surface.leaveVerticesToGpu([&f] { return smallChunks(f); });
    const eng::MeshPtr drawn = surface.view({eng::Vec3(0, 300, 0), nullptr, 1.0f});
    ASSERT_TRUE(drawn->refill);
    const eng::Mesh before = *drawn;
    drawn->releaseVertices();
    EXPECT_EQ(drawn->vertexCount(), before.positions.size());
    drawn->refill(*drawn);
    EXPECT_EQ(drawn->positions, before.positions);
    EXPECT_EQ(drawn->normals, before.normals);
    EXPECT_EQ(drawn->colors, before.colors);
    EXPECT_EQ(drawn->indices, before.indices);
}

} // namespace
} // namespace content

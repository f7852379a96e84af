#include "content/meshes/TerrainChunks.h"

#include <cmath>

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

} // namespace
} // namespace content

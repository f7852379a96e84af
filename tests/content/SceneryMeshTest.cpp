#include <gtest/gtest.h>

#include <cmath>

#include "MeshChecks.h"
#include "content/meshes/Airfield.h"
#include "content/meshes/Trees.h"

namespace content {
namespace {

TEST(SceneryMeshTest, AirfieldAndTreeMeshesAreWellFormed) {
    EXPECT_TRUE(testing::wellFormed(buildRunwayMesh({})));
    EXPECT_TRUE(testing::wellFormed(buildRunwayPaintMesh({})));
    EXPECT_TRUE(testing::wellFormed(buildHangarMesh()));
    EXPECT_TRUE(testing::wellFormed(buildTowerMesh()));
    for (TreeKind k : kAllTreeKinds) EXPECT_TRUE(testing::wellFormed(buildTreeMesh(k)));
}

TEST(SceneryMeshTest, RunwaySurfaceIsLevelAndCoversItsLength) {
    const RunwayLayout layout;
    const eng::Mesh m = buildRunwayMesh(layout);
    float top = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (auto& p : m.positions) {
        top = std::max(top, p.y);
        if (std::abs(p.x) <= layout.width / 2) { minZ = std::min(minZ, p.z); maxZ = std::max(maxZ, p.z); }
    }
    EXPECT_NEAR(top, layout.surfaceY(), 0.001f);
    EXPECT_LE(minZ, -layout.length / 2);
    EXPECT_GE(maxZ, layout.length / 2);
    // Only the paint rises above the asphalt, by a few centimetres.
    float paintLow = 1e9f, paintTop = -1e9f;
    for (auto& p : buildRunwayPaintMesh(layout).positions) {
        paintLow = std::min(paintLow, p.y);
        paintTop = std::max(paintTop, p.y);
    }
    EXPECT_GT(paintLow, layout.surfaceY() - 0.01f);
    EXPECT_NEAR(paintTop, layout.surfaceY() + 0.07f, 0.01f);
}

// Two flat surfaces a few centimetres apart fight for the same pixels from afar: nothing flat
// lies just under the runway's asphalt.
TEST(SceneryMeshTest, NoSurfaceLiesJustUnderTheRunway) {
    const RunwayLayout layout;
    const eng::Mesh m = buildRunwayMesh(layout);
    const float half = layout.width / 2, hl = layout.length / 2, top = layout.surfaceY();
    int under = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const eng::Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        const eng::Vec3 centre = (a + b + c) / 3.0f;
        const bool flat = a.y == b.y && b.y == c.y;
        const bool inside = std::abs(centre.x) < half && std::abs(centre.z) < hl;
        if (flat && inside && a.y < top - 0.001f && a.y > top - 0.2f) ++under;
    }
    EXPECT_EQ(under, 0);
}

} // namespace
} // namespace content

/*
 * Builds the airfield and tree meshes without a world and checks them as plain geometry, first for
 * sound structure and then for the runway's height and length.
 */
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "content/meshes/Airfield.h"
#include "content/meshes/Trees.h"

namespace content {
namespace {

TEST(SceneryMeshTest, AirfieldAndTreeMeshesAreWellFormed) {
    EXPECT_TRUE(testing::wellFormed(buildRunwayMesh({})));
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
        // Limits the length check to vertices within half the width of the centre line, so
        // anything beside the runway cannot make it look long enough.
        if (std::abs(p.x) <= layout.width / 2) { minZ = std::min(minZ, p.z); maxZ = std::max(maxZ, p.z); }
    }
    // The highest point is the paint, about 0.07 above the surface.
    EXPECT_NEAR(top, layout.surfaceY() + 0.07f, 0.01f); // only paint rises above the asphalt
    EXPECT_LE(minZ, -layout.length / 2);
    EXPECT_GE(maxZ, layout.length / 2);
}

} // namespace
} // namespace content

/*
 * Checks the generated terrain at three stages: the height samples, the mesh drawn from them, and
 * the collider fed the same samples. One height field and one mesh are built for the whole suite
 * and shared by the tests, which only read them. A test that needs other land generates its own
 * copy from changed parameters. The mesh is compared with the collider by finding the drawn
 * triangle over a point and interpolating its height there.
 */
#include "content/meshes/Terrain.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"

namespace content {
namespace {

class TerrainTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the costly build is not repeated; a test
    // that changed the field or the mesh would affect the tests after it.
    static void SetUpTestSuite() {
        field_ = new HeightField(generateTerrain(params_));
        mesh_ = new eng::Mesh(buildTerrainMesh(*field_, params_));
    }
    static void TearDownTestSuite() {
        delete field_;
        delete mesh_;
    }
    static inline TerrainParams params_{};
    static inline HeightField* field_ = nullptr;
    static inline eng::Mesh* mesh_ = nullptr;
};

TEST_F(TerrainTest, MeshVerticesSitOnTheHeightField) {
    const HeightField& f = *field_;
    ASSERT_EQ(mesh_->positions.size(), f.heights.size());
    for (int j = 0; j < f.depth; j += 17)
        for (int i = 0; i < f.width; i += 13) {
            // The field is read at the vertex's own x and z, so this proves the vertex lies on the
            // surface, not that it has the right place in the grid.
            const eng::Vec3 p = mesh_->positions[static_cast<std::size_t>(j * f.width + i)];
            EXPECT_NEAR(p.y, f.heightAt(p.x, p.z), 1e-3f) << i << "," << j;
        }
}

// Height of the drawn surface above (x, z): the mesh triangle of that cell that covers it.
float meshHeightAt(const eng::Mesh& m, const HeightField& f, float x, float z) {
    // The casts drop the fraction, so the point must lie inside the field: the cell index is not
    // clamped.
    const int i = static_cast<int>((x - f.origin.x) / f.cellSize), j = static_cast<int>((z - f.origin.z) / f.cellSize);
    // Each cell owns six indices, two triangles, stored row by row with width - 1 cells to a row.
    // With a width of 5, cell i = 2, j = 1 starts at (1 * 4 + 2) * 6 = 36.
    const std::size_t first = static_cast<std::size_t>(j * (f.width - 1) + i) * 6;
    for (std::size_t t = first; t < first + 6; t += 3) {
        const eng::Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // Barycentric coordinates in the ground plane.
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        // The small tolerance keeps a point on the shared diagonal from missing both triangles
        // through rounding.
        if (u >= -1e-4f && v >= -1e-4f && u + v <= 1 + 1e-4f) return u * a.y + v * b.y + (1 - u - v) * c.y;
    }
    // NAN fails the caller's EXPECT_NEAR, so an uncovered point cannot pass unnoticed.
    return NAN;
}

TEST_F(TerrainTest, DrawnSurfaceIsTheSurfaceTheColliderHits) {
    eng::World world;
    auto& hf = world.createObject("Terrain").addComponent<eng::HeightFieldCollider>();
    hf.width = field_->width;
    hf.depth = field_->depth;
    hf.cellSize = field_->cellSize;
    hf.heights = field_->heights;
    hf.origin = field_->origin;
    // Points across cells, on both sides of each cell's diagonal, in steep and flat country.
    for (float x = -2900; x < 2900; x += 377.3f)
        for (float z = -2900; z < 2900; z += 291.7f) {
            float h = 0;
            ASSERT_TRUE(hf.heightAt(x, z, h));
            EXPECT_NEAR(meshHeightAt(*mesh_, *field_, x, z), h, 1e-2f) << x << "," << z;
        }
}

TEST_F(TerrainTest, HeightAtInterpolatesBetweenSamplesAndClampsOutside) {
    const HeightField& f = *field_;
    const eng::Vec3 a = f.pointAt(40, 60), b = f.pointAt(41, 60), c = f.pointAt(40, 61), d = f.pointAt(41, 61);
    // The mean of all four corners is the bilinear height at the middle. For corner heights 0, 0,
    // 0 and 4 that is 1, where a cell split into two triangles would give 0 or 2.
    const eng::Vec3 centre = (a + b + c + d) * 0.25f;
    EXPECT_NEAR(f.heightAt(centre.x, centre.z), centre.y, 1e-3f);
    EXPECT_NEAR(f.heightAt((a.x + b.x) / 2, a.z), (a.y + b.y) / 2, 1e-3f);
    const eng::Vec3 corner = f.pointAt(0, 0);
    EXPECT_FLOAT_EQ(f.heightAt(corner.x - 500, corner.z - 500), corner.y);
}

TEST_F(TerrainTest, AirfieldIsFlatAtItsHeight) {
    const eng::Vec2 h = params_.airfieldHalfSize;
    for (float x = -h.x; x <= h.x; x += h.x / 8)
        for (float z = -h.y; z <= h.y; z += h.y / 8)
            EXPECT_NEAR(field_->heightAt(x, z), params_.airfieldHeight, 1e-3f) << x << "," << z;
}

TEST_F(TerrainTest, HasSeaCoastAndSnowyPeaks) {
    const auto [lo, hi] = std::minmax_element(field_->heights.begin(), field_->heights.end());
    EXPECT_LT(*lo, params_.seaLevel - 20);            // a sea floor
    EXPECT_GT(*hi, TerrainPalette{}.rockTop);          // peaks above the snow line
    EXPECT_GT(*hi, 300.0f);
    // East of the coast the ground is under water; west of the airfield it is not.
    EXPECT_LT(field_->heightAt(params_.coastX + 900, 0), params_.seaLevel);
    EXPECT_GT(field_->heightAt(-1200, 0), params_.seaLevel);
}

TEST_F(TerrainTest, SameSeedSameLandDifferentSeedDifferentLand) {
    // The vectors are compared exactly, so generation must depend on nothing but its parameters.
    EXPECT_EQ(generateTerrain(params_).heights, field_->heights);
    TerrainParams other = params_;
    other.seed = params_.seed + 1;
    EXPECT_NE(generateTerrain(other).heights, field_->heights);
}

TEST_F(TerrainTest, MeshesAreWellFormed) {
    EXPECT_TRUE(testing::wellFormed(*mesh_));
    EXPECT_TRUE(testing::wellFormed(buildWaterMesh(*field_, params_.seaLevel)));
}

} // namespace
} // namespace content

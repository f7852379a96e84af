#include "content/prefabs/Forest.h"

#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "content/behaviours/ForestDensity.h"
#include "content/meshes/MeshBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

TEST(ForestTest, TreesGrowOnGrassAndForestOnlyAndShareThreeMeshes) {
    const TerrainParams terrain;
    const HeightField field = generateTerrain(terrain);
    eng::World world;
    eng::GameObject& forest = buildForest(world, field, terrain);
    ASSERT_GT(forest.transform().childCount(), 300);
    std::set<const eng::Mesh*> meshes;
    for (eng::Transform* tree : forest.transform().children()) {
        const eng::Vec3 p = tree->position();
        EXPECT_FALSE(onAirfield(terrain, p.x, p.z));
        EXPECT_NEAR(p.y, field.heightAt(p.x, p.z) - 0.3f, 1e-3f); // planted, not floating
        EXPECT_GT(p.y, TerrainPalette{}.sandTop - 0.3f);            // not on the beach or in the sea
        EXPECT_LT(p.y, TerrainPalette{}.rockTop);                   // not in the snow
        meshes.insert(tree->gameObject().getComponent<eng::MeshRenderer>()->mesh.get());
    }
    EXPECT_EQ(meshes.size(), 3u);
}

// Far trees are drawn as stand-ins; culling goes by the near tree's outline, so a stand-in
// that poked out of it could vanish at the edge of the view while still on screen.
TEST(ForestTest, FarStandInsAreCheapAndFitInsideTheTree) {
    const TerrainParams terrain;
    const HeightField field = generateTerrain(terrain);
    eng::World world;
    buildForest(world, field, terrain);
    std::set<const eng::MeshRenderer*> kinds;
    std::set<const eng::Mesh*> seen;
    for (eng::MeshRenderer* r : world.findObjectsOfType<eng::MeshRenderer>())
        if (seen.insert(r->mesh.get()).second) kinds.insert(r);
    ASSERT_EQ(kinds.size(), 3u);
    for (const eng::MeshRenderer* r : kinds) {
        // A far stand-in, then a distant one, each farther out and cheaper than the last.
        ASSERT_EQ(r->lods.size(), 2u);
        EXPECT_LT(r->lods[0].distance, r->lods[1].distance);
        const eng::Sphere near = eng::boundingSphere(*r->mesh);
        std::size_t previous = r->mesh->triangleCount();
        for (const eng::MeshRenderer::Lod& lod : r->lods) {
            const eng::Mesh& far = *lod.mesh;
            EXPECT_TRUE(testing::wellFormed(far));
            EXPECT_LT(far.triangleCount() * 3, r->mesh->triangleCount());
            EXPECT_LT(far.triangleCount(), previous);
            previous = far.triangleCount();
            for (const eng::Vec3& p : far.positions)
                EXPECT_LE(glm::length(p - near.center), near.radius + 1e-3f);
        }
    }
}

// The forest collides as a closed box around each tree standing: the collider's triangles are
// those of such boxes, tree by tree, corner for corner; it keeps only their positions.
TEST(ForestTest, TheColliderIsABoxAroundEveryStandingTreeAndOnlyItsCorners) {
    const TerrainParams terrain;
    const HeightField field = generateTerrain(terrain);
    eng::World world;
    eng::GameObject& forest = buildForest(world, field, terrain);
    auto& density = *forest.getComponent<ForestDensity>();
    using Corners = std::array<float, 9>;
    auto triangles = [](const eng::Mesh& m) {
        std::vector<Corners> out;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Corners t{};
            for (std::size_t k = 0; k < 3; ++k)
                for (int a = 0; a < 3; ++a) t[k * 3 + a] = m.positions[m.indices[i + k]][a];
            out.push_back(t);
        }
        return out;
    };
    for (float share : {1.0f, 0.5f}) {
        if (share < 1.0f) density.setDensity(share);
        MeshBuilder expected("boxes");
        int standing = 0;
        for (std::size_t i = 0; i < density.trees.size(); ++i) {
            const ForestDensity::Tree& t = density.trees[i];
            if (!ForestDensity::stands(static_cast<int>(i), share)) continue;
            const Bounds b =
                boundsOf(*t.object->getComponent<eng::MeshRenderer>()->mesh);
            MeshBuilder box;
            box.box(b.center(), b.size() * 0.5f, rgb(255, 255, 255));
            expected.append(box.take(), t.place);
            ++standing;
        }
        const eng::Mesh& hit = *forest.getComponent<eng::MeshCollider>()->mesh;
        EXPECT_EQ(triangles(hit), triangles(expected.mesh())) << share;
        EXPECT_EQ(hit.triangleCount(), 12u * static_cast<std::size_t>(standing));
        EXPECT_LE(hit.positions.size(), 8u * static_cast<std::size_t>(standing));
        EXPECT_TRUE(hit.normals.empty() && hit.colors.empty() && hit.uvs.empty());
    }
}

} // namespace
} // namespace content

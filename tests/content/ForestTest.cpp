#include "content/prefabs/Forest.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/World.h"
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

} // namespace
} // namespace content

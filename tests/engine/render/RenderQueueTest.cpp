/*
 * Checks how a flat list of draw items is sorted and merged into instanced batches. Opaque items
 * group by mesh and material wherever they stand in the list, while see-through ones keep their
 * depth order and merge only with neighbours. Batches hold no matrices themselves but point at a
 * range in the queue's shared models array, which the tests read back to see which items went
 * where.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"

using namespace eng;

namespace {
// Items are told apart by the x of their position.
DrawItem item(const Mesh& mesh, const Material& mat, float x, float z = 0) {
    return {&mesh, &mat, glm::translate(Mat4(1.0f), Vec3(x, 0, z))};
}

// Lists a batch's items in drawing order. Matrices are stored by column, so [3].x is the x
// translation that item() put in.
std::vector<float> xsOf(const RenderQueue& q, const DrawBatch& b) {
    std::vector<float> xs;
    for (std::uint32_t i = 0; i < b.instanceCount; ++i)
        xs.push_back(q.models[b.firstInstance + i][3].x);
    return xs;
}

Material withBlend(BlendMode mode) {
    Material m;
    m.blend = mode;
    return m;
}
} // namespace

TEST(RenderQueue, OpaqueCopiesOfOneMeshAndEqualMaterialBecomeOneInstancedBatch) {
    Mesh tree, rock;
    Material green, alsoGreen, red;
    red.color = {1, 0, 0, 1};
    std::vector<DrawItem> items;
    // A forest: interleaved renderers, each with its own (equal) material copy.
    for (int i = 0; i < 300; ++i)
        items.push_back(item(tree, i % 2 ? green : alsoGreen, static_cast<float>(i)));
    items.push_back(item(rock, green, 1000));
    items.push_back(item(tree, red, 2000));
    // Comes after the rock and the red tree, yet must join the first batch: 300 + 1 = 301
    // instances.
    items.push_back(item(tree, green, 3000));

    RenderQueue q;
    q.build(items, Vec3(0.0f));
    ASSERT_EQ(q.opaque.size(), 3u);
    EXPECT_TRUE(q.transparent.empty());
    EXPECT_EQ(q.drawCount(), 3u);

    EXPECT_EQ(q.opaque[0].mesh, &tree);
    EXPECT_EQ(q.opaque[0].instanceCount, 301u);
    const auto forest = xsOf(q, q.opaque[0]);
    // Within the batch the copies keep the order they were added in, from x = 0 to x = 3000.
    EXPECT_EQ(forest.front(), 0);
    EXPECT_EQ(forest.back(), 3000);
    EXPECT_EQ(xsOf(q, q.opaque[1]), std::vector<float>{1000});
    EXPECT_EQ(xsOf(q, q.opaque[2]), std::vector<float>{2000});
    // Each item here has one matrix in the shared array, none lost or doubled by the grouping.
    EXPECT_EQ(q.models.size(), items.size());
}

TEST(RenderQueue, MaterialsDifferingInAnyLookFieldDoNotShare) {
    const Material base;
    // Edits a copy of the base, so each variant differs in one field and a comparison that skipped
    // that field would be caught.
    auto changed = [&](auto edit) {
        Material m = base;
        edit(m);
        return m;
    };
    const Material variants[] = {
        changed([](Material& m) { m.color.a = 0.5f; }),
        changed([](Material& m) { m.texture = std::make_shared<Texture>(); }),
        changed([](Material& m) { m.lit = false; }),
        changed([](Material& m) { m.fog = false; }),
        changed([](Material& m) { m.shininess = 0.9f; }),
        changed([](Material& m) {
            m.emission = {0.1f, 0, 0, 0};
        }),
        changed([](Material& m) { m.blend = BlendMode::Additive; }),
    };
    for (const Material& v : variants)
        EXPECT_FALSE(sameMaterial(base, v));
    // Two separate default materials count as equal: values are compared, not addresses.
    EXPECT_TRUE(sameMaterial(base, Material{}));
}

TEST(RenderQueue, SeeThroughItemsDrawFarToNearMergingOnlyNeighbours) {
    // Different meshes as well as different blends, so the puff can't join a quad batch on either
    // count.
    Mesh quad, puff;
    const Material glass = withBlend(BlendMode::Alpha);
    const Material glow = withBlend(BlendMode::Additive);
    const std::vector<DrawItem> items = {
        item(quad, glass, 1, 10),      item(quad, glass, 2, 50), item(puff, glow, 3, 40),
        item(quad, glass, 4, 45),      item(quad, glass, 5, 20), item(quad, glass, 6, 30),
        {nullptr, &glass, Mat4(1.0f)},
    };
    RenderQueue q;
    // The last item has no mesh and must be dropped: the three runs below hold 2 + 1 + 3 = 6 items
    // out of 7.
    q.build(items, Vec3(0.0f));
    EXPECT_TRUE(q.opaque.empty());
    // Distances 50, 45 | 40 | 30, 20, 10: the glow in between keeps the glass runs apart.
    ASSERT_EQ(q.transparent.size(), 3u);
    EXPECT_EQ(xsOf(q, q.transparent[0]), (std::vector<float>{2, 4}));
    EXPECT_EQ(xsOf(q, q.transparent[1]), (std::vector<float>{3}));
    EXPECT_EQ(xsOf(q, q.transparent[2]), (std::vector<float>{6, 5, 1}));
    // Seen from the other end the order flips.
    q.build(items, Vec3(0, 0, 60));
    // From z = 60 the item at z = 10 is the farthest, about 50 away, so x = 1 leads. Had the
    // second build added to the first, x = 2 would still be in front.
    EXPECT_EQ(xsOf(q, q.transparent.front()).front(), 1);
}

TEST(RenderQueue, OpaqueBatchesDrawByOrderThenNearestFirst) {
    Mesh rock, tree, ground, sea;
    const Material m;
    // All items share one material, so only the mesh splits batches here. Distance and order are
    // set by hand, independent of the x that identifies the item.
    auto at = [&](Mesh& mesh, float x, float distance, int order = 0) {
        DrawItem it = item(mesh, m, x);
        it.distance = distance;
        it.order = order;
        return it;
    };
    const std::vector<DrawItem> items = {
        at(sea, 1, 5, MeshRenderer::kSeaOrder), at(ground, 2, 1, MeshRenderer::kGroundOrder),
        at(rock, 3, 90),  at(tree, 4, 60), at(tree, 5, 200), at(rock, 6, 30),
        at(ground, 7, 0, MeshRenderer::kGroundOrder),
    };
    RenderQueue q;
    q.build(items, Vec3(0.0f));
    // Rocks (nearest 30) before trees (nearest 60); the ground and then the sea last, however
    // near their centres are.
    ASSERT_EQ(q.opaque.size(), 4u);
    // A batch is placed as a whole by its nearest copy, so the rock at 90 is drawn before the tree
    // at 60.
    EXPECT_EQ(q.opaque[0].mesh, &rock);
    EXPECT_EQ(q.opaque[1].mesh, &tree);
    // Sorting by distance applies between batches, not inside one: x = 2 at distance 1 stays ahead
    // of x = 7 at distance 0.
    EXPECT_EQ(xsOf(q, q.opaque[2]), (std::vector<float>{2, 7}));
    EXPECT_EQ(q.opaque[3].mesh, &sea);
}

#include <algorithm>

#include "PhysicsFixture.h"

using namespace phys_test;

TEST_F(PhysicsTest, RaycastReturnsTheNearestBlockingCollider) {
    GameObject& near = object("near", {0, 0, 10});
    auto& nearBox = box(near, {2, 2, 2}, "Scene");
    GameObject& far = object("far", {0, 0, 20});
    auto& farBall = sphere(far, 1.0f);
    RigidBody& farBody = body(far, 1, false);
    steps(1);

    RaycastHit hit;
    // The direction has length 2, yet the distance must come back in metres: the box centre at 10
    // less its half size of 1 gives 9, not 4.5.
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 2}, hit)) << "direction need not be unit";
    EXPECT_EQ(hit.collider, &nearBox);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &near.transform());

    // Hits are expected nearest first: the box at 9 m, then the ball at 20 - 1 = 19 m.
    const auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &nearBox);
    EXPECT_EQ(all[1].collider, &farBall);
    EXPECT_EQ(all[1].rigidbody, &farBody);
    EXPECT_NEAR(all[1].distance, 19.0f, 1e-3f);

    // The box begins at 9 m, so a ray of 8.5 m ends half a metre before it.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 8.5f)) << "short of the first";
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 1, 0})) << "nothing above";
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no ray";
    EXPECT_TRUE(physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, RaycastSeesTriggersOnlyWhenAsked) {
    GameObject& zone = object("zone", {0, 0, 5});
    box(zone, {4, 4, 1}).isTrigger = true;
    GameObject& wall = object("wall", {0, 0, 10});
    auto& wallBox = box(wall, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The trigger is 1 m thick around z = 5, so its near face lies at 4.5; by default it stops the
    // ray before the wall.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    physics.queriesHitTriggers = false;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wallBox);
}

TEST_F(PhysicsTest, RaycastNamesTheChildColliderOfACompoundBody) {
    GameObject& jet = object("jet", {0, 0, 10});
    body(jet, 1, false);
    GameObject& left = object("left", {-2, 0, 0}, &jet.transform());
    auto& leftBox = box(left, {1, 1, 1}, "Player");
    GameObject& right = object("right", {2, 0, 0}, &jet.transform());
    auto& rightBox = box(right, {1, 1, 1}, "Tires");
    steps(1);
    RaycastHit hit;
    // The two boxes sit 2 m either side of the body's centre, so each ray can meet just one of
    // them and the hit must name that child's collider rather than the body's object.
    ASSERT_TRUE(physics.raycast({2, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &rightBox);
    ASSERT_TRUE(physics.raycast({-2, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &leftBox);
    EXPECT_EQ(leftBox.attachedRigidbody(), jet.getComponent<RigidBody>());
}

TEST_F(PhysicsTest, OverlapSphereFindsEveryColliderWithinRadius) {
    // Box surfaces at 2, 4 and 8 m from the centre; the terrain lies 1 m below it.
    GameObject& a = object("a", {2.5f, 0, 0});
    auto& boxA = box(a, {1, 1, 1});
    GameObject& b = object("b", {0, 0, 4.5f});
    auto& boxB = box(b, {1, 1, 1});
    body(b, 1, false);
    GameObject& c = object("c", {-8.5f, 0, 0});
    auto& boxC = box(c, {1, 1, 1});
    GameObject& land = object("land", {-10, -1, -10});
    auto& terrain = land.addComponent<HeightFieldCollider>();
    terrain.width = terrain.depth = 3;
    terrain.cellSize = 10;
    terrain.heights.assign(9, 0.0f);
    steps(1);

    // The radii fall between the surface distances, so each larger one takes in at least one more
    // collider: 2.1 m reaches the box at 2 m but not the one at 4 m.
    struct Case {
        float radius;
        std::vector<Collider*> expected;
    };
    const Case cases[] = {
        {0.5f, {}},
        {1.5f, {&terrain}},
        {2.1f, {&boxA, &terrain}},
        {4.1f, {&boxA, &boxB, &terrain}},
        {9.0f, {&boxA, &boxB, &boxC, &terrain}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.radius);
        auto found = physics.overlapSphere({0, 0, 0}, k.radius);
        // Both lists are sorted by pointer because the test makes no demand on the order in which
        // colliders are found.
        std::sort(found.begin(), found.end());
        auto want = k.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
    }
}

// What a height field collides with must match the surface a terrain mesh draws from it.
TEST_F(PhysicsTest, HeightFieldSurfaceRunsAlongTheDocumentedDiagonal) {
    GameObject& land = object("land", {100, 5, 100});
    auto& hf = land.addComponent<HeightFieldCollider>();
    hf.width = 3;
    hf.depth = 2;
    hf.cellSize = 2;
    hf.origin = {-1, 0, 1};
    // Three heights along x for each of the two z rows, with grid points at x = -1, 1, 3 and z =
    // 1, 3. The second cell is not flat: its centre, probed at (2, 2), would be 2 m high if split
    // along one diagonal and 3 m along the other, so a wrong split shows.
    hf.heights = {0, 0, 4, //
                  0, 2, 4};
    steps(1);
    const Vec2 probes[] = {{0.5f, 1.5f}, {1.5f, 2.5f}, {0.2f, 2.8f}, {2.0f, 2.0f},
                           {2.9f, 1.1f}, {1.1f, 2.9f}, {1.0f, 2.0f}};
    for (const Vec2& at : probes) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        float expected = 0;
        ASSERT_TRUE(hf.heightAt(at.x, at.y, expected));
        RaycastHit hit;
        // heightAt() works in the object's space, the ray in the world's, hence the added 100, 5
        // and 100. At (1, 2) the surface is halfway between 0 and 2, so the ray must land at y = 5
        // + 1 = 6.
        ASSERT_TRUE(physics.raycast({100 + at.x, 50, 100 + at.y}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, 5 + expected, 1e-3f);
    }
    float h;
    // The grid starts at x = -1, so this point is half a metre off its edge.
    EXPECT_FALSE(hf.heightAt(-1.5f, 2.0f, h)) << "outside the grid";
}

// A ray of unlimited reach from far off the grid (a turret's look at a jet beyond the hills)
// meets a placed, turned and scaled terrain where a short ray along the same line does, and
// one that passes over the hill meets nothing.
TEST_F(PhysicsTest, FarRaysMeetATerrainWhereShortOnesDo) {
    Vec3 top;
    HeightFieldCollider& hf = hill(top);
    steps(1);

    // Rising and falling rays from every side, aimed below, into and above the hill's top.
    int hits = 0, misses = 0;
    for (float pitch : {-1.0f, 1.0f}) {
        for (float yaw : {0.0f, 70.0f, 160.0f, 250.0f}) {
            for (float y : {-2.0f, 3.0f, 8.0f, 20.0f}) {
                const Vec3 aim(top.x, y, top.z);
                const Vec3 from = aim + math::euler({pitch, yaw, 0}) * Vec3(0, 0, -30000.0f);
                const Vec3 dir = glm::normalize(aim - from);
                SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", yaw " << yaw
                                                << ", aimed at height " << y);
                RaycastHit far, near;
                const bool farHit = physics.raycast(from, dir, far);
                ASSERT_EQ(farHit, physics.raycast(aim - dir * 60.0f, dir, near, 120.0f));
                if (!farHit) {
                    ++misses;
                    continue;
                }
                ++hits;
                EXPECT_EQ(far.collider, &hf);
                EXPECT_LT(glm::distance(far.point, near.point), 0.02f);
                EXPECT_LT(glm::distance(far.normal, near.normal), 1e-3f);
                const auto all = physics.raycastAll(from, dir);
                ASSERT_FALSE(all.empty());
                EXPECT_LT(glm::distance(all.front().point, near.point), 0.02f);
            }
        }
    }
    EXPECT_GT(hits, 6);
    EXPECT_GT(misses, 2);
}

#include <algorithm>

#include "PhysicsFixture.h"

using namespace phys_test;

namespace {

int tagged(const Collision& c, const std::string& tag) {
    return static_cast<int>(std::count_if(c.contacts.begin(), c.contacts.end(), [&](auto& p) {
        return p.thisCollider && p.thisCollider->compareTag(tag);
    }));
}

} // namespace

// A jet-like body: hull and wheels on children with their own tags, one rigid body on the root.
TEST_F(PhysicsTest, ContactPointsNameTheChildCollidersOfOneBody) {
    GameObject& ground = object("runway", {0, -0.5f, 0});
    box(ground, {50, 1, 50}, "runway");
    auto& groundEar = ground.addComponent<Recorder>();

    GameObject& jet = object("jet", {0, 2, 0});
    RigidBody& rb = body(jet);
    auto& jetEar = jet.addComponent<Recorder>();
    GameObject& hull = object("hull", {0, 0.5f, 0}, &jet.transform());
    box(hull, {2, 0.5f, 4}, "Player");
    GameObject& wheel = object("wheel", {0, -0.5f, 0}, &jet.transform());
    sphere(wheel, 0.25f);
    wheel.setTag("Tires");
    auto& wheelEar = wheel.addComponent<Recorder>();

    steps(60);

    ASSERT_EQ(jetEar.collisions.size(), 1u) << "one body, one enter";
    const Collision& c = jetEar.collisions[0];
    EXPECT_EQ(c.gameObject, &ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GT(tagged(c, "Tires"), 0);
    EXPECT_LT(c.relativeVelocity.y, -1.0f) << "it was falling onto the ground";
    for (const ContactPoint& p : c.contacts) {
        EXPECT_EQ(p.otherCollider, ground.getComponent<Collider>());
        EXPECT_GT(p.normal.y, 0.9f) << "points out of the ground toward the jet";
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    }
    // The wheel's own object hears it too; the ground hears it from its side.
    ASSERT_EQ(wheelEar.collisions.size(), 1u);
    ASSERT_EQ(groundEar.collisions.size(), 1u);
    const Collision& g = groundEar.collisions[0];
    EXPECT_EQ(g.rigidbody, &rb);
    EXPECT_EQ(g.gameObject->tag(), "Tires");
    for (const ContactPoint& p : g.contacts) {
        EXPECT_EQ(p.thisCollider, ground.getComponent<Collider>());
        EXPECT_LT(p.normal.y, -0.9f);
    }
    EXPECT_NEAR(jet.transform().position().y, 0.75f, 0.05f) << "rests on its wheel";
}

// Objects moved by their transform (no rigid body) still meet static scenery, once.
TEST_F(PhysicsTest, TransformMovedColliderTouchingGroundEntersOnce) {
    GameObject& ground = object("ground", {0, -0.5f, 0});
    box(ground, {20, 1, 20}, "Scene");
    GameObject& mover = object("model", {0, 3.05f, 0});
    box(mover, {1, 1, 1}, "Player");
    auto& ear = mover.addComponent<Recorder>();

    for (int i = 0; i < 80; ++i) {
        Vec3 p = mover.transform().position();
        p.y = std::max(0.45f, p.y - 0.1f); // sinks slightly into the ground, then stays
        mover.transform().setPosition(p);
        steps(1);
    }
    ASSERT_EQ(ear.collisions.size(), 1u);
    EXPECT_EQ(ear.collisions[0].gameObject, &ground);
    EXPECT_NEAR(ear.collisions[0].relativeVelocity.y, -5.0f, 0.01f) << "0.1 m per 0.02 s";
}

TEST_F(PhysicsTest, MovedObjectEntersStaticTriggerOnce) {
    GameObject& finish = object("complete", {0, 0, 10});
    auto& zone = box(finish, {10, 10, 1});
    zone.isTrigger = true;
    auto& zoneEar = finish.addComponent<Recorder>();
    GameObject& jet = object("jet", {0, 0, 0});
    auto& hull = box(jet, {1, 1, 1}, "Player");
    auto& jetEar = jet.addComponent<Recorder>();

    for (int i = 0; i < 40; ++i) {
        jet.transform().translate({0, 0, 0.5f});
        steps(1);
    }
    ASSERT_EQ(jetEar.triggers.size(), 1u);
    EXPECT_EQ(jetEar.triggers[0], &zone);
    ASSERT_EQ(zoneEar.triggers.size(), 1u);
    EXPECT_EQ(zoneEar.triggers[0], &hull);
    EXPECT_TRUE(jetEar.collisions.empty()) << "a trigger is no obstacle";
    EXPECT_GT(jet.transform().position().z, 15.0f);
}

// Bullets at combat speeds against a thin plate: one hit, never a miss or a double.
TEST_F(PhysicsTest, FastProjectileHitsThinTargetExactlyOnce) {
    const float speeds[] = {300.0f, 1000.0f, 3000.0f};
    // A simulated body and a projectile that is only flown and swept hit alike.
    for (bool projectile : {false, true}) {
        for (float speed : speeds) {
            SCOPED_TRACE(speed);
            SCOPED_TRACE(projectile ? "projectile" : "body");
            GameObject& plate = object("plate", {0, 0, 40});
            box(plate, {4, 4, 0.5f}, "Enemy");
            auto& plateEar = plate.addComponent<Recorder>();
            GameObject& shot = object("bullet", {0, 0, 0});
            sphere(shot, 0.05f);
            RigidBody& rb = body(shot, 0.05f, false);
            rb.projectile = projectile;
            rb.setVelocity({0, 0, speed});
            auto& shotEar = shot.addComponent<Recorder>();

            steps(30);

            EXPECT_EQ(plateEar.collisions.size(), 1u);
            ASSERT_EQ(shotEar.collisions.size(), 1u);
            EXPECT_EQ(shotEar.collisions[0].gameObject, &plate);
            EXPECT_LT(shot.transform().position().z, 40.0f) << "did not pass through";
            // Nothing pushes a projectile back: it stays where it met the plate.
            if (projectile) {
                EXPECT_GT(shot.transform().position().z, 39.0f);
            }
            world.destroy(plate);
            world.destroy(shot);
            steps(1);
        }
    }
}

// A fast shot flies on through a plate it may not hit — its layers do not collide, or the pair
// is ignored — without losing a step there, and stops at the next plate as usual.
struct PassCase {
    const char* name;
    bool layersApart; // else the pair is ignored
};

class FastShotPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(FastShotPassTest, PassesWhatItMayNotHitAndStopsAtTheNext) {
    GameObject& spare = object("spare", {0, 0, 10});
    auto& spareBox = box(spare, {4, 4, 0.5f});
    auto& spareEar = spare.addComponent<Recorder>();
    GameObject& plate = object("plate", {0, 0, 40});
    box(plate, {4, 4, 0.5f}, "Enemy");
    GameObject& shot = object("bullet", {0, 0, 0});
    shot.layer = 8;
    auto& ball = sphere(shot, 0.05f);
    body(shot, 0.05f, false).setVelocity({0, 0, 1000}); // 20 m a step
    auto& shotEar = shot.addComponent<Recorder>();
    if (GetParam().layersApart) {
        spare.layer = 9;
        physics.setLayerCollision(8, 9, false);
    } else {
        physics.ignoreCollision(ball, spareBox);
    }

    steps(1);
    EXPECT_GT(shot.transform().position().z, 19.0f) << "not held up at the spare plate";
    steps(10);
    EXPECT_TRUE(spareEar.collisions.empty());
    ASSERT_EQ(shotEar.collisions.size(), 1u);
    EXPECT_EQ(shotEar.collisions[0].gameObject, &plate);
    EXPECT_LT(shot.transform().position().z, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Rules, FastShotPassTest,
                         ::testing::Values(PassCase{"layersApart", true},
                                           PassCase{"ignoredPair", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A round catches up with a jet flying away from it, or meets one coming at it: one touch,
// heard on both sides in the step they meet, on the face that was hit.
struct ChaseCase {
    const char* name;
    float targetSpeed; // along +z, the way the round flies
};

class FastShotChaseTest : public PhysicsTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(FastShotChaseTest, HitsAMovingTargetOnce) {
    const float speed = GetParam().targetSpeed;
    GameObject& jet = object("jet", {0, 0, speed > 0 ? 60.0f : 300.0f});
    body(jet).isKinematic = true;
    box(jet, {9, 2.6f, 14}, "EnemyJet");
    auto& jetEar = jet.addComponent<Recorder>();
    GameObject& shot = object("bullet", {1, 0, 0});
    sphere(shot, 0.3f);
    body(shot, 0.05f, false).setVelocity({0, 0, 600});
    auto& shotEar = shot.addComponent<Recorder>();

    for (int i = 0; i < 40; ++i) {
        jet.transform().translate({0, 0, speed * 0.02f});
        steps(1);
    }
    ASSERT_EQ(shotEar.collisions.size(), 1u);
    ASSERT_EQ(jetEar.collisions.size(), 1u);
    const Collision& c = shotEar.collisions[0];
    EXPECT_EQ(c.gameObject, &jet);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_LT(c.contacts[0].normal.z, -0.9f) << "out of the jet's tail, toward the round";
    EXPECT_EQ(jetEar.collisions[0].gameObject, &shot);
}

INSTANTIATE_TEST_SUITE_P(Targets, FastShotChaseTest,
                         ::testing::Values(ChaseCase{"flyingAway", 100},
                                           ChaseCase{"comingAt", -100}),
                         [](const auto& param) { return std::string(param.param.name); });

// Two fast balls meeting head on touch once, each from its side, rather than stopping short.
TEST_F(PhysicsTest, FastBodiesMeetingHeadOnTouch) {
    GameObject& a = object("a", {0, 0, 0});
    GameObject& b = object("b", {0, 0, 6.1f});
    for (GameObject* g : {&a, &b}) sphere(*g, 0.25f);
    body(a, 1, false).setVelocity({0, 0, 30}); // 0.6 m a step: swept
    body(b, 1, false).setVelocity({0, 0, -30});
    auto& aEar = a.addComponent<Recorder>();
    auto& bEar = b.addComponent<Recorder>();

    steps(15);
    ASSERT_EQ(aEar.collisions.size(), 1u);
    ASSERT_EQ(bEar.collisions.size(), 1u);
    EXPECT_EQ(aEar.collisions[0].gameObject, &b);
    EXPECT_EQ(bEar.collisions[0].gameObject, &a);
    EXPECT_LT(a.transform().position().z, b.transform().position().z) << "did not pass";
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughUntilRestored) {
    GameObject& floor = object("floor", {0, -0.5f, 0});
    auto& floorBox = box(floor, {10, 1, 10});
    GameObject& a = object("a", {0, 1, 0});
    auto& aBall = sphere(a, 0.5f);
    body(a);
    GameObject& b = object("b", {3, 1, 0});
    sphere(b, 0.5f);
    body(b);
    auto& aEar = a.addComponent<Recorder>();
    physics.ignoreCollision(aBall, floorBox);
    EXPECT_TRUE(physics.collisionIgnored(floorBox, aBall));

    steps(40);
    EXPECT_TRUE(aEar.collisions.empty());
    EXPECT_LT(a.transform().position().y, -1.0f) << "fell through the floor";
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f) << "others still land";

    physics.ignoreCollision(aBall, floorBox, false);
    a.transform().setPosition({0, 1, 0});
    steps(40);
    EXPECT_EQ(aEar.collisions.size(), 1u);
    EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersLeaveTheSimulation) {
    GameObject& wall = object("wall", {0, 0, 5});
    auto& wallBox = box(wall, {4, 4, 1});
    RaycastHit hit;
    auto blocked = [&] { return physics.raycast({0, 0, 0}, {0, 0, 1}, hit); };
    ASSERT_TRUE(blocked());

    wall.setActive(false);
    EXPECT_FALSE(blocked());
    wall.setActive(true);
    EXPECT_TRUE(blocked());
    wallBox.setEnabled(false);
    EXPECT_FALSE(blocked());
    wallBox.setEnabled(true);
    EXPECT_TRUE(blocked());
    world.destroy(wall);
    steps(1);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(physics.actorCount(), 0);
}

// A projectile flies its velocity on its own, passes its shooter and is not something ray
// casts find on their way.
TEST_F(PhysicsTest, ProjectileFliesPastItsShooterAndRaysDoNotSeeIt) {
    GameObject& shooter = object("shooter", {0, 0, 1});
    auto& hull = box(shooter, {4, 4, 0.5f});
    GameObject& shot = object("round", {0, 0, 0});
    auto& ball = sphere(shot, 0.3f);
    RigidBody& rb = body(shot, 0.05f, false);
    rb.projectile = true;
    rb.setVelocity({0, 0, 100});
    auto& ear = shot.addComponent<Recorder>();
    physics::ignoreCollision(hull, ball);

    steps(1);
    EXPECT_NEAR(shot.transform().position().z, 2.0f, 1e-3f);
    EXPECT_TRUE(ear.collisions.empty());
    EXPECT_FALSE(physics.raycast({0, -5, 2}, {0, 1, 0}, 10.0f)) << "the ray crossed the round";
    steps(4);
    EXPECT_NEAR(shot.transform().position().z, 10.0f, 1e-3f);
    EXPECT_TRUE(ear.collisions.empty());
}

// Rounds skim a hill on a moved, turned and scaled terrain (the cheap "high over the ground"
// test works in the grid's own space): each stops where a ray along its path meets the ground,
// and one whose path stays clear flies on untouched.
TEST_F(PhysicsTest, ProjectilesMeetAPlacedTurnedAndScaledTerrainWhereARayDoes) {
    Vec3 top;
    GameObject& land = hill(top).gameObject();
    steps(1);

    struct Shot {
        GameObject* round;
        Recorder* ear;
        bool hits;
        Vec3 where;
    };
    std::vector<Shot> shots;
    constexpr float kSpeed = 300, kFlight = 40 * kSpeed * 0.02f;
    for (float yaw : {0.0f, 70.0f, 160.0f, 250.0f})
        for (float y : {-5.0f, -3.0f, 0.0f, 4.0f, 7.0f, 12.0f}) {
            const Vec3 dir = math::euler({0, yaw, 0}) * Vec3(0, 0, 1);
            const Vec3 from = Vec3(top.x, y, top.z) - dir * 90.0f + Vec3(dir.z, 0, -dir.x) * 6.0f;
            GameObject& round = object("round", from);
            sphere(round, 0.05f);
            RigidBody& rb = body(round, 0.05f, false);
            rb.projectile = true;
            rb.setVelocity(dir * kSpeed);
            RaycastHit ray;
            const bool hits = physics.raycast(from, dir, ray, kFlight);
            shots.push_back({&round, &round.addComponent<Recorder>(), hits, ray.point});
        }
    steps(40);

    int hits = 0;
    for (const Shot& s : shots) {
        SCOPED_TRACE(testing::Message() << "ray meets " << s.where.x << ", " << s.where.y << ", "
                                        << s.where.z);
        if (!s.hits) {
            EXPECT_TRUE(s.ear->collisions.empty());
            continue;
        }
        ++hits;
        ASSERT_EQ(s.ear->collisions.size(), 1u);
        EXPECT_EQ(s.ear->collisions[0].gameObject, &land);
        EXPECT_LT(glm::distance(s.round->transform().position(), s.where), 0.5f);
    }
    EXPECT_GT(hits, 8);
    EXPECT_LT(hits, static_cast<int>(shots.size()));
}

// What is marked for destruction leaves the simulation at once, before the end of the frame:
// a whole object, a collider on its own, a body that carried a child's collider, and one
// marked while destruction elsewhere (another World) also retired things.
TEST_F(PhysicsTest, WhatIsMarkedForDestructionLeavesAtOnce) {
    auto wallAt = [&](float z) -> GameObject& {
        GameObject& g = object("wall", {0, 0, z});
        box(g, {4, 4, 1});
        return g;
    };
    GameObject& first = wallAt(5);
    GameObject& second = wallAt(10);
    GameObject& carrier = object("carrier", {0, 0, 15});
    body(carrier, 1, false).isKinematic = true;
    GameObject& plate = object("plate", {0, 0, 0}, &carrier.transform());
    box(plate, {4, 4, 1});
    GameObject& last = wallAt(20);
    steps(1);
    RaycastHit hit;
    auto firstHit = [&] {
        return physics.raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.point.z : -1.0f;
    };
    ASSERT_NEAR(firstHit(), 4.5f, 1e-3f);

    world.destroy(first);
    EXPECT_NEAR(firstHit(), 9.5f, 1e-3f) << "a whole object";
    world.destroy(*second.getComponent<BoxCollider>());
    EXPECT_NEAR(firstHit(), 14.5f, 1e-3f) << "a collider on its own";
    world.destroy(*carrier.getComponent<RigidBody>());
    EXPECT_NEAR(firstHit(), 14.5f, 1e-3f) << "the plate stays, as scenery";
    {
        World other;
        other.destroy(other.createObject("elsewhere"));
        world.destroy(plate);
    }
    EXPECT_NEAR(firstHit(), 19.5f, 1e-3f) << "with retirements it did not hear of";
    world.destroy(last);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, hit));
    steps(1);
    EXPECT_EQ(physics.actorCount(), 0);
}

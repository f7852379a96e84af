/*
 * Runs small scenes through the physics step and checks where bodies end up and how fast they
 * move. Most tests build objects with the fixture's helpers, apply a push or setting, advance a
 * number of steps and then read velocity or position. Pushes are queued until the next step, so
 * nothing is read before one has run. The determinism test builds its own worlds instead and
 * compares their raw results.
 */
#include <cstring>

#include "PhysicsFixture.h"

using namespace phys_test;

TEST_F(PhysicsTest, BodyFallsOntoHeightFieldAndComesToRest) {
    GameObject& land = object("land", {-20, 0, -20});
    auto& hf = land.addComponent<HeightFieldCollider>();
    hf.width = hf.depth = 9;
    // Nine samples make eight cells of 5, so the field spans 40 units and the object's offset of
    // -20 centres it on the origin.
    hf.cellSize = 5;
    // Heights are stored row by row, with x running fastest.
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 9; ++x) hf.heights.push_back(0.5f * float(x) + 0.25f * float(z));
    GameObject& ball = object("ball", {1, 12, 2});
    sphere(ball, 0.5f);
    RigidBody& rb = body(ball);
    rb.constraints = FreezeRotation; // a free ball would roll down the slope
    auto& ear = ball.addComponent<Recorder>();

    steps(250);

    const Vec3 p = ball.transform().position();
    float ground = 0;
    // heightAt takes coordinates local to the field, so adding 20 undoes the object's offset.
    ASSERT_TRUE(hf.heightAt(p.x + 20, p.z + 20, ground));
    // Resting on a slope: the centre sits one radius off the surface along its normal.
    EXPECT_NEAR(p.y, ground, 1.0f);
    // The radius is 0.5, so a centre lower than this would mean the ball had sunk into the ground.
    EXPECT_GT(p.y, ground + 0.4f);
    EXPECT_LT(glm::length(rb.velocity()), 0.5f);
    // Many steps of lasting contact must count as one collision, not one per step.
    EXPECT_EQ(ear.collisions.size(), 1u);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float expectedVz; // mass 2, push 10, one step of 0.02 s
    };
    // Force: 10 / 2 * 0.02 = 0.1. Acceleration ignores mass: 10 * 0.02 = 0.2. Impulse ignores
    // time: 10 / 2 = 5. VelocityChange ignores both.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& k : cases) {
        GameObject& g = object("b", {0, 0, 0});
        sphere(g, 0.5f);
        RigidBody& rb = body(g, 2.0f, false);
        rb.addForce({0, 0, 10}, k.mode); // before it ever stepped: kept for the step
        steps(1);
        EXPECT_NEAR(rb.velocity().z, k.expectedVz, 1e-4f) << static_cast<int>(k.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().z, k.expectedVz, 1e-4f) << "pushes are used once";
        world.destroy(g);
    }
}

TEST_F(PhysicsTest, DragSlowsABodyAndRelativeForceUsesItsAxes) {
    GameObject& g = object("jet", {0, 100, 0});
    g.transform().setEulerAngles({0, 90, 0}); // nose along +x
    sphere(g, 0.5f);
    RigidBody& rb = body(g, 1.0f, false);
    // The object's own +z points along world +x after the 90 degree yaw, so the whole 20 must show
    // up on x.
    rb.addRelativeForce({0, 0, 20}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 20.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-3f);
    // 50 * 0.02 = 1, so scaling speed by 1 - drag * step would stop the body dead in one step. The
    // checks want it nearly stopped but still moving forward.
    rb.drag = 50;
    steps(50);
    EXPECT_LT(rb.velocity().x, 0.01f);
    EXPECT_GT(rb.velocity().x, 0.0f) << "drag never reverses a body";
}

TEST_F(PhysicsTest, ExplosionPushesAwayFromItsCentreAndFadesWithDistance) {
    const Vec3 centre{0, 0, 0};
    struct Case {
        Vec3 at;
        bool pushed;
    };
    // Distances from the centre are 3, 6, about 3.46 and 12, against a blast radius of 10.
    const Case cases[] = {{{3, 0, 0}, true}, {{0, 0, -6}, true}, {{-2, 2, 2}, true},
                          {{12, 0, 0}, false}};
    std::vector<RigidBody*> bodies;
    for (const Case& k : cases) {
        GameObject& g = object("debris", k.at);
        sphere(g, 0.25f);
        bodies.push_back(&body(g, 1.0f, false));
    }
    for (RigidBody* rb : bodies) rb->addExplosionForce(100, centre, 10, 0, ForceMode::Impulse);
    steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 v = bodies[i]->velocity();
        if (!cases[i].pushed) {
            // Compared exactly: beyond the radius the blast adds nothing at all.
            EXPECT_EQ(v, Vec3(0.0f));
            continue;
        }
        const Vec3 away = glm::normalize(cases[i].at - centre);
        EXPECT_NEAR(glm::dot(glm::normalize(v), away), 1.0f, 1e-4f);
        // Falls off linearly to zero at the radius: 3 away gives 70, 6 away gives 40. With mass 1
        // an impulse equals the speed it causes.
        const float expected = 100 * (1 - glm::length(cases[i].at) / 10);
        EXPECT_NEAR(glm::length(v), expected, 1e-3f);
    }
    // The upward modifier lifts what lies level with the blast.
    GameObject& g = object("crate", {55, 0, 0});
    sphere(g, 0.25f);
    RigidBody& crate = body(g, 1.0f, false);
    crate.addExplosionForce(100, {50, 0, 0}, 10, 3, ForceMode::Impulse);
    steps(1);
    // A push from 3 units below the centre would run along (5, 3, 0), a ratio of 0.6, so the bound
    // of 0.5 leaves some room.
    EXPECT_GT(crate.velocity().y, 0.5f * crate.velocity().x);
}

namespace {

// A pile of boxes and balls tumbling onto a ramp: enough contacts to expose any drift.
std::vector<Vec3> runPile() {
    // A new world per call keeps one run from leaving anything behind for the next.
    World world;
    world.addSubsystem(std::make_unique<PhysicsWorld>());
    GameObject& ramp = world.createObject("ramp");
    ramp.transform().setEulerAngles({0, 0, 15});
    ramp.addComponent<BoxCollider>().size = {20, 1, 20};
    std::vector<GameObject*> pile;
    for (int i = 0; i < 24; ++i) {
        GameObject& g = world.createObject("p");
        g.transform().setPosition({float(i % 4) * 0.9f - 1.5f, 2.0f + float(i) * 0.7f, float(i % 3)});
        // Poses come from the index alone, with no random source, so both runs start out
        // identical.
        g.transform().setEulerAngles({float(i) * 13.0f, float(i) * 7.0f, 0});
        if (i % 2)
            g.addComponent<SphereCollider>().radius = 0.4f;
        else
            g.addComponent<BoxCollider>().size = {0.8f, 0.5f, 0.6f};
        g.addComponent<RigidBody>();
        pile.push_back(&g);
    }
    world.run(150, 0.02);
    // Poses are copied out because the world and its objects end with this function. Each body
    // adds two entries, its position and the x, y, z of its rotation.
    std::vector<Vec3> out;
    for (GameObject* g : pile) {
        out.push_back(g->transform().position());
        const Quat q = g->transform().rotation();
        out.emplace_back(q.x, q.y, q.z);
    }
    return out;
}

} // namespace

TEST(PhysicsDeterminism, SameRunTwiceGivesTheSamePosesBitForBit) {
    const auto first = runPile();
    const auto second = runPile();
    // Must come first and stop the test, since memcmp reads first.size() entries from both arrays.
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than ==, which would accept 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
}

TEST_F(PhysicsTest, KinematicBodyFollowsMovePositionAndPushesOthers) {
    GameObject& pusher = object("pusher", {-3, 0.5f, 0});
    box(pusher, {1, 1, 1});
    RigidBody& k = body(pusher);
    k.isKinematic = true;
    // Its top lies at -0.5 + 0.5 = 0, so the unit boxes at height 0.5 start out resting on it.
    GameObject& floor = object("floor", {0, -0.5f, 0});
    box(floor, {40, 1, 40});
    GameObject& crate = object("crate", {0, 0.5f, 0});
    box(crate, {1, 1, 1});
    body(crate, 1.0f);
    auto& ear = crate.addComponent<Recorder>();
    for (int i = 0; i < 60; ++i) {
        // The target is taken from the current position, so 60 steps of 0.1 carry the pusher from
        // -3 to 3.
        k.movePosition(pusher.transform().position() + Vec3(0.1f, 0, 0));
        steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-3f);
    // Two unit boxes that touch have centres 1 apart, which puts the crate near 4.
    EXPECT_GT(crate.transform().position().x, 3.4f) << "pushed ahead of the pusher";
    EXPECT_NEAR(k.velocity().x, 5.0f, 1e-3f) << "0.1 m per step, as pushed";
    bool metPusher = false;
    // The crate also meets the floor, so the list is searched for the pusher instead of checking
    // one entry.
    for (auto& c : ear.collisions) metPusher |= c.gameObject == &pusher;
    EXPECT_TRUE(metPusher);
}

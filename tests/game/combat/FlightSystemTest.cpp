/*
 * Flies a jet through a simulated world and compares its speed, attitude and path with what the
 * control rules predict. Controls are given by writing fields or calling the control methods, and
 * then the world runs in steps of 0.02 s, in which the flight component steers the rigid body.
 * Some tests set the clock's deltaTime by hand, because they call control methods outside a frame.
 * The last test adds terrain, to see the jet climb over ground in its way.
 */
#include "game/combat/FlightSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {

using eng::Vec3;

struct FlightFixture {
    eng::World world;
    // Added before the constructor body creates the jet, so the physics is there when its body and
    // shape are added.
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::GameObject* jet = nullptr;
    eng::RigidBody* body = nullptr;
    FlightSystem* flight = nullptr;

    explicit FlightFixture(bool withBody = true) {
        eng::BuildScope scope(world);
        jet = &world.createObject("jet");
        jet->transform().setPosition({0, 500, 0});
        if (withBody) {
            body = &jet->addComponent<eng::RigidBody>();
            // Without gravity, changes of height come from the steering alone, which the checks on
            // level flight rely on.
            body->useGravity = false;
            jet->addComponent<eng::SphereCollider>(); // the simulation moves bodies with a shape
        }
        flight = &jet->addComponent<FlightSystem>();
    }
    // Whole physics steps: one frame per step keeps the arithmetic exact.
    void steps(int n) { world.run(n, 0.02); }
    Vec3 forward() const { return jet->transform().forward(); }
};

TEST(FlightSystem, WithoutRigidBodyNothingMoves) {
    FlightFixture f(false);
    f.flight->yaw = 5;
    f.steps(50);
    // The yaw given above must also survive: without a body the step is skipped as a whole,
    // including the decay of the controls and the easing of MoveSpeed.
    EXPECT_EQ(f.jet->transform().position(), Vec3(0, 500, 0));
    EXPECT_FLOAT_EQ(f.flight->yaw, 5);
    EXPECT_FLOAT_EQ(f.flight->MoveSpeed, 10);
}

TEST(FlightSystem, OneStepEasesVelocityAlongTheNoseAndMoveSpeedTowardSpeed) {
    FlightFixture f;
    // In numbers, 0.02 * 60 = 1.2 and 10 + 0.02 * 40 = 10.8. The velocity uses MoveSpeed from
    // before its own easing: with 10.8 it would come to 1.216, outside the tolerance.
    f.steps(1);
    // v = lerp(0, (50 + 10) forward, 0.02); MoveSpeed = lerp(10, 50, 0.02).
    EXPECT_NEAR(f.body->velocity().z, 1.2f, 1e-4f);
    EXPECT_NEAR(f.body->velocity().x, 0, 1e-5f);
    EXPECT_NEAR(f.flight->MoveSpeed, 10.8f, 1e-5f);
}

// Nobody steering: the body turns toward the world's forward axis and settles at twice Speed.
TEST(FlightSystem, UnsteeredJetSettlesOnWorldForwardAtSpeedPlusMoveSpeed) {
    for (float speed : {50.0f, 100.0f, 10.0f}) {
        FlightFixture f;
        // The nose starts along +x, a quarter turn away from where it has to settle.
        f.jet->transform().setEulerAngles({0, 90, 0});
        f.flight->Speed = speed;
        f.steps(1000);
        EXPECT_GT(f.forward().z, 0.999f) << speed;
        EXPECT_NEAR(f.flight->MoveSpeed, speed, 0.01f * speed) << speed;
        EXPECT_NEAR(glm::length(f.body->velocity()), 2 * speed, 0.02f * speed) << speed;
        const Vec3 before = f.jet->transform().position();
        // 50 steps are one second, so the distance covered equals the speed in units per second.
        f.steps(50);
        EXPECT_NEAR(f.jet->transform().position().z - before.z, 2 * speed, 0.03f * speed) << speed;
        EXPECT_NEAR(f.jet->transform().position().y, 500, 1) << speed;
    }
}

TEST(FlightSystem, AxisControlClampsItsInputsAndEasesWithTheFrameStep) {
    struct Case {
        float x, y, roll, pitch;
    } cases[] = {
        {3, -5, 1, -0.5f},     // as (2, -1)
        {1.5f, 0.4f, 0.75f, 0.2f},
        {-7, 2, -1, 0.5f},     // as (-2, 1)
    };
    for (const Case& c : cases) {
        // A fresh jet for each row, since roll and pitch ease on from their last value and the
        // expected numbers assume a start at 0.
        FlightFixture f;
        // A step of 0.5 moves the controls half of the way: 3 is clamped to 2 and gives a roll of
        // 1, and -5 is clamped to -1 and gives a pitch of -0.5.
        f.world.time().deltaTime = 0.5f;
        f.flight->AxisControl(c.x, c.y);
        EXPECT_FLOAT_EQ(f.flight->roll, c.roll) << c.x;
        EXPECT_FLOAT_EQ(f.flight->pitch, c.pitch) << c.y;
    }
}

TEST(FlightSystem, TurnControlAddsAndSpeedUpApproachesSpeedMax) {
    FlightFixture f;
    f.world.time().deltaTime = 0.05f;
    f.flight->SpeedYaw = 3;
    f.flight->TurnControl(2);
    f.flight->TurnControl(2);
    // Each call adds 2 * 3 * 0.05 = 0.3. No physics step may come between the calls and this
    // check, as it would make the yaw decay.
    EXPECT_FLOAT_EQ(f.flight->yaw, 0.6f);
    f.flight->SpeedUp(); // lerp(10, 100, 0.5)
    EXPECT_FLOAT_EQ(f.flight->MoveSpeed, 55);
}

TEST(FlightSystem, YawInputDecaysEachPhysicsStep) {
    FlightFixture f;
    f.flight->yaw = 1;
    f.steps(50);
    // Each step keeps 98 % of the yaw, so about 0.364 is left after one second.
    EXPECT_NEAR(f.flight->yaw, std::pow(0.98f, 50.0f), 1e-4f);
}

// Held controls turn the wanted orientation: yaw right, pitch nose down, roll right wing down.
TEST(FlightSystem, HeldControlsTurnTheJetTheWayTheyPoint) {
    struct Case {
        const char* name;
        float x, y, turn;
        int forwardX, forwardY, rightY; // expected signs, 0 = about level
    } cases[] = {
        {"yaw right", 0, 0, 1, +1, 0, 0},
        {"pitch down", 0, 1, 0, 0, -1, 0},
        {"pitch up", 0, -1, 0, 0, +1, 0},
        {"roll right", 1, 0, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        FlightFixture f;
        for (int i = 0; i < 40; ++i) {
            // The controls are called before the frame runs and scale with deltaTime, so it has to
            // hold the step length already on the first pass.
            f.world.time().deltaTime = 0.02f;
            f.flight->AxisControl(c.x, c.y);
            if (c.turn != 0) f.flight->TurnControl(c.turn * 50);
            f.steps(1);
        }
        const Vec3 fw = f.forward(), rt = f.jet->transform().right();
        // Values within 0.02 of zero count as level, so small drift does not fail a row that
        // expects no turn.
        auto sign = [](float v) { return std::fabs(v) < 0.02f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(fw.x), c.forwardX) << c.name;
        EXPECT_EQ(sign(fw.y), c.forwardY) << c.name;
        EXPECT_EQ(sign(rt.y), c.rightY) << c.name;
        // The velocity follows the nose.
        EXPECT_GT(glm::dot(glm::normalize(f.body->velocity()), fw), 0.9f) << c.name;
    }
}

TEST(FlightSystem, AutopilotFollowsTheTargetPoint) {
    FlightFixture f;
    f.flight->AutoPilot = true;
    f.flight->FollowTarget = true;
    f.flight->RotationSpeed = 3;
    // The target is level with the jet but well to its right: the nose starts with a dot product
    // of 300 / 671, about 0.45, so the 0.8 asked for below takes a real turn.
    f.flight->PositionTarget = {600, 500, 300};
    const float before = glm::length(f.flight->PositionTarget - f.jet->transform().position());
    f.steps(150);
    const Vec3 toTarget = f.flight->PositionTarget - f.jet->transform().position();
    EXPECT_LT(glm::length(toTarget), before);
    EXPECT_GT(glm::dot(f.forward(), glm::normalize(toTarget)), 0.8f);
    EXPECT_NEAR(f.flight->positionTarget.x, 600, 1); // the smoothed point has caught up
}

TEST(FlightSystem, AutopilotWithoutFollowingKeepsTheAttitude) {
    FlightFixture f;
    f.jet->transform().setEulerAngles({0, 45, 0});
    f.flight->AutoPilot = true;
    // Far off to the left, so if the autopilot did chase the point, the heading would visibly
    // leave 45 degrees.
    f.flight->PositionTarget = {-900, 500, 0};
    f.steps(100);
    EXPECT_NEAR(f.jet->transform().eulerAngles().y, 45, 0.01f);
    EXPECT_GT(glm::dot(glm::normalize(f.body->velocity()), f.forward()), 0.999f);
}

// A valley floor at 300 with a ridge up to 520 across the jet's way, from z 600 to 900.
eng::HeightFieldCollider& addRidge(eng::World& world) {
    eng::BuildScope scope(world);
    eng::GameObject& ground = world.createObject("ground");
    auto& field = ground.addComponent<eng::HeightFieldCollider>();
    field.width = 9;
    field.depth = 51;
    field.cellSize = 100;
    // The samples cover x from -400 to 400 and z from -500 to 4500. The jet flies along x = 0, the
    // middle column.
    field.origin = {-400, 0, -500};
    for (int z = 0; z < field.depth; ++z) {
        const float worldZ = -500.0f + 100.0f * static_cast<float>(z);
        const float h = worldZ >= 600 && worldZ <= 900 ? 520.0f : 300.0f;
        // Heights are stored row by row, with x running fastest. Rows 11 to 14 (z 600 to 900) make
        // the ridge.
        for (int x = 0; x < field.width; ++x) field.heights.push_back(h);
    }
    return field;
}

// A jet flying level at 500 or chasing a point low beyond the ridge pulls up over it and
// keeps its margin; with the look-out off it flies into the ridge.
TEST(FlightSystem, AJetPullsUpOverTheGroundAhead) {
    struct Case {
        const char* name;
        bool autopilot;
        // Zero switches the look-out off.
        float clearance;
    } cases[] = {{"level flight", false, 70},  {"chasing a low point", true, 70},
                 {"level flight, look-out off", false, 0}, {"chasing, look-out off", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightFixture f;
        const eng::HeightFieldCollider& field = addRidge(f.world);
        f.flight->GroundClearance = c.clearance;
        // Begins at the settled value, so the jet does about 100 units a second and 1000 steps
        // carry it some 2000 units, well beyond the ridge.
        f.flight->MoveSpeed = 50;
        if (c.autopilot) {
            f.flight->AutoPilot = f.flight->FollowTarget = true;
            f.flight->RotationSpeed = 2.2f;
            // Height 330 lies below the ridge top of 520, so the direct way there leads through
            // it. The smoothed point is set too, so that the chase does not begin by easing over
            // from somewhere else.
            f.flight->PositionTarget = f.flight->positionTarget = {0, 330, 3500};
        }
        float lowest = 1e9f;
        for (int i = 0; i < 1000; ++i) {
            f.steps(1);
            const Vec3 p = f.jet->transform().position();
            float ground = 0;
            // Steps in which the jet is off the height field are left out of the minimum.
            if (field.heightAt(p.x, p.z, ground)) lowest = std::min(lowest, p.y - ground);
        }
        if (c.clearance > 0) {
            // The margin may shrink below the wanted 70 on the way over, but not to 25 or less.
            EXPECT_GT(lowest, 25.0f);
            EXPECT_GT(f.jet->transform().position().z, 1200.0f) << "it went on past the ridge";
        } else {
            EXPECT_LT(lowest, 5.0f);
        }
    }
}

} // namespace
} // namespace game

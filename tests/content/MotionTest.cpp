/*
 * Steps the two scripted motions through a known time and compares the resulting pose with plain
 * circle geometry. Parameters are set before the first frame, so the whole run uses them, and the
 * tolerances absorb rounding and frame stepping.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/behaviours/CircleFlight.h"
#include "content/behaviours/OrbitCamera.h"
#include "engine/core/World.h"

namespace content {
namespace {

TEST(CircleFlightTest, FliesARightHandCircleBankedIntoTheTurn) {
    eng::World world;
    auto& flight = world.createObject("Jet").addComponent<CircleFlight>();
    flight.centre = {100, 50, -20};
    flight.radius = 200;
    flight.speed = 100;
    flight.bank = 30;
    world.run(60, 0.05); // 3 s: 300 units along the circle
    const eng::Transform& t = flight.transform();
    const eng::Vec3 toCentre = flight.centre - t.position();
    EXPECT_NEAR(glm::length(toCentre), 200.0f, 1e-2f);
    EXPECT_NEAR(toCentre.y, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(t.forward(), glm::normalize(toCentre)), 0.0f, 1e-3f); // nose along the circle
    EXPECT_GT(glm::dot(t.right(), toCentre), 0.0f);                           // turning right
    // A 30 degree bank puts the right wing's direction at about -sin 30 = -0.5 in height.
    EXPECT_LT(t.right().y, -0.45f);                                            // right wing down
    // An arc of 300 on a radius of 200 is 1.5 radians, about 85.9 degrees.
    EXPECT_NEAR(flight.heading, glm::degrees(300.0f / 200.0f), 0.5f);
}

TEST(OrbitCameraTest, CirclesTheTargetLookingAtIt) {
    eng::World world;
    auto& orbit = world.createObject("Camera").addComponent<OrbitCamera>();
    orbit.target = {5, 10, 5};
    orbit.distance = 40;
    orbit.height = 8;
    orbit.degreesPerSecond = 10;
    world.run(20, 0.05);
    const eng::Transform& t = orbit.transform();
    const eng::Vec3 offset = t.position() - orbit.target;
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 40.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 8.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(t.forward(), glm::normalize(-offset)), 1.0f, 1e-4f);
    // One second at 10 degrees per second; the tolerance leaves room for one 0.5 degree step.
    EXPECT_NEAR(orbit.angle, 10.0f, 0.6f);
}

} // namespace
} // namespace content

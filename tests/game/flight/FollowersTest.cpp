/*
 * Checks the pose camera followers take relative to a target that stands still at (100, 50, 0)
 * with its nose along +x. A test builds a bare World, places the target with headingEast, attaches
 * the follower, advances frames and compares position and direction. The nose-line followers must
 * be in place after one frame, while the easing ones get hundreds of frames to settle first.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flight/SmoothFollow2D1.h"
#include "game/flight/SmoothFollowBB.h"
#include "game/flight/follow_pathrig_obj.h"

using namespace eng;

namespace {
GameObject& headingEast(World& w, const char* name) {
    GameObject& t = w.createObject(name);
    t.transform().setPosition({100, 50, 0});
    t.transform().setEulerAngles({0, 90, 0}); // nose along +x
    return t;
}
void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(glm::length(a - b), 0, tol) << a.x << "," << a.y << "," << a.z;
}
} // namespace

TEST(SmoothFollowBB, SitsBehindOrAheadOnTheNoseLineAndLooksAtTheTarget) {
    World world;
    GameObject& target = headingEast(world, "CamHelper");
    auto& behind = world.createObject("cam").addComponent<game::SmoothFollowBB>();
    behind.distance = 30; // no target set: finds "CamHelper"
    auto& ahead = world.createObject("cam1").addComponent<game::SmoothFollowBB1>();
    ahead.target = &target;
    ahead.distance = 30;
    world.frame(0.02);
    expectNear(behind.transform().position(), {70, 50, 0});
    expectNear(behind.transform().forward(), {1, 0, 0});
    // Ahead means 100 + 30 along the nose and 7 below the target's height, so the view back to the
    // target tilts up a little.
    expectNear(ahead.transform().position(), {130, 43, 0});
    expectNear(ahead.transform().forward(),
               glm::normalize(target.transform().position() - ahead.transform().position()));
}

TEST(FollowPathrigObj, EasesRotationWithPitchOffsetAndPositionAbove) {
    World world;
    GameObject& target = headingEast(world, "rig");
    auto& f = world.createObject("cam").addComponent<game::follow_pathrig_obj>();
    f.player_pathrig_parent = &target;
    f.Xdeviation = 10;
    f.Yabove = 20;
    // Twenty seconds at that rate leaves about e^-10 of the height gap, far inside the tolerance
    // of 0.05.
    world.run(1200, 1.0 / 60); // height eases slowly: rate 0.5
    expectNear(f.transform().position(), {100, 70, 0}, 0.05f);
    EXPECT_NEAR(f.transform().eulerAngles().x, 10, 0.05);
    EXPECT_NEAR(f.transform().eulerAngles().y, 90, 0.05);
}

TEST(SmoothFollow2D1, GlidesInXAndZOnlyWithTheSmallZOffset) {
    World world;
    GameObject& target = headingEast(world, "marker");
    auto& f = world.createObject("map cam").addComponent<game::SmoothFollow2D1>();
    f.transform().setPosition({0, 5, 0});
    f.target = &target;
    world.run(300, 1.0 / 60);
    // The target's height of 50 must not leak in: y keeps the camera's own 5.
    expectNear(f.transform().position(), {100, 5, 0.37f}, 1e-2f);
}

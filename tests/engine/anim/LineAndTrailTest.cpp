/*
 * Checks the point lists that line and trail renderers hand over for drawing, and that a time
 * scale of 0 stops everything animated. A line holds the points it is given, whereas a trail
 * records its own from the object's movement frame by frame and drops them by age. The trail tests
 * therefore move the object first and run a frame afterwards, because the position at that frame
 * is what gets recorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

TEST(LineRenderer, PointsAndLooksReachTheRendererAndStrayIndicesAreRefused) {
    World world;
    auto& line = world.createObject("wave").addComponent<LineRenderer>();
    line.startColor = {1, 1, 0, 1};
    line.endColor = {1, 0, 0, 1};
    line.startWidth = line.endWidth = 0.2f;
    line.useWorldSpace = false;
    line.blend = BlendMode::Additive;
    line.setPositionCount(20);
    for (int k = 0; k < 20; ++k)
        line.setPosition(k, {0.5f * static_cast<float>(k), std::sin(static_cast<float>(k)), 0});

    const LineData& d = line.data();
    ASSERT_EQ(d.positions.size(), 20u);
    EXPECT_EQ(d.positions[4], Vec3(2, std::sin(4.0f), 0));
    EXPECT_EQ(d.endColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(d.useWorldSpace);
    EXPECT_EQ(d.blend, BlendMode::Additive);

    LogCapture log;
    // Valid indices are 0 to 19, so both calls fall just outside, and each logs one line.
    line.setPosition(20, {9, 9, 9});
    line.setPosition(-1, {9, 9, 9});
    EXPECT_EQ(log.lines().size(), 2u);
    // Shrinking keeps the leading points: the last one left is index 2, at x = 0.5 * 2 = 1.
    line.setPositionCount(3);
    EXPECT_EQ(line.data().positions.back(), Vec3(1, std::sin(2.0f), 0));
}

TEST(TrailRenderer, RecordsWhereItsObjectWasAndLetsPointsGoAfterItsTime) {
    World world;
    auto& missile = world.createObject("missile");
    auto& trail = missile.addComponent<TrailRenderer>();
    trail.time = 0.45f;
    trail.minVertexDistance = 1.0f;

    // Each step of 2 units exceeds the minimum distance of 1, so every frame adds a point: z 2, 4,
    // 6 and 8.
    for (int i = 1; i <= 4; ++i) {
        missile.transform().setPosition({0, 0, 2.0f * static_cast<float>(i)});
        world.frame(0.1);
    }
    EXPECT_EQ(trail.pointCount(), 4);
    // Nudges shorter than the minimum distance add no point, but the head follows the object.
    missile.transform().setPosition({0, 0, 8.5f});
    world.frame(0.1);
    EXPECT_EQ(trail.pointCount(), 4);
    const LineData& d = trail.data();
    // Four recorded points plus the head, which is in the drawn list but not in pointCount.
    ASSERT_EQ(d.positions.size(), 5u);
    EXPECT_EQ(d.positions.front(), Vec3(0, 0, 8.5f)); // head first: start width and colour
    EXPECT_EQ(d.positions.back(), Vec3(0, 0, 2));
    EXPECT_TRUE(d.useWorldSpace);

    // Standing still, the oldest points run out one by one.
    world.frame(0.1);
    // The point at z 2 was recorded at 0.1 s and is now 0.5 s old, past the 0.45 s limit. The next
    // one is 0.4 s old and stays.
    EXPECT_EQ(trail.pointCount(), 3);
    trail.emitting = false;
    world.run(6, 0.1);
    EXPECT_EQ(trail.pointCount(), 0);
    // The head goes too once no recorded points are left.
    EXPECT_TRUE(trail.data().positions.empty());
}

// The pause switch: with the time scale at 0 nothing animated moves or ages.
TEST(AnimFreeze, TimeScaleZeroFreezesAnimatorClipsParticlesAndTrails) {
    World world;
    world.beginBuild(); // fields first, like a scene builder
    auto& jet = world.createObject("jet");
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Multiroling", AnimatorParameterType::Bool, 0}};
    c->states = {{"Idle", {}, 1}, {"Roll", motion::barrelRoll({0, 0, 1}, -360, 1), 1}};
    c->transitions = {{"Idle", "Roll", {AnimatorCondition::isTrue("Multiroling")}}};
    auto& animator = jet.addComponent<Animator>();
    animator.controller = c;
    animator.setBool("Multiroling", true);

    auto& tyre = world.createObject("tyre", &jet.transform());
    auto& clip = tyre.addComponent<Animation>();
    clip.addClip({"FrontWheel",
                  Motion::fromTracks({motion::rotation("", {{0, {0, 0, 0}}, {1, {90, 0, 0}}})})});
    auto& smoke = world.createObject("smoke").addComponent<ParticleSystem>();
    smoke.startLifetime = 0.5f;
    auto& trail = world.createObject("tracer").addComponent<TrailRenderer>();
    trail.time = 0.35f;
    world.endBuild();

    // Everything has to be in motion before the freeze, or unchanged values would prove nothing.
    world.run(3, 0.1);
    trail.transform().setPosition({0, 0, 5});
    world.frame(0.1);
    world.time().timeScale = 0;
    const Quat roll = jet.transform().localRotation();
    const Quat gear = tyre.transform().localRotation();
    const int particles = smoke.particleCount();
    const int points = trail.pointCount();
    ASSERT_GT(particles, 0);
    // One point from the start and one at z 5. The first is about 0.3 s old, just short of the
    // 0.35 s limit, so any ageing during the freeze would remove it.
    ASSERT_EQ(points, 2);

    // Two seconds of frames outlast the one-second roll and clip, the 0.5 s particles and the 0.35
    // s trail.
    world.run(20, 0.1);
    EXPECT_EQ(jet.transform().localRotation(), roll);
    EXPECT_EQ(tyre.transform().localRotation(), gear);
    EXPECT_EQ(smoke.particleCount(), particles);
    EXPECT_EQ(trail.pointCount(), points);

    world.time().timeScale = 1;
    world.run(5, 0.1);
    EXPECT_NE(jet.transform().localRotation(), roll);
    EXPECT_NE(tyre.transform().localRotation(), gear);
    // The points resume ageing from where they stopped, and 0.5 s is enough to drop the oldest.
    EXPECT_LT(trail.pointCount(), points);
}

/*
 * Checks the curve laid through a list of waypoints, then the component that carries an object
 * along it. The path tests query WaypointPath directly by distance, both open and closed. The
 * mover tests build a World, attach a mover through one shared helper and step fixed 0.02 s
 * frames, watching position and waypoint index. Between them they cover stopping at the end,
 * looping, a stopped clock and lists too short to form a path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/WaypointMover.h"

using namespace eng;

namespace {

// Bends in plan and also climbs by 50. The straight stretches are about 100, 141, 112 and 141
// long, 495 in all; closing the loop adds about 320.
const std::vector<Vec3> Bend{{0, 0, 0}, {0, 0, 100}, {100, 0, 200}, {200, 50, 200}, {300, 50, 100}};

// The world owns the object and its component, so the returned reference is good only while that
// world lives.
WaypointMover& moverOn(World& world, std::vector<Vec3> points, WaypointMover::AtEnd atEnd,
                       float speed) {
    auto& m = world.createObject("Mover").addComponent<WaypointMover>();
    m.atEnd = atEnd;
    m.speed = speed;
    m.setWaypoints(std::move(points));
    return m;
}

} // namespace

TEST(WaypointPath, PassesThroughEveryPointAndMeasuresItsLength) {
    for (bool closed : {false, true}) {
        const WaypointPath path(Bend, closed);
        for (std::size_t i = 0; i < Bend.size(); ++i) {
            const Vec3 at = path.pointAt(path.distanceOf(i));
            EXPECT_NEAR(glm::length(at - Bend[i]), 0.0f, 0.01f) << "point " << i << " closed " << closed;
            // Just past a waypoint its own index is reported. On the open path the last query lies
            // beyond the end and must still give 4.
            EXPECT_EQ(path.waypointAt(path.distanceOf(i) + 0.1f), i);
        }
        // A curve through the points is never shorter than the straight stretches between them.
        float chords = 0;
        for (std::size_t i = 0; i + 1 < Bend.size(); ++i) chords += glm::length(Bend[i + 1] - Bend[i]);
        if (closed) chords += glm::length(Bend.front() - Bend.back());
        EXPECT_GE(path.length(), chords - 0.01f);
        // The upper bound catches a curve that swings wide of its points: the open path must stay
        // under about 594.
        EXPECT_LT(path.length(), chords * 1.2f);
    }
}

TEST(WaypointPath, IsSmoothThroughTheBends) {
    const WaypointPath path(Bend, false);
    // Direction changes little from one metre to the next, even at the waypoints.
    for (float d = 1; d < path.length() - 1; d += 1.0f) {
        // The loop ends a metre before the path does, so d + 1 never runs off the end.
        const float turn = math::angle(path.directionAt(d), path.directionAt(d + 1));
        EXPECT_LT(turn, 5.0f) << "at " << d;
    }
}

TEST(WaypointMover, KeepsItsSpeedAndCountsWaypointsThenStopsAtTheLast) {
    World world;
    auto& m = moverOn(world, Bend, WaypointMover::AtEnd::Stop, 50);
    world.frame(0.02);
    EXPECT_EQ(m.currentWaypoint(), 0);
    std::vector<int> seen{0};
    Vec3 last = m.transform().position();
    // The cap is 1000 steps of one unit, well over the length of this path, so a mover that never
    // finishes fails the test instead of hanging it.
    for (int i = 0; i < 1000 && !m.finished(); ++i) {
        world.frame(0.02);
        const Vec3 now = m.transform().position();
        if (!m.finished()) {
            // 50 units a second over 0.02 s is one unit a frame. The step that reaches the end may
            // be shorter, so it is left out.
            EXPECT_NEAR(glm::length(now - last), 1.0f, 0.05f);
        }
        last = now;
        // Only changes are recorded, so a skipped or revisited waypoint shows up in the sequence.
        if (m.currentWaypoint() != seen.back()) seen.push_back(m.currentWaypoint());
    }
    EXPECT_TRUE(m.finished());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(glm::length(m.transform().position() - Bend.back()), 0.0f, 0.01f);
    world.run(20, 0.02);
    EXPECT_EQ(m.currentWaypoint(), 4);
    // Its nose points along the last stretch.
    EXPECT_GT(glm::dot(m.transform().forward(), glm::normalize(Bend[4] - Bend[3])), 0.95f);
}

TEST(WaypointMover, LoopingCarriesOnFromTheFirstPointAndFreezesWithTheGame) {
    World world;
    auto& m = moverOn(world, Bend, WaypointMover::AtEnd::Loop, 200);
    const float lap = m.path().length();
    std::vector<int> seen{0};
    // Each frame covers 200 * 0.02 = 4 units, and 1.3 laps take the mover past waypoint 1 a second
    // time but not as far as 2.
    const int frames = static_cast<int>(std::ceil(lap * 1.3f / (200 * 0.02f)));
    for (int i = 0; i < frames; ++i) {
        world.frame(0.02);
        if (m.currentWaypoint() != seen.back()) seen.push_back(m.currentWaypoint());
    }
    EXPECT_FALSE(m.finished());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    const Vec3 at = m.transform().position();
    // Frames still run with the time scale at zero, but the position must stay exactly equal.
    world.time().timeScale = 0;
    world.run(10, 0.02);
    EXPECT_EQ(m.transform().position(), at);
}

TEST(WaypointMover, FewerThanTwoPointsStayPut) {
    World world;
    // With no points the index is still 0; a single point places the object there, even when
    // looping.
    auto& none = moverOn(world, {}, WaypointMover::AtEnd::Stop, 50);
    auto& one = moverOn(world, {{5, 6, 7}}, WaypointMover::AtEnd::Loop, 50);
    world.run(5, 0.02);
    EXPECT_EQ(none.currentWaypoint(), 0);
    EXPECT_EQ(one.transform().position(), Vec3(5, 6, 7));
    EXPECT_EQ(one.currentWaypoint(), 0);
}

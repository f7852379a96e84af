/*
 * Plays out a jet's reaction to missiles in a small world stepped at 60 frames a second. The
 * fixture builds a jet with a particle burst as its child; a test places tagged objects ahead of
 * the jet, runs the clock and reads back the tags and the emit flag. The reaction unfolds in
 * simulated time, so run lengths are chosen to stop shortly before or after a deadline.
 */
#include "game/combat/FlaresActivation.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"

namespace game {
namespace {

using eng::Vec3;

struct FlareFixture {
    // Has to stay the first member, because the initialisers below it create their objects in this
    // world.
    eng::World world;
    eng::GameObject& jet = world.createObject("jet");
    eng::ParticleSystem& burst = world.createObject("burst", &jet.transform())
                                     .addComponent<eng::ParticleSystem>();
    FlaresActivation& flares = jet.addComponent<FlaresActivation>();

    explicit FlareFixture(std::uint64_t seed = 1) : world({}, [seed] {
        eng::WorldOptions o;
        o.seed = seed;
        return o;
    }()) {
        burst.looping = false;
        burst.stop(eng::ParticleStopBehavior::StopEmittingAndClear); // it played as it was added
        flares.Flares = &burst;
    }
    eng::GameObject& missile(float distance) {
        eng::GameObject& m = world.createObject("missile");
        m.setTag("missile");
        m.transform().setPosition({0, 0, distance});
        return m;
    }
    // Adding 0.5 before the cast rounds to whole frames: 0.05 s gives 3 frames and 1.85 s gives
    // 111.
    void run(double seconds) { world.run(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
};

TEST(FlaresActivation, RetagsTheMissileAfterTwoSecondsAndRearmsAfterThree) {
    FlareFixture f;
    eng::GameObject& m = f.missile(75); // exactly at reach
    f.run(0.05);
    EXPECT_TRUE(f.flares.emit);
    // That makes 3 + 111 = 114 frames, or 1.9 s. The next 9 reach 2.05 s, so the two looks at the
    // tag bracket the two-second mark.
    f.run(1.85);
    EXPECT_EQ(m.tag(), "missile");
    f.run(0.15);
    EXPECT_EQ(m.tag(), "Bullet");
    EXPECT_TRUE(f.flares.emit);
    f.run(1.0);
    EXPECT_FALSE(f.flares.emit); // rearmed at 3 s; no missile left to react to
}

TEST(FlaresActivation, OnlyOneMissileAtATimeAndNothingBeyondReach) {
    FlareFixture f;
    eng::GameObject& first = f.missile(40);
    eng::GameObject& second = f.missile(60);
    eng::GameObject& far = f.missile(75.5f);
    f.run(2.1);
    EXPECT_EQ(first.tag(), "Bullet");
    EXPECT_EQ(second.tag(), "missile");
    // Rearmed at 3 s, the second one is handled then and retagged two seconds later.
    f.run(0.95);
    EXPECT_EQ(second.tag(), "missile");
    f.run(2.1);
    EXPECT_EQ(second.tag(), "Bullet");
    EXPECT_EQ(far.tag(), "missile");
}

TEST(FlaresActivation, AMissileGoneDuringTheWaitIsLeftAlone) {
    FlareFixture f;
    eng::GameObject& m = f.missile(10);
    f.run(0.5);
    f.world.destroy(m);
    f.run(2.0); // the routine finds no missile; nothing breaks
    EXPECT_TRUE(f.world.findGameObjectsWithTag("Bullet").empty());
}

TEST(FlaresActivation, AboutHalfOfTheReactionsShowABurst) {
    int bursts = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        FlareFixture f(seed);
        f.missile(20);
        f.run(0.05);
        // Without this check, a missile that was not noticed would count as a reaction without a
        // burst.
        ASSERT_TRUE(f.flares.emit);
        if (f.burst.isPlaying()) ++bursts;
    }
    EXPECT_GT(bursts, 10);
    EXPECT_LT(bursts, 30);
}

} // namespace
} // namespace game

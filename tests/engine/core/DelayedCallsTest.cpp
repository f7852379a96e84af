/*
 * Schedules member functions by name on a small behaviour and steps the World to see when they
 * run. Beeper notes the game time of each call, which lets the tests check both how many came and
 * when. The name given at scheduling is the key for isInvoking() and cancelInvoke(); without a
 * name both apply to the behaviour's calls as a whole.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {
struct Beeper : Behaviour {
    std::vector<double> beeps;
    std::vector<double> pings;
    void beep() { beeps.push_back(time().time); }
    void ping() { pings.push_back(time().time); }
    // Registers the call under the function's own name, which is why isInvoking("beep") finds it.
    void scheduleBeep(float delay) { ZR_INVOKE(beep, delay); }
};
} // namespace

TEST(DelayedCalls, OnceAndRepeatingRunInGameTime) {
    World world;
    auto& b = world.createObject("b").addComponent<Beeper>();
    b.scheduleBeep(0.5f);
    b.invokeRepeating(&Beeper::ping, "ping", 0.1f, 0.25f);
    EXPECT_TRUE(b.isInvoking("beep"));
    world.run(50, 0.02); // 1 s
    ASSERT_EQ(b.beeps.size(), 1u);
    // A call runs in a frame and not between two, so it may be one step of 0.02 s off.
    EXPECT_NEAR(b.beeps[0], 0.5, 0.021);
    // The next ping would be due at 1.1 s, after the run has ended.
    ASSERT_EQ(b.pings.size(), 4u); // 0.1, 0.35, 0.6, 0.85
    EXPECT_FALSE(b.isInvoking("beep"));
    EXPECT_TRUE(b.isInvoking("ping"));
}

TEST(DelayedCalls, TimeScaleZeroFreezesThem) {
    World world;
    auto& b = world.createObject("b").addComponent<Beeper>();
    b.invoke(&Beeper::beep, "beep", 0.1f);
    world.time().timeScale = 0;
    // Two seconds of real time pass without game time. The six frames after the thaw give 0.12 s,
    // enough for the delay of 0.1.
    world.run(100, 0.02);
    EXPECT_TRUE(b.beeps.empty());
    world.time().timeScale = 1;
    world.run(6, 0.02);
    EXPECT_EQ(b.beeps.size(), 1u);
}

TEST(DelayedCalls, RunWhileDisabledAndDieWithTheirBehaviour) {
    World world;
    GameObject& o = world.createObject("o");
    auto& b = o.addComponent<Beeper>();
    b.invokeRepeating(&Beeper::ping, "ping", 0.0f, 0.1f);
    b.setEnabled(false);
    world.run(10, 0.02);
    EXPECT_FALSE(b.pings.empty());
    world.destroy(o);
    // Destruction is carried out in this frame; the longer run after it would reach several due
    // times of the repeating call.
    world.frame(0.02);
    // A later call for a dead owner is dropped, not run on freed memory.
    world.run(20, 0.02);
    EXPECT_EQ(world.delayedCalls().size(), 0u);
}

TEST(DelayedCalls, CancelByNameLeavesTheOthers) {
    World world;
    auto& b = world.createObject("b").addComponent<Beeper>();
    b.invoke(&Beeper::beep, "beep", 0.1f);
    b.invoke(&Beeper::ping, "ping", 0.1f);
    b.cancelInvoke("beep");
    world.run(10, 0.02);
    EXPECT_TRUE(b.beeps.empty());
    EXPECT_EQ(b.pings.size(), 1u);
    b.invokeRepeating(&Beeper::ping, "ping", 0.1f, 0.1f);
    b.cancelInvoke();
    EXPECT_FALSE(b.isInvoking());
}

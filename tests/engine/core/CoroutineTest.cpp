/*
 * Starts coroutines on a scripted behaviour and steps the World to see when they go on. Each
 * routine writes a word to steps as it passes a point, so the list shows how far it got and in
 * which order. The tests cover waits in frames, game time and real time, nested routines, and the
 * ways a routine ends early. A routine runs inside startCoroutine up to its first wait, and later
 * parts run during world frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {
struct Script : Behaviour {
    std::vector<std::string> steps;
    Coroutine waits() {
        steps.push_back("begin");
        co_await nextFrame();
        steps.push_back("frame");
        co_await waitSeconds(1);
        steps.push_back("game");
        co_await waitRealtime(3);
        steps.push_back("real");
    }
    Coroutine inner() {
        steps.push_back("inner-begin");
        co_await waitSeconds(0.1);
        steps.push_back("inner-end");
    }
    Coroutine outer() {
        // The outer routine stays suspended until inner() has run to its end, so "outer-end" comes
        // after "inner-end".
        co_await inner();
        steps.push_back("outer-end");
    }
    Coroutine forever() {
        for (;;) {
            co_await nextFrame();
            steps.push_back("tick");
        }
    }
};
} // namespace

TEST(Coroutines, RunToFirstWaitAtOnceThenResumeOnEachWait) {
    World world;
    auto& s = world.createObject("s").addComponent<Script>();
    s.startCoroutine(s.waits(), "waits");
    EXPECT_EQ(s.steps, std::vector<std::string>{"begin"});
    world.frame(0.1);
    EXPECT_EQ(s.steps.back(), "frame");
    // The one-second wait began in the frame at 0.1 s. Nine frames bring 0.9 s, which is too
    // little, and two more bring 1.1 s, clear of rounding at the border.
    world.run(9, 0.1);
    EXPECT_EQ(s.steps.back(), "frame");
    world.run(2, 0.1);
    EXPECT_EQ(s.steps.back(), "game");
    // Real-time waits run on while the game is frozen.
    world.time().timeScale = 0;
    // 3.1 s of real time, just over the wait of 3.
    world.run(31, 0.1);
    EXPECT_EQ(s.steps.back(), "real");
    // Finished routines are removed from the scheduler.
    EXPECT_EQ(world.coroutines().size(), 0u);
}

TEST(Coroutines, GameTimeWaitsStandStillWhileFrozen) {
    World world;
    auto& s = world.createObject("s").addComponent<Script>();
    s.startCoroutine(s.inner(), "inner");
    world.time().timeScale = 0;
    world.run(50, 0.1);
    EXPECT_EQ(s.steps.back(), "inner-begin");
}

TEST(Coroutines, AwaitingAnInnerRoutineResumesTheOuterWhenItEnds) {
    World world;
    auto& s = world.createObject("s").addComponent<Script>();
    s.startCoroutine(s.outer(), "outer");
    world.run(10, 0.05);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"inner-begin", "inner-end", "outer-end"}));
}

TEST(Coroutines, StopWhenTheObjectIsDeactivatedOrDestroyed) {
    World world;
    GameObject& o = world.createObject("o");
    auto& s = o.addComponent<Script>();
    s.startCoroutine(s.forever(), "forever");
    world.run(3, 0.02);
    EXPECT_EQ(s.steps.size(), 3u);
    // Deactivating ends the routine for good; switching the object on again does not revive it, so
    // the count stays at 3.
    o.setActive(false);
    o.setActive(true);
    world.run(3, 0.02);
    EXPECT_EQ(s.steps.size(), 3u);

    // Disabling the behaviour alone keeps its routines going.
    s.startCoroutine(s.forever(), "forever");
    s.setEnabled(false);
    world.run(2, 0.02);
    // Three ticks from the first routine and two from the second.
    EXPECT_EQ(s.steps.size(), 5u);
    world.destroy(o);
    world.run(2, 0.02);
    EXPECT_EQ(world.coroutines().size(), 0u);
}

TEST(Coroutines, StopOneById) {
    World world;
    auto& s = world.createObject("s").addComponent<Script>();
    CoroutineId id = s.startCoroutine(s.forever(), "forever");
    EXPECT_TRUE(world.coroutines().running(id));
    // Stopped before a frame has run, so the routine never gets past its first wait and leaves no
    // tick.
    s.stopCoroutine(id);
    world.run(2, 0.02);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_FALSE(world.coroutines().running(id));
}

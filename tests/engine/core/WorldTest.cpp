#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "Recorder.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
// The builders keep the pointers, so both counters must outlive the World that takes the registry.
// Order of registration gives the index: A is 0, B is 1.
SceneRegistry twoScenes(int* builtA, int* builtB) {
    SceneRegistry r;
    r.add("A", [builtA](World& w) {
        ++*builtA;
        w.createObject("fromA").setTag("a");
    });
    r.add("B", [builtB](World& w) {
        ++*builtB;
        w.createObject("fromB").setTag("b");
    });
    return r;
}
} // namespace

TEST(Time, FrameStepIsClampedScaledAndSummedIntoGameTime) {
    World world;
    world.frame(1.0); // clamped to 1/3 s
    EXPECT_NEAR(world.time().deltaTime, 1.0 / 3, 1e-6);
    world.time().timeScale = 0.5f;
    world.frame(0.1);
    EXPECT_NEAR(world.time().deltaTime, 0.05, 1e-6);
    EXPECT_NEAR(world.time().time, 1.0 / 3 + 0.05, 1e-6);
    // Real time takes the raw frame lengths, 1.0 + 0.1, with neither clamp nor scale.
    EXPECT_NEAR(world.time().realtimeSinceStartup, 1.1, 1e-9);
    EXPECT_EQ(world.time().frameCount, 2);
}

TEST(Time, FixedStepsRunZeroOrMoreTimesAFrameAndStopWhenFrozen) {
    World world;
    struct Counter : Behaviour {
        int n = 0;
        float dt = 0;
        void fixedUpdate() override {
            ++n;
            // Inside fixedUpdate, deltaTime reads the fixed step of 0.02, not the length of the
            // frame.
            dt = time().deltaTime;
        }
    };
    auto& c = world.createObject("c").addComponent<Counter>();
    world.frame(0.01); // start frame: 0.01 banked, no step yet
    EXPECT_EQ(c.n, 0);
    world.frame(0.01); // 0.02 banked: one step
    EXPECT_EQ(c.n, 1);
    EXPECT_FLOAT_EQ(c.dt, 0.02f);
    // 0.1 s holds five steps of 0.02, so the count goes from 1 to 6.
    world.frame(0.1); // five steps
    EXPECT_EQ(c.n, 6);
    world.time().timeScale = 0;
    // At scale 0 no time is banked; at scale 1 this second would have added some 50 steps.
    world.run(10, 0.1);
    EXPECT_EQ(c.n, 6);
}

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    int a = 0, b = 0;
    World world(twoScenes(&a, &b));
    world.loadSceneNow(*world.scenes().find("A"));
    // Made after the load and outside the builder, it still needs the mark below to outlive the
    // change to B.
    GameObject& keeper = world.createObject("ads");
    world.dontDestroyOnLoad(keeper);
    Handle<GameObject> fromA(world.find("fromA"));

    EXPECT_TRUE(world.loadScene("B"));
    // The request alone changes nothing: A stays active and its objects stay alive until the frame
    // ends.
    EXPECT_EQ(world.activeSceneName(), "A");
    EXPECT_TRUE(fromA);
    world.frame(0.02);
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_EQ(world.activeSceneIndex(), 1);
    EXPECT_FALSE(fromA);
    EXPECT_NE(world.find("ads"), nullptr);
    EXPECT_NE(world.findWithTag("b"), nullptr);
    EXPECT_EQ(b, 1);
}

TEST(Scenes, UnknownSceneIsRefusedWithAnErrorLine) {
    int a = 0, b = 0;
    World world(twoScenes(&a, &b));
    LogCapture log;
    EXPECT_FALSE(world.loadScene("Nope"));
    EXPECT_FALSE(world.loadScene(7));
    EXPECT_EQ(world.loadSceneAsync("Nope"), nullptr);
    // One line for each refusal: by name, by index and in the background.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 3u);
    // A refused request must leave nothing pending for this frame to carry out.
    world.frame(0.02);
    EXPECT_EQ(world.activeScene(), nullptr);
}

TEST(Scenes, BackgroundLoadReportsProgressThenActivates) {
    int a = 0, b = 0;
    World world(twoScenes(&a, &b));
    world.loadSceneNow(*world.scenes().byIndex(0));
    auto load = world.loadSceneAsync(1);
    ASSERT_NE(load, nullptr);
    // With activation held back, progress climbs to 0.9 and waits there; the last tenth stands for
    // the activation itself.
    load->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        world.frame(0.02);
        seen.push_back(load->progress);
    }
    for (float p : seen) EXPECT_LE(p, 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_LT(seen.front(), seen.back());
    EXPECT_EQ(world.activeSceneName(), "A");
    load->allowSceneActivation = true;
    // A single frame is enough here, because loading had already reached its waiting point.
    world.frame(0.02);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(world.activeSceneName(), "B");
}

TEST(Scenes, UnloadSendsDisableAndDestroy) {
    Journal j;
    SceneRegistry r;
    r.add("A", [&j](World& w) { addRecorder(w.createObject("x"), j, "x", false); });
    r.add("B", [](World&) {});
    World world(std::move(r));
    world.loadSceneNow(*world.scenes().find("A"));
    // This frame lets start run before the scene goes, so the journal shows a complete life.
    world.frame(0.02);
    world.loadScene("B");
    world.frame(0.02);
    EXPECT_THAT(j.entries, testing::ElementsAre("x.awake", "x.onEnable", "x.start", "x.onDisable",
                                                "x.onDestroy"));
}

TEST(MainThreadQueue, ClosuresFromOtherThreadsRunOnTheNextFrame) {
    World world;
    int ran = 0;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) world.mainThread().post([&ran] { ++ran; });
    });
    // After the join all 100 closures are queued, so a count of 0 proves that posting doesn't run
    // them. A plain int will do for ran, as only the thread that calls frame changes it.
    t.join();
    EXPECT_EQ(ran, 0);
    world.frame(0.02);
    EXPECT_EQ(ran, 100);
}

namespace {
struct Hud {
    static inline ClassStatic<bool> MComp{false};
    static inline ClassStatic<int> counter{3};
};
} // namespace

TEST(ClassStatics, AFreshWorldPutsThemBack) {
    {
        // The first World is gone before the second is built, so only the statics themselves could
        // carry the changed values over.
        World w;
        Hud::MComp = true;
        Hud::counter = 9;
    }
    World fresh;
    EXPECT_FALSE(Hud::MComp);
    EXPECT_EQ(Hud::counter, 3);
}

TEST(Random, SeededRunsRepeatAndBoundsAreAsStated) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextU32(), b.nextU32());
    Random r(7);
    bool sawTop = false;
    // Both ranges get the same arguments, but only the inclusive one may return 7. With eight
    // possible results, 2000 draws are ample to meet it.
    for (int i = 0; i < 2000; ++i) {
        int incl = r.rangeInclusive(0, 7);
        int excl = r.rangeExclusive(0, 7);
        EXPECT_GE(incl, 0);
        EXPECT_LE(incl, 7);
        EXPECT_LT(excl, 7);
        sawTop |= incl == 7;
        float f = r.value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawTop);
}

TEST(Log, CaptureSeesEachLineWithItsLevel) {
    LogCapture log;
    log::debug("banner delegate is null");
    log::warning("careful");
    log::error("broken");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"banner delegate is null", "careful",
                                                     "broken"}));
    EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{"careful"});
}

TEST(Handles, ReadEmptyAfterDestroyEvenWhenTheSlotIsReused) {
    World world;
    GameObject& a = world.createObject("a");
    Handle<GameObject> h(a);
    world.destroy(a);
    world.frame(0.02);
    GameObject& b = world.createObject("b"); // likely reuses a's slot
    // The new object may sit at the old address, so comparing addresses alone would wrongly bring
    // the handle back to life.
    EXPECT_FALSE(h);
    EXPECT_EQ(Handle<GameObject>(b).get(), &b);
}

// Deleted objects leave holes in the World's list that close up later: through many frames of
// deletions, a few at a time and then most at once, and new objects in between, the list
// holds exactly the living objects in creation order.
TEST(Objects, TheListKeepsTheLivingInCreationOrderThroughDeletions) {
    World world;
    std::vector<GameObject*> expected;
    auto add = [&](int n) {
        for (int i = 0; i < n; ++i) expected.push_back(&world.createObject("o"));
    };
    auto drop = [&](auto&& which) {
        std::vector<GameObject*> kept;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (which(i)) world.destroy(*expected[i]);
            else kept.push_back(expected[i]);
        expected = kept;
        world.frame(0.02);
    };
    add(100);
    for (int f = 0; f < 12; ++f) {
        drop([&](std::size_t i) { return i == static_cast<std::size_t>(f) * 3 % 17; });
        add(2);
        ASSERT_EQ(world.allObjects(), expected) << "frame " << f;
        ASSERT_EQ(world.objectCount(), expected.size());
    }
    drop([](std::size_t i) { return i % 4 != 0; });
    EXPECT_EQ(world.allObjects(), expected);
    add(5);
    drop([](std::size_t i) { return i == 0; });
    EXPECT_EQ(world.allObjects(), expected);
    EXPECT_EQ(world.objectCount(), expected.size());
}

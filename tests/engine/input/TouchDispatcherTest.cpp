/*
 * Checks how touch state turns into callbacks, subscribed per phase and called with a finger id
 * and position. The tests queue touches or mouse input, run a frame, and compare what the handlers
 * recorded. They cover the mouse standing in for a finger, the order of events within a frame, and
 * subscriptions that change or lose their owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "InputFixture.h"

using namespace eng;

namespace {
// Subscribes to all five events and writes "Phase finger x,y" lines.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<TouchDispatcher::Token> tokens;

    // The handlers keep a pointer to this log and are not unsubscribed here, so the log must stay
    // in place while frames run. The name is copied into `label` because C++17 does not let a
    // lambda capture a structured binding directly.
    void listen(TouchDispatcher& d) {
        const std::pair<TouchPhase, const char*> phases[] = {{TouchPhase::Began, "began"},
                                                             {TouchPhase::Moved, "moved"},
                                                             {TouchPhase::Stationary, "stationary"},
                                                             {TouchPhase::Ended, "ended"},
                                                             {TouchPhase::Canceled, "cancelled"}};
        for (const auto& [phase, name] : phases)
            tokens.push_back(d.subscribe(phase, [this, label = name](int id, Vec2 p) {
                lines.push_back(std::string(label) + " " + std::to_string(id) + " " +
                                std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
            }));
    }
    // Empties the log as it returns it, so the next call holds just the events since this one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};
} // namespace

TEST_F(InputTest, DispatcherReportsTheLeftMouseAsFingerZeroWhenAsked) {
    TouchDispatcher* d = TouchDispatcher::of(world);
    ASSERT_EQ(d, &input.touchDispatcher());
    EventLog log;
    log.listen(*d);

    input.setMousePosition({10, 20});
    input.setMouseButton(0, true);
    frame();
    EXPECT_TRUE(log.take().empty()) << "mouse is only a touch when switched on";
    // Releases the button while the mouse is still not a touch, so that frame 0 below starts with
    // a fresh press.
    input.setMouseButton(0, false);
    frame();

    d->mouseAsTouch = true;
    // One entry per frame: press, move, nothing new, release, nothing left.
    const std::vector<std::vector<std::string>> expected = {
        {"began 0 10,20"}, {"moved 0 15,25"}, {"stationary 0 15,25"}, {"ended 0 15,25"}, {}};
    for (std::size_t f = 0; f < expected.size(); ++f) {
        if (f == 0) input.setMouseButton(0, true);
        if (f == 1) input.setMousePosition({15, 25});
        if (f == 3) input.setMouseButton(0, false);
        frame();
        EXPECT_EQ(log.take(), expected[f]) << "frame " << f;
    }
}

TEST_F(InputTest, DispatcherSeesEveryMouseClickHoweverShort) {
    EventLog log;
    input.touchDispatcher().mouseAsTouch = true;
    log.listen(input.touchDispatcher());
    input.setMousePosition({30, 40});
    // Two clicks, each pressed and released inside one frame, in two frames running.
    const std::vector<std::vector<std::string>> expected = {
        {"began 0 30,40"}, {"ended 0 30,40", "began 0 30,40"}, {"ended 0 30,40"}, {}};
    for (std::size_t f = 0; f < expected.size(); ++f) {
        // A touch cannot begin and end in the same frame, so the end waits for the next one. Frame
        // 1 therefore ends the first click before it begins the second, and frame 2 ends the
        // second.
        if (f < 2) {
            input.setMouseButton(0, true);
            input.setMouseButton(0, false);
        }
        frame();
        EXPECT_EQ(log.take(), expected[f]) << "frame " << f;
    }
}

TEST_F(InputTest, DispatcherRaisesTouchesInFingerOrderAfterTheStateUpdate) {
    EventLog log;
    log.listen(input.touchDispatcher());
    input.beginTouch(2, {1, 1});
    input.beginTouch(5, {9, 9});
    frame();
    // Finger 5 is changed before finger 2, yet the cancel of finger 2 is expected first. The log
    // is read once, after both frames, so it also shows that order across them.
    input.moveTouch(5, {8, 8});
    input.cancelTouch(2);
    frame();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"began 2 1,1", "began 5 9,9", "cancelled 2 1,1",
                                                    "moved 5 8,8"}));
}

TEST_F(InputTest, HandlersMayUnsubscribeDuringDispatch) {
    TouchDispatcher& d = input.touchDispatcher();
    std::vector<std::string> calls;
    // Both handlers' tokens are captured by reference, because `second` gets its value after the
    // first handler is subscribed.
    TouchDispatcher::Token first = 0, second = 0;
    first = d.subscribe(TouchPhase::Began, [&](int, Vec2) {
        calls.push_back("first");
        d.unsubscribe(first);
        // Must take effect within the event being delivered: "second" is next in line for finger 0
        // and is expected never to run.
        d.unsubscribe(second);
        d.subscribe(TouchPhase::Began, [&](int, Vec2) { calls.push_back("late"); });
    });
    second = d.subscribe(TouchPhase::Began, [&](int, Vec2) { calls.push_back("second"); });

    input.beginTouch(0, {0, 0});
    input.beginTouch(1, {0, 0});
    frame();
    // The second finger's event already reaches the handler added during the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    // "first" ran once, so "late" was added once and is the one left.
    EXPECT_EQ(d.subscriberCount(TouchPhase::Began), 1u);
}

TEST_F(InputTest, HandlerOfADestroyedBehaviourIsDropped) {
    TouchDispatcher& d = input.touchDispatcher();
    GameObject& obj = world.createObject("gesture");
    Behaviour& owner = obj.addComponent<Behaviour>();
    int calls = 0;
    // Ties the subscription to the behaviour, so it ends with its owner and no token has to be
    // kept.
    d.subscribe(TouchPhase::Began, owner, [&](int, Vec2) { ++calls; });
    input.beginTouch(0, {0, 0});
    frame();
    EXPECT_EQ(calls, 1);

    world.destroy(obj);
    frame(); // destroyed at the end of this frame
    // A held finger would not raise Began again, so a new one has to go down to show that the
    // handler is gone.
    input.endTouch(0);
    input.beginTouch(1, {0, 0});
    frame();
    EXPECT_EQ(calls, 1);
    // The entry itself must be removed, not merely skipped.
    EXPECT_EQ(d.subscriberCount(TouchPhase::Began), 0u);
}

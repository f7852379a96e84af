// The swipe detector and the small control helpers.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Key.h"
#include "game/combat/MultiRole.h"

namespace game {
namespace {

using eng::Vec2;

// The dispatcher's events are raised straight at the detector; "Fire1" is held or not.
struct Swipes : ::testing::Test {
    eng::World world;
    // Members are built from top to bottom, so Input is in place before the detector is created
    // and the log capture starts last.
    eng::Input& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    MultiRole& swipe = world.createObject("hud").addComponent<MultiRole>();
    eng::LogCapture log;

    Swipes() { world.frame(1.0 / 60); }
    void fire(bool held) {
        input.setButton("Fire1", held);
        // The frame lets the new button state take effect before any touch event is raised.
        // Calling drag() without fire(true) first would test nothing but ignored moves.
        world.frame(1.0 / 60);
    }
    void raise(eng::TouchPhase phase, float x) { input.touchDispatcher().raise(phase, 0, {x, 300}); }
    void drag(std::initializer_list<float> xs) {
        for (float x : xs) raise(eng::TouchPhase::Moved, x);
    }
};

TEST_F(Swipes, ReportsASwipeOnlyOnceItHasRunMoreThanThirtyPixels) {
    fire(true);
    drag({100});                         // the first move of all jumps from (0, 0)
    raise(eng::TouchPhase::Began, 100); // a new touch starts the sum afresh
    drag({120, 140});
    EXPECT_EQ(log.count("right"), 0); // the sum before the last move was 20
    // The limit is compared with the sum before each move: 160 arrives at a sum of 40 and 180 at
    // 60, so both log. The sum is then 80, and the move back to 170 makes it 70.
    drag({160, 180});
    EXPECT_EQ(log.count("right"), 2);
    drag({170});
    EXPECT_EQ(log.count("left"), 0); // moving left with a rightward sum
    EXPECT_EQ(swipe.Mag.x, 70);
}

TEST_F(Swipes, APauseStartsTheSumAfreshAndMovesWithoutFire1AreIgnored) {
    fire(true);
    drag({500});
    raise(eng::TouchPhase::Began, 500);
    // The sums before these four moves are 0, -20, -40 and -60, so just the last two pass thirty
    // pixels.
    drag({480, 460, 440, 420});
    EXPECT_EQ(swipe.Mag.x, -80);
    EXPECT_EQ(log.count("left"), 2);
    raise(eng::TouchPhase::Stationary, 420);
    EXPECT_EQ(swipe.Mag.x, 0);
    drag({400});
    EXPECT_EQ(log.count("left"), 2); // the first move after the pause never logs
    fire(false);
    drag({300, 200});
    // Both fields keep what the move from 420 to 400 left behind, so the ignored moves leave no
    // trace in the sum or the starting point.
    EXPECT_EQ(swipe.Mag.x, -20);
    EXPECT_EQ(swipe.Previous.x, 400);
    EXPECT_EQ(log.count("left"), 2);
}

struct Helpers : ::testing::Test {
    eng::World world;
    Key& key = world.createObject("panel").addComponent<Key>();
    eng::LogCapture log;

    eng::Image& picture(eng::Color c) {
        eng::GameObject& g = world.createObject("picture");
        auto& image = g.addComponent<eng::Image>();
        image.color = c;
        key.objectsInFocusCurrently.emplace_back(&g);
        return image;
    }
};

TEST_F(Helpers, OpacityStepsOnTheObjectInFocus) {
    // One step is 0.1, so 0.5 falls to 0.4 and 0.9 rises to 1.
    struct Case {
        eng::Color start;
        bool up;
        float alpha;
    } cases[] = {
        {{1, 1, 1, 1}, true, 1},       // white is left alone
        {{1, 0, 0, 0.1f}, true, 0.4f}, // lifted to 0.3, then one step
        {{1, 0, 0, 0.9f}, true, 1.0f},
        {{1, 1, 1, 1}, true, 1},
        {{1, 0, 0, 0.5f}, false, 0.4f},
        {{0, 0, 0, 0.2f}, false, 0},   // below 0.3 goes clear, and clear stays
    };
    for (const Case& c : cases) {
        // Emptied for each case so that the new picture is both the first and the last object in
        // focus.
        key.objectsInFocusCurrently.clear();
        eng::Image& image = picture(c.start);
        if (c.up)
            key.increaseOpactity();
        else
            key.decreaseOpactity();
        EXPECT_NEAR(image.color.a, c.alpha, 1e-6f);
    }
}

TEST_F(Helpers, FocusPicksByOneBasedIndexAndExplainsWhatIsMissing) {
    eng::Image& first = picture({1, 0, 0, 0.5f});
    eng::Image& last = picture({1, 0, 0, 0.5f});
    key.pingIndexForMultiplePings = 1;
    key.increaseOpactity();
    EXPECT_NEAR(first.color.a, 0.6f, 1e-6f);
    // Index 0 picks the last entry. That is why the objects appended below come into focus without
    // a change of index.
    key.pingIndexForMultiplePings = 0;
    key.increaseOpactity();
    EXPECT_NEAR(last.color.a, 0.6f, 1e-6f);

    key.objectsInFocusCurrently.emplace_back(&world.createObject("bare"));
    key.increaseOpactity();
    EXPECT_TRUE(log.contains("No Image Component Found..."));
    key.objectsInFocusCurrently.emplace_back();
    key.increaseOpactity();
    EXPECT_TRUE(log.contains("current object is not a gameObject..."));
    // The list holds four entries by now, so 9 runs past its end, and the failure has to arrive as
    // a log line instead of an exception leaving the call.
    key.pingIndexForMultiplePings = 9;
    key.increaseOpactity();
    ASSERT_FALSE(log.texts().empty());
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(log.texts().back().rfind("Exception caught safely: ", 0), 0u);
}

TEST_F(Helpers, CheckForChangesFitsThePanelAroundItsChildren) {
    eng::GameObject& panel = eng::createUiObject(world, "panel2");
    Key& fit = panel.addComponent<Key>();
    // With no children to measure, the panel must shrink to zero size.
    fit.CheckForChanges();
    EXPECT_EQ(panel.getComponent<eng::RectTransform>()->sizeDelta, Vec2(0, 0));
    for (auto [at, size] : {std::pair{Vec2(-50, 0), Vec2(20, 10)}, {Vec2(40, 30), Vec2(10, 40)}}) {
        eng::GameObject& child = eng::createUiObject(world, "child", &panel.transform());
        child.transform().setLocalPosition({at, 0});
        child.getComponent<eng::RectTransform>()->sizeDelta = size;
        fit.children.emplace_back(child.getComponent<eng::RectTransform>());
    }
    // Taking positions as centres, the children span x from -60 to -40 and from 35 to 45, and y
    // from -5 to 5 and from 10 to 50. The box around both is -60 to 45 by -5 to 50, so 105 by 55.
    fit.CheckForChanges();
    EXPECT_EQ(panel.getComponent<eng::RectTransform>()->sizeDelta, Vec2(105, 55));
}

TEST_F(Helpers, TheTestToggleLogsAndFlips) {
    key.doTweenTEst();
    key.doTweenTEst();
    key.playbuttonClick();
    // "do play" comes from the first call alone, since the second takes the other branch. Two
    // flips bring forward back to where it began.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"doTweenTestInvoked", "do play",
                                                     "doTweenTestInvoked", "buttonclick"}));
    EXPECT_TRUE(key.forward);
}

} // namespace
} // namespace game

/*
 * Follows touches through Input frame by frame. Calls such as beginTouch and moveTouch queue
 * changes, and the next frame() turns them into a phase, position and delta that getTouch() or
 * touches() report. The tests also cover touches shorter than a frame, double taps and bad
 * indices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"

using namespace eng;

namespace {
// Gives phases a readable form for failure messages. The "?" is reached just for a value outside
// the enumerators.
const char* name(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "?";
}
} // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    input.beginTouch(4, {100, 200});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    // This is a copy, so it has to be fetched again after a later frame.
    Touch t = input.getTouch(0);
    EXPECT_EQ(t.fingerId, 4);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vec2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vec2(0, 0));

    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);

    input.moveTouch(4, {110, 190});
    input.moveTouch(4, {130, 180}); // several moves in one frame add up
    frame();
    t = input.getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vec2(130, 180));
    // Measured from the position one frame earlier, not from the last move: 130 - 100 and 180 -
    // 200.
    EXPECT_EQ(t.deltaPosition, Vec2(30, -20));
    EXPECT_NEAR(t.deltaTime, step, 1e-6);

    input.endTouch(4);
    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays visible for one frame and is then dropped.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ShortTouchesAreNotLostAndCancelsAreReported) {
    // Down and up inside one frame: began now, ended in the next frame.
    input.beginTouch(0, {5, 5});
    input.endTouch(0);
    input.beginTouch(1, {50, 50});
    std::vector<std::string> seen;
    for (int f = 0; f < 3; ++f) {
        // Falls in the frame where finger 0's delayed end is due, so both endings must appear
        // together.
        if (f == 1) input.cancelTouch(1);
        frame();
        std::string line;
        for (const Touch& t : input.touches())
            line += std::to_string(t.fingerId) + ":" + name(t.phase) + " ";
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0:Began 1:Began ", "0:Ended 1:Canceled ", ""}));
}

TEST_F(InputTest, QuickSecondTapAtTheSamePlaceCountsTwo) {
    struct Case {
        Vec2 second;
        int idleFrames;
        int tapCount;
    };
    // The first case is 2 pixels off on each axis and counts as a double tap. The second fails on
    // distance alone, the third on the wait of 8 idle frames alone.
    const Case cases[] = {{{102, 98}, 1, 2}, {{300, 100}, 1, 1}, {{100, 100}, 8, 1}};
    for (const auto& c : cases) {
        input.beginTouch(0, {100, 100});
        frame();
        input.endTouch(0);
        frame();
        for (int i = 0; i < c.idleFrames; ++i)
            frame();
        input.beginTouch(0, c.second);
        frame();
        EXPECT_EQ(input.getTouch(0).tapCount, c.tapCount);
        input.endTouch(0);
        frame();
        // Longer than the 8 idle frames that already break a double tap, so one case cannot add to
        // the next one's count.
        for (int i = 0; i < 10; ++i)
            frame(); // forget the tap
    }
}

TEST_F(InputTest, OutOfRangeTouchIsEmpty) {
    // With no touches down, index 0 is already past the end. The answer is a touch with finger id
    // -1, not an error.
    EXPECT_EQ(input.getTouch(0).fingerId, -1);
    EXPECT_EQ(input.getTouch(-1).fingerId, -1);
}

#include <gtest/gtest.h>

#include "engine/render/RenderScale.h"

using eng::RenderScale;

namespace {
// Draws `windows` decision windows of frames, each frame costing `fullMs` at full resolution
// scaled by the pixels the current scale draws.
void drawFrames(RenderScale& s, double fullMs, int windows) {
    for (int i = 0; i < windows * RenderScale::kWindow; ++i)
        s.frameDrawn(fullMs * double(s.scale()) * double(s.scale()));
}
} // namespace

TEST(RenderScale, AutomaticScaleStepsDownUntilTheFramesFitTheBudgetAndStaysThere) {
    RenderScale s;
    s.set(0);
    s.setBudgetMs(8);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    // 14 ms at full size: 0.85 → 10.1, 0.7 → 6.9 fits.
    drawFrames(s, 14, 1);
    EXPECT_FLOAT_EQ(s.scale(), 0.85f);
    drawFrames(s, 14, 1);
    EXPECT_FLOAT_EQ(s.scale(), 0.7f);
    // 0.85 would cost 10.1 ms, over three quarters of the budget: no flicker back up.
    drawFrames(s, 14, 20);
    EXPECT_FLOAT_EQ(s.scale(), 0.7f);
    // Lighter frames earn the steps back, one window at a time.
    drawFrames(s, 4, 1);
    EXPECT_FLOAT_EQ(s.scale(), 0.85f);
    drawFrames(s, 4, 1);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
}

TEST(RenderScale, AFrameCountShorterThanAWindowDecidesNothing) {
    RenderScale s;
    s.set(0);
    for (int i = 0; i + 1 < RenderScale::kWindow; ++i)
        s.frameDrawn(100);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    s.frameDrawn(100);
    EXPECT_LT(s.scale(), 1.0f);
    // It never goes below its last step.
    drawFrames(s, 1000, 20);
    EXPECT_FLOAT_EQ(s.scale(), RenderScale::steps().back());
}

TEST(RenderScale, AFixedScaleIsClampedAndNeverMoves) {
    const struct {
        float set, expect;
    } cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {3.0f, 1.0f}, {0.1f, 0.25f}};
    for (auto c : cases) {
        RenderScale s;
        s.set(c.set);
        EXPECT_FALSE(s.automatic());
        drawFrames(s, 1000, 3);
        EXPECT_FLOAT_EQ(s.scale(), c.expect) << c.set;
    }
}

TEST(RenderScale, StartingAtTheSmallestStepItClimbsOnlyWhileTheFramesLeaveRoom) {
    RenderScale s;
    s.set(0);
    s.setBudgetMs(8);
    s.startSmallest(true);
    EXPECT_FLOAT_EQ(s.scale(), RenderScale::steps().back());
    // 14 ms at full size: 0.5 → 3.5 ms, and 0.6 would cost 5.0, under three quarters of the
    // budget; from 0.6, 0.7 would cost 6.9, over it.
    drawFrames(s, 14, 1);
    EXPECT_FLOAT_EQ(s.scale(), 0.6f);
    drawFrames(s, 14, 20);
    EXPECT_FLOAT_EQ(s.scale(), 0.6f);
    // A fixed scale is kept as set; choosing automatic again starts from the smallest step.
    s.set(0.85f);
    EXPECT_FLOAT_EQ(s.scale(), 0.85f);
    s.set(0);
    EXPECT_FLOAT_EQ(s.scale(), RenderScale::steps().back());
}

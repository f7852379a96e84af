#include "engine/ui/VectorPicture.h"

#include <gtest/gtest.h>

#include "engine/ui/Sprites.h"

namespace {

using eng::Vec2;
using eng::VectorPicture;

// Shapes cover their inside, leave their outside, and an erased shape cuts what lies under it.
TEST(VectorPicture, ShapesCoverTheirInsideAndErasingCutsThem) {
    VectorPicture pic;
    pic.box({-25, 0}, {10, 20}).circle({25, 0}, 10).line({-40, 40}, {40, 40}, 6);
    pic.ring({0, -35}, 10, 4).polygon({{-5, 5}, {5, 5}, {0, -5}});
    pic.erasing().circle({25, 0}, 4);
    pic.painting().circle({25, 0}, 1.5f);
    struct Case {
        Vec2 at;
        float coverage;
    } cases[] = {
        {{-25, 15}, 1},  {{-25, 25}, 0},  // inside the box, beyond its end
        {{25, 7}, 1},    {{25, 3}, 0},    // the circle, and the hole cut in it
        {{25, 0}, 1},                     // painted again in the middle of the hole
        {{0, 40}, 1},    {{0, 45}, 0},    {{43, 40}, 0.5f}, // the line and its round end
        {{0, -45}, 1},   {{0, -35}, 0},   // the ring's band and its middle
        {{0, 2}, 1},     {{0, 8}, 0},     // the triangle
    };
    for (const Case& c : cases)
        EXPECT_NEAR(pic.coverage(c.at, 4), c.coverage, 0.05f) << c.at.x << ", " << c.at.y;
}

// An arc covers its sweep, clockwise from 12 o'clock, and stops square at both ends, also
// when the sweep crosses 12 o'clock.
TEST(VectorPicture, AnArcCoversOnlyItsSweep) {
    VectorPicture right, across;
    right.arc({0, 0}, 40, 6, 45, 135);
    across.arc({0, 0}, 40, 6, 300, 390);
    EXPECT_NEAR(right.coverage({40, 0}, 4), 1, 1e-3f);   // 3 o'clock
    EXPECT_NEAR(right.coverage({0, -40}, 4), 0, 1e-3f);  // 12 o'clock
    EXPECT_NEAR(right.coverage({-40, 0}, 4), 0, 1e-3f);  // 9 o'clock
    EXPECT_NEAR(right.coverage({0, 40}, 4), 0, 1e-3f);   // 6 o'clock
    EXPECT_NEAR(across.coverage({0, -40}, 4), 1, 1e-3f);
    EXPECT_NEAR(across.coverage({40, 0}, 4), 0, 1e-3f);
}

// The edge is one pixel soft whatever the size: a half-covered pixel sits on the edge, and a
// pixel's width inside or out it is solid or clear.
TEST(VectorPicture, EdgesAreOnePixelSoftAtEverySize) {
    VectorPicture pic;
    pic.circle({0, 0}, 30);
    for (float pixelsPerUnit : {0.32f, 1.28f, 5.12f}) {
        SCOPED_TRACE(pixelsPerUnit);
        const float pixel = 1 / pixelsPerUnit;
        EXPECT_NEAR(pic.coverage({30, 0}, pixelsPerUnit), 0.5f, 1e-3f);
        EXPECT_NEAR(pic.coverage({30 - pixel, 0}, pixelsPerUnit), 1, 1e-3f);
        EXPECT_NEAR(pic.coverage({30 + pixel, 0}, pixelsPerUnit), 0, 1e-3f);
    }
}

TEST(VectorPicture, ASpriteIsMadeOnceUnderItsNameAndSize) {
    VectorPicture pic;
    pic.circle({0, 0}, 50);
    const eng::Sprite a = eng::Sprites::picture("test disc", pic, 64);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.texture->width, 64);
    EXPECT_EQ(a.texture, eng::Sprites::picture("test disc", pic, 64).texture);
    EXPECT_NE(a.texture, eng::Sprites::picture("test disc", pic, 32).texture);
    // The middle is opaque, the corner clear.
    const auto alpha = [&](int x, int y) { return a.texture->rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)]; };
    EXPECT_EQ(alpha(32, 32), 255);
    EXPECT_EQ(alpha(0, 0), 0);
}

} // namespace

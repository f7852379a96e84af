/*
 * Fixes the conventions that other code relies on in the math functions: angles in degrees, +z
 * forward, +x right and +y up. The rotation tests compare directions or whole rotations, since
 * different angles or quaternions can mean the same turn. The rest pin down angle wrapping,
 * damping toward a target, and conversion from float to int at its limits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Math.h"

using namespace eng;

namespace {
void expectVec(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(EulerConvention, AxesTurnTheNoseAndWingsAsFlightExpects) {
    // +x pitches the nose down, +y turns right, +z rolls the right wing up.
    expectVec(math::euler(90, 0, 0) * math::forward(), {0, -1, 0});
    expectVec(math::euler(0, 90, 0) * math::forward(), {1, 0, 0});
    expectVec(math::euler(0, 0, 90) * math::right(), {0, 1, 0});
}

TEST(EulerConvention, RollIsAppliedFirstThenPitchThenYaw) {
    const Quat q = math::euler(30, 40, 50);
    // A quaternion product applies its rightmost factor first, so this reads as roll, then pitch,
    // then yaw.
    const Quat composed = math::angleAxis(40, math::up()) * math::angleAxis(30, math::right()) *
                          math::angleAxis(50, math::forward());
    // q and -q are the same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::fabs(glm::dot(q, composed)), 1.0f, 1e-6f);
}

TEST(EulerConvention, ReadBackLiesInZeroTo360AndRoundTrips) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},     {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},        {{45, 180, 90}, {45, 180, 90}},
        {{-80, 90, 0}, {280, 90, 0}},     {{0, 0, 0}, {0, 0, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vec3 e = math::eulerAngles(math::euler(c.in));
        // The range is half open. The input of -0.001 sits right at the seam: it must read
        // 359.999, never 360 or a small negative.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        expectVec(e, c.out, 2e-3f);
    }
}

TEST(EulerConvention, PitchBeyond90ReadsBackAsAnEquivalentRotation) {
    const Quat q = math::euler(120, 0, 0);
    const Vec3 e = math::eulerAngles(q);
    // The nose is past straight down, so the same pose reads as pitch 60 with yaw and roll each
    // turned by 180. The next check therefore compares rotations, not angles.
    EXPECT_NEAR(e.x, 60, 1e-3);
    EXPECT_NEAR(math::angle(math::euler(e), q), 0, 0.05f);
}

TEST(AngleLerp, TakesTheShortWayAcrossZero) {
    struct Case {
        float a, b, f, want;
    };
    // The result starts from a and is not wrapped: 350 to 10 is +20, so half way is 360. From 0 to
    // 190 the short way is -170, giving -85. Factors outside 0 to 1 are clamped, so 2.0 gives 30
    // and -1.0 gives 20.
    const Case cases[] = {
        {350, 10, 0.5f, 360},  {10, 350, 0.5f, 0},  {0, 180, 0.5f, 90},
        {0, 190, 0.5f, -85},   {20, 30, 2.0f, 30},  {20, 30, -1.0f, 20},
        {-170, 170, 0.5f, -180},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(math::lerpAngle(c.a, c.b, c.f), c.want, 1e-4) << c.a << "->" << c.b;
    EXPECT_FLOAT_EQ(math::lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(math::lerp(0, 10, -0.5f), 0);
    // The plain difference of 340 is more than half a turn, so it becomes -20.
    EXPECT_FLOAT_EQ(math::deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(math::repeat(-30, 360), 330);
}

TEST(SmoothDamp, FollowsTheCriticallyDampedStepAndNeverOvershoots) {
    // One step by hand: omega = 2/0.5 = 4, x = 0.4.
    float v = 0;
    const float x = 0.4f;
    // This polynomial stands in for exp(-x): 1 / 1.49184 is about 0.6703. With c = -10 and t = -4,
    // the new position is 10 - 14 * 0.6703, about 0.616, and the velocity is 16 * 0.6703, about
    // 10.72.
    const float e = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = 0 - 10, t = (0 + 4 * c) * 0.1f;
    const float want = 10 + (c + t) * e;
    EXPECT_NEAR(math::smoothDamp(0, 10, v, 0.5f, 0.1f), want, 1e-5);
    EXPECT_NEAR(v, (0 - 4 * t) * e, 1e-5);

    float pos = 0;
    // smoothDamp keeps its velocity in v between calls, so a new run has to start it at 0 again.
    v = 0;
    for (int i = 0; i < 600; ++i) {
        pos = math::smoothDamp(pos, 10, v, 0.3f, 1 / 60.0f);
        ASSERT_LE(pos, 10.0f);
    }
    EXPECT_NEAR(pos, 10, 1e-3);
}

TEST(SmoothDamp, APassedTargetStopsOnItWithZeroVelocity) {
    float v = 100; // moving fast toward and past the target
    float out = math::smoothDamp(9.9f, 10, v, 0.1f, 0.5f);
    EXPECT_FLOAT_EQ(out, 10);
    // Leftover velocity would carry the value past the target on the next call.
    EXPECT_FLOAT_EQ(v, 0);
}

TEST(LookRotation, PointsForwardWithUpAsCloseAsPossible) {
    struct Case {
        Vec3 fwd, up;
    };
    // The fourth case looks straight along the line of its up hint. The hint then says nothing
    // about roll, so the check on its side is skipped below; direction and right angle must still
    // hold.
    const Case cases[] = {{{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                          {{1, 1, 1}, {0, 1, 0}}, {{0, -1, 0}, {0, 1, 0}},
                          {{0, 0, -1}, {1, 0, 0}}};
    for (const auto& c : cases) {
        Quat q = math::lookRotation(c.fwd, c.up);
        expectVec(q * math::forward(), glm::normalize(c.fwd));
        Vec3 u = q * math::up();
        EXPECT_NEAR(glm::dot(u, glm::normalize(c.fwd)), 0, 1e-4);
        if (glm::length(glm::cross(c.fwd, c.up)) > 1e-3f) {
            EXPECT_GT(glm::dot(u, c.up), 0);
        }
    }
    // Yaw of a direction to the right reads 90.
    EXPECT_NEAR(math::eulerAngles(math::lookRotation({1, 0, 0})).y, 90, 1e-3);
}

// Casting a float outside int's range is undefined in C++, so the value must be limited before the
// cast. Infinities and 1e30 land on the int limits, while 2147483520, the largest float below
// 2^31, must pass unchanged. -3.5 shows the two roundings: -3 toward zero, -4 down.
TEST(WholeParts, AreTakenTowardZeroOrDownAndHeldInRangeWithNaNAsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    struct Case {
        float v;
        int trunc, floor;
    } cases[] = {{512.7f, 512, 512}, {-3.5f, -3, -4}, {0.0f, 0, 0},     {-0.2f, 0, -1},
                 {nan, 0, 0},        {inf, big, big}, {-inf, small, small}, {1e30f, big, big},
                 {-1e30f, small, small}, {2147483520.0f, 2147483520, 2147483520}};
    for (const Case& c : cases) {
        EXPECT_EQ(math::truncToInt(c.v), c.trunc) << c.v;
        EXPECT_EQ(math::floorToInt(c.v), c.floor) << c.v;
    }
}

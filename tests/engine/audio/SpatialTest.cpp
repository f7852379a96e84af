/*
 * Checks the pure functions that turn positions into volume and pan. distanceGain is tested by
 * itself, for its shape under both laws and then at distances with known results. spatialize is
 * tested with listener poses, and its results are mixed with the unpositioned sound by
 * spatialBlend.
 */
#include "engine/audio/Spatial.h"

#include <gtest/gtest.h>

using namespace eng;

class DistanceRolloff : public testing::TestWithParam<Rolloff> {};

TEST_P(DistanceRolloff, FullInsideMinimumThenFallsWithDistance) {
    const Rolloff r = GetParam();
    EXPECT_FLOAT_EQ(distanceGain(r, 0.5f, 2, 100), 1);
    EXPECT_FLOAT_EQ(distanceGain(r, 2, 2, 100), 1);
    float previous = 1;
    for (float d = 3; d <= 120; d += 3) {
        const float g = distanceGain(r, d, 2, 100);
        EXPECT_LE(g, previous) << d;
        // Up to the maximum distance the gain must drop at each step; beyond it a constant gain is
        // allowed.
        if (d <= 100) {
            EXPECT_LT(g, previous) << d;
        }
        previous = g;
    }
}

INSTANTIATE_TEST_SUITE_P(Laws, DistanceRolloff, testing::Values(Rolloff::Inverse, Rolloff::Linear));

TEST(Spatial, RolloffLawsAtKnownDistances) {
    // Inverse is minimum over distance, 2/8 = 0.25, with the distance held at 100 beyond the
    // maximum. Linear is the remaining share of the range, (100 - 51) / (100 - 2) = 0.5, and
    // reaches 0 at the maximum.
    EXPECT_FLOAT_EQ(distanceGain(Rolloff::Inverse, 8, 2, 100), 0.25f);
    EXPECT_FLOAT_EQ(distanceGain(Rolloff::Inverse, 400, 2, 100), 0.02f); // stops at max
    EXPECT_FLOAT_EQ(distanceGain(Rolloff::Linear, 51, 2, 100), 0.5f);
    EXPECT_FLOAT_EQ(distanceGain(Rolloff::Linear, 400, 2, 100), 0);
}

TEST(Spatial, PanFollowsTheListenersRightEarAndTheBlend) {
    SpatialSettings s{.spatialBlend = 1, .minDistance = 1, .maxDistance = 100};
    const ListenerPose facingZ{};
    EXPECT_NEAR(spatialize(s, {10, 0, 0}, facingZ).pan, 1, 1e-6);
    EXPECT_NEAR(spatialize(s, {-10, 0, 0}, facingZ).pan, -1, 1e-6);
    EXPECT_NEAR(spatialize(s, {0, 0, 10}, facingZ).pan, 0, 1e-6);
    // Turned right by 90 degrees, the listener has +x straight ahead and -z on its right.
    const ListenerPose turned{{0, 0, 0}, math::euler({0, 90, 0})};
    EXPECT_NEAR(spatialize(s, {0, 0, -10}, turned).pan, 1, 1e-5);

    s.spatialBlend = 0.5f;
    const SpatialGain half = spatialize(s, {10, 0, 0}, facingZ);
    // Half of the full pan of 1.
    EXPECT_NEAR(half.pan, 0.5f, 1e-6);
    EXPECT_NEAR(half.gain, 0.55f, 1e-6); // halfway between 1 and 1/10
    s.spatialBlend = 0;
    EXPECT_FLOAT_EQ(spatialize(s, {10, 0, 0}, facingZ).gain, 1);
}

/*
 * Checks how tilt becomes an acceleration in screen axes, measured in units of g. The plain
 * mapping functions are tested on their own, without a world. The tests on Input then set a
 * pointer, stick or injected value, run a frame and read acceleration(), because new input shows
 * up there after the frame. TiltCalibrator works on top of that value by subtracting a stored
 * reference.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/TiltMapping.h"

using namespace eng;

namespace {
void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
// Dividing by this makes a device at rest read a vector of length 1.
constexpr float g = 9.80665f;
} // namespace

TEST(TiltMapping, SensorReadingsTurnIntoScreenAxesInUnitsOfG) {
    struct Case {
        const char* what;
        Vec3 sensor; // m/s², natural (portrait) device axes
        ScreenOrientation screen;
        Vec3 acceleration;
    };
    // A resting sensor reports the push that holds the device up, so the signs are reversed: +g on
    // z becomes -1. Landscape also swaps the axes, with screen x = sensor y / g and screen y =
    // -sensor x / g, so {0, g, 0} gives {1, 0, 0}.
    const Case cases[] = {
        {"face up on a table", {0, 0, g}, ScreenOrientation::Portrait, {0, 0, -1}},
        {"upright portrait", {0, g, 0}, ScreenOrientation::Portrait, {0, -1, 0}},
        {"portrait, right edge down", {-g, 0, 0}, ScreenOrientation::Portrait, {1, 0, 0}},
        {"upside down portrait", {0, -g, 0}, ScreenOrientation::PortraitFlipped, {0, -1, 0}},
        // Landscape with the device's right edge up: that edge is now the screen's top.
        {"upright landscape", {g, 0, 0}, ScreenOrientation::Landscape, {0, -1, 0}},
        {"landscape, screen-right edge down", {0, g, 0}, ScreenOrientation::Landscape, {1, 0, 0}},
        {"upright landscape flipped", {-g, 0, 0}, ScreenOrientation::LandscapeFlipped, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectNear(accelerationFromSensor(c.sensor, c.screen), c.acceleration);
    }
}

TEST(TiltMapping, PointerOffsetStandsInForTiltAndLowPassFollowsTheSample) {
    // z fills the vector up to length 1: an offset of (0, 0) leaves -1, and (0.6, -0.8) already
    // has length 1 and leaves 0. Longer offsets such as (3, 0) are cut to length 1.
    expectNear(accelerationFromPointer({0, 0}), {0, 0, -1});
    expectNear(accelerationFromPointer({0.6f, -0.8f}), {0.6f, -0.8f, 0});
    expectNear(accelerationFromPointer({3, 0}), {1, 0, 0});

    const Vec3 target(1, 0, 0);
    Vec3 v(0, 0, 0);
    v = lowPass(v, target, 0.1f, 0.1f);
    // With the time step equal to the time constant, one call covers 1 - 1/e of the way, about
    // 0.632.
    EXPECT_NEAR(v.x, 1 - std::exp(-1.0f), 1e-5f);
    for (int i = 0; i < 50; ++i)
        v = lowPass(v, target, 0.1f, 0.1f);
    expectNear(v, target);
    // A time constant of 0 returns the sample at once, and its length of 2 is kept.
    expectNear(lowPass(v, {0, 2, 0}, 0.1f, 0), {0, 2, 0});
}

TEST_F(InputTest, DesktopTiltIsThePointerOffsetOrTheRightStickOfAPad) {
    input.setMousePosition({width * 0.75f, height * 0.5f});
    frame();
    // Three quarters across is halfway from the centre to the edge: (0.75 - 0.5) * 2 = 0.5.
    expectNear(input.acceleration(), accelerationFromPointer({0.5f, 0}));
    input.setMousePosition({width * 0.5f, height}); // top edge: pushed forward
    frame();
    expectNear(input.acceleration(), {0, 1, 0});

    // With a pad the right stick steers, past its dead zone.
    input.setStick(GamepadStick::Right, {0.1f, -0.595f});
    frame();
    expectNear(input.acceleration(), accelerationFromPointer({0, -0.5f}));
}

TEST_F(InputTest, InjectedAccelerationOverridesTheDeviceUntilCleared) {
    input.setAcceleration({0.2f, -0.7f, -0.7f});
    frame();
    expectNear(input.acceleration(), {0.2f, -0.7f, -0.7f});
    input.clearAcceleration();
    frame();
    expectNear(input.acceleration(), {0, 0, -1}); // pointer at the centre
}

TEST_F(InputTest, CalibratedTiltIsAccelerationMinusTheLastCalibration) {
    TiltCalibrator* cal = TiltCalibrator::of(world);
    ASSERT_EQ(cal, &input.tiltCalibrator());

    input.setAcceleration({0.2f, -0.7f, -0.7f});
    frame();
    // Before the first calibration the tilt is the plain acceleration.
    EXPECT_FALSE(cal->calibrated());
    expectNear(cal->tilt(), {0.2f, -0.7f, -0.7f});

    cal->calibrate();
    // No frame runs in between: calibrating changes the tilt at once.
    expectNear(cal->tilt(), {0, 0, 0});
    input.setAcceleration({0.5f, -0.6f, -0.8f});
    frame();
    // Per axis: 0.5 - 0.2, -0.6 + 0.7 and -0.8 + 0.7.
    expectNear(cal->tilt(), {0.3f, 0.1f, -0.1f});

    cal->calibrate(); // a later calibration moves the neutral again
    input.setAcceleration({0.4f, -0.6f, -0.8f});
    frame();
    expectNear(cal->tilt(), {-0.1f, 0, 0});
    expectNear(cal->reference(), {0.5f, -0.6f, -0.8f});
}

// Uses a bare World instead of the fixture. The lookups return null when the world has no Input,
// so callers must check the result.
TEST(TiltCalibrator, AbsentWithoutInput) {
    World world;
    EXPECT_EQ(TiltCalibrator::of(world), nullptr);
    EXPECT_EQ(TouchDispatcher::of(world), nullptr);
    EXPECT_EQ(Input::of(world), nullptr);
}

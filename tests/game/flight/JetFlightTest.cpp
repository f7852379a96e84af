/*
 * Checks the jet's flight arithmetic as plain functions, with no world, objects or input devices.
 * Raw input becomes a steering vector through steeringInput, with smoothTilt easing the tilt;
 * steerAttitude and steerSurfaces turn such a vector into angles, and stepSpeed advances the speed
 * from the throttle. State lives in small structs that the test owns and passes in again for each
 * step, so a loop of calls stands for a run of frames. Expected values are mostly written as the
 * formula itself, so a changed constant shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/flight/JetFlight.h"

using namespace game::flight;
using eng::Vec3;

// Readouts cut toward zero rather than round, so 512.7 shows 512 and -3.9 shows -3. The number and
// its unit are separated by a tab.
TEST(JetReadouts, WholePartTabUnit) {
    EXPECT_EQ(speedReadout(512.7f), "512\tKN");
    EXPECT_EQ(speedReadout(-3.9f), "-3\tKN");
    EXPECT_EQ(heightReadout(87.99f), "87\tft");
    // A world gone wrong reads 0, never a garbage number.
    EXPECT_EQ(speedReadout(std::numeric_limits<float>::quiet_NaN()), "0\tKN");
    // Infinity is held at the largest 32-bit int instead of going through an out-of-range
    // conversion, which C++ leaves undefined.
    EXPECT_EQ(heightReadout(std::numeric_limits<float>::infinity()), "2147483647\tft");
    // Reaching the ceiling counts as passing it: 900 and 1200 both come back as 899.9, a tenth
    // below the limit, while 500 is returned unchanged.
    EXPECT_FLOAT_EQ(holdUnderCeiling(900, 900), 899.9f);
    EXPECT_FLOAT_EQ(holdUnderCeiling(1200, 900), 899.9f);
    EXPECT_FLOAT_EQ(holdUnderCeiling(500, 900), 500);
}

TEST(SteeringInput, TiltScalingClimbHelpAndClamps) {
    struct Case {
        const char* name;
        SteeringSource src;
        Vec3 want;
    };
    // The defaults describe a desktop player in flight at height 100, so each case names only what
    // differs from that.
    auto tilt = [](float x, float y, bool android = false, float h = 100, bool landed = false) {
        SteeringSource s;
        s.calibratedTilt = {x, y, 0.5f};
        s.android = android;
        s.height = h;
        s.landed = landed;
        return s;
    };
    SteeringSource stick;
    stick.tiltControl = false;
    stick.horizontal = 0.3f;
    stick.vertical = -0.2f;
    // Tilt is multiplied by 1.3 and then clamped to -1..1, so 0.9 gives 1.17 and ends at 1.
    // Dividing an input by 1.3 cancels that factor and leaves a round number: -0.5 then becomes
    // -0.8 with climb help, a further factor of 1.6, and -0.7 becomes -1.12, which clamps to -1.
    // Joystick axes pass through without the 1.3.
    const Case cases[] = {
        {"tilt 0.7 becomes 0.91", tilt(0.7f, 0.7f), {0.91f, 0.91f, 0.65f}},
        {"tilt clamps to 1", tilt(0.9f, -0.9f), {1.0f, -1.0f, 0.65f}},
        {"phone climb help", tilt(0, -0.5f / 1.3f, true), {0, -0.8f, 0.65f}},
        {"phone climb help clamps", tilt(0, -0.7f / 1.3f, true), {0, -1.0f, 0.65f}},
        {"no help low down", tilt(0, -0.5f / 1.3f, true, 20), {0, -0.5f, 0.65f}},
        {"no help on desktop", tilt(0, -0.5f / 1.3f), {0, -0.5f, 0.65f}},
        {"no roll on the ground", tilt(0.5f, 0.1f, false, 0, true), {0, 0.13f, 0.65f}},
        {"joystick axes", stick, {0.3f, -0.2f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 in = steeringInput(c.src);
        EXPECT_NEAR(in.x, c.want.x, 1e-5);
        EXPECT_NEAR(in.y, c.want.y, 1e-5);
        EXPECT_NEAR(in.z, c.want.z, 1e-5);
    }
}

// The player's options act on the raw input, before the clamps: a gentle tilt setting still
// turns a big tilt into less than full deflection, where clamping first would give full.
TEST(SteeringInput, OptionsScaleInvertAndZeroTheInputBeforeTheClamps) {
    auto tilt = [](float x, float y, SteeringOptions o) {
        SteeringSource s;
        s.calibratedTilt = {x, y, 0};
        s.options = o;
        s.height = 100;
        return s;
    };
    auto stick = [](float h, float v, SteeringOptions o) {
        SteeringSource s;
        s.tiltControl = false;
        s.horizontal = h;
        s.vertical = v;
        s.options = o;
        return s;
    };
    // Sensitivity multiplies before the clamp: 1.2 * 0.5 * 1.3 = 0.78. The dead zone is subtracted
    // from the size of the tilt, not just used as a threshold, so 0.3 with a zone of 0.1 gives 0.2
    // * 1.3 = 0.26 and there is no jump at the edge.
    const struct {
        const char* name;
        SteeringSource src;
        Vec3 want;
    } cases[] = {
        {"stick sensitivity halves", stick(0.8f, -1, {.stickSensitivity = 0.5f}), {0.4f, -0.5f, 0}},
        {"stick sensitivity doubles, then clamps", stick(0.3f, -0.8f, {.stickSensitivity = 2}), {0.6f, -1, 0}},
        {"tilt sensitivity before the clamp", tilt(1.2f, 0, {.tiltSensitivity = 0.5f}), {0.78f, 0, 0}},
        {"inverted pitch flips the stick", stick(0.2f, -0.6f, {.invertPitch = true}), {0.2f, 0.6f, 0}},
        {"inverted pitch flips the tilt", tilt(0, 0.5f, {.invertPitch = true}), {0, -0.65f, 0}},
        {"dead zone zeroes small tilts", tilt(0.05f, -0.08f, {.tiltDeadZone = 0.1f}), {0, 0, 0}},
        {"past the dead zone the tilt grows from 0", tilt(0.3f, -0.6f, {.tiltDeadZone = 0.1f}), {0.26f, -0.65f, 0}},
        {"the dead zone leaves the stick alone", stick(0.05f, 0, {.tiltDeadZone = 0.1f}), {0.05f, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vec3 in = steeringInput(c.src);
        EXPECT_NEAR(in.x, c.want.x, 1e-5) << c.name;
        EXPECT_NEAR(in.y, c.want.y, 1e-5) << c.name;
    }
    // The defaults are the arithmetic without options, bit for bit.
    SteeringSource plain = tilt(0.37f, -0.61f, {});
    EXPECT_EQ(steeringInput(plain), Vec3(std::clamp(0.37f * 1.3f, -1.0f, 1.0f), std::clamp(-0.61f * 1.3f, -1.0f, 1.0f), 0));
}

TEST(SteeringInput, SmoothingEasesTheTiltOverItsSecondsAndZeroFollowsAtOnce) {
    const Vec3 device{1, -1, 0};
    EXPECT_EQ(smoothTilt({0, 0, 0}, device, 0, 0.02f), device);
    Vec3 felt{0, 0, 0};
    for (int i = 0; i < 10; ++i) felt = smoothTilt(felt, device, 0.2f, 0.02f); // one time constant
    EXPECT_NEAR(felt.x, 1 - std::exp(-1.0f), 1e-4);
    EXPECT_NEAR(felt.y, -(1 - std::exp(-1.0f)), 1e-4);
    // A frozen game (no step) holds the felt tilt.
    EXPECT_EQ(smoothTilt(felt, device, 0.2f, 0), felt);
}

// The pitch limit is 25 degrees below a speed of 600 and 50 from 600 on, and one step of 0.1 s
// covers 7% of the way: 1.75 against 3.5 degrees. Heading has no such limit. Fifty steps of 8
// degrees add up to 400, so the stored angle runs on past 360 without wrapping.
TEST(SteerAttitude, PitchRangeDoublesAt600AndTurnKeepsGoing) {
    const float dt = 0.1f;
    Attitude slow, fast;
    steerAttitude(slow, {0, 1, 0}, 599, false, dt);
    steerAttitude(fast, {0, 1, 0}, 600, false, dt);
    EXPECT_NEAR(slow.rot.x, 25 * 0.07f, 1e-4);
    EXPECT_NEAR(fast.rot.x, 50 * 0.07f, 1e-4);

    Attitude turn;
    for (int i = 0; i < 50; ++i) steerAttitude(turn, {1, 0, 0}, 300, false, dt);
    EXPECT_NEAR(turn.rot.y, 50 * 40 * 0.2f, 1e-2); // 8 degrees a frame while held
    EXPECT_LT(turn.rot.z, 0);                      // right input rolls the right wing down

    Attitude ground;
    ground.rot = {10, 0, 20};
    steerAttitude(ground, {0, 1, 0}, 300, true, dt);
    EXPECT_EQ(ground.rot, Vec3(10, 0, 20)); // no pitch or roll steering on the ground
}

TEST(StepSpeed, AirborneTargetsLowThrottleExtraAndDragSwitch) {
    const float dt = 1.0f / 60;
    struct Case {
        float t;
        float dragTarget;
        float target;
    };
    // At a step of 1/60 s this is 200 * (1 - 7/60), about 176.7. Because it depends on dt, the
    // test has to use the same step in the formula and in the call.
    const float extra = 200 * (1 - 7 * dt);
    // The extra applies up to and including throttle 0.4, where the target is 400 + 176.7. At 0.41
    // it is gone, the target is a plain 410, and the drag target changes from 2 to 50.
    const Case cases[] = {{0, 2, extra}, {0.4f, 2, 400 + extra}, {0.41f, 50, 410}, {1, 50, 1000}};
    for (const auto& c : cases) {
        SpeedState s{300, false, false};
        Attitude a;
        SpeedResult r = stepSpeed(s, a, c.t, 1000, dt);
        EXPECT_FLOAT_EQ(r.dragTarget, c.dragTarget) << c.t;
        EXPECT_NEAR(s.sp, 300 + (c.target - 300) * 0.05f * dt, 1e-3) << c.t;
    }
    // Throttle at 0: the speed tends to just under 200, never 0.
    SpeedState idle{50, false, false};
    Attitude a;
    // Speed closes 5% of its gap per second, so these 300 seconds are 15 time constants. The
    // opening gap of about 127 shrinks to far less than the tolerance of 1.
    for (int i = 0; i < 60 * 300; ++i) stepSpeed(idle, a, 0, 1000, dt);
    EXPECT_NEAR(idle.sp, extra, 1.0);
    // The step is used as the share of the gap to cover: 2 + (50 - 2) * 0.5 = 26.
    EXPECT_NEAR(easeDrag(2, 50, 0.5f), 26, 1e-4);
}

TEST(StepSpeed, GroundRollBrakesAndLiftOffAbove400) {
    const float dt = 1.0f / 60;
    SpeedState s{0, true, false};
    Attitude a;
    a.rot = {10, 5, 10};
    int frames = 0;
    bool lifted = false;
    // The frame cap of 120 simulated seconds makes a jet that does not lift off fail the test
    // instead of looping forever.
    while (!lifted && frames < 60 * 120) {
        lifted = stepSpeed(s, a, 1.0f, 1000, dt).liftedOff;
        ++frames;
    }
    EXPECT_TRUE(lifted);
    EXPECT_FALSE(s.landed);
    EXPECT_GT(s.sp, 400);
    EXPECT_NEAR(a.rot.x, 0, 1e-3); // levelled during the roll
    EXPECT_NEAR(a.rot.y, 5, 1e-6);

    // The brakes override even full throttle. Rolling loss and braking multiply together: 300 * (1
    // - 0.4/60) is 298, and the rolling part takes off another 0.0025.
    SpeedState braking{300, true, true};
    stepSpeed(braking, a, 1.0f, 1000, dt);
    EXPECT_NEAR(braking.sp, 300 * (1 - 0.0005f * dt) * (1 - 0.4f * dt), 1e-3);

    SpeedState idle{300, true, false};
    // With no pull and no brakes only the rolling loss of about 0.0025 is left. The tolerance of
    // 0.001 is tight enough to tell that from no loss at all.
    stepSpeed(idle, a, 0.05f, 1000, dt); // at 5% the engine does not pull
    EXPECT_NEAR(idle.sp, 300 * (1 - 0.0005f * dt), 1e-3);
    EXPECT_TRUE(idle.landed);
}

// Ten seconds of frames let each surface settle at its limit, and the two ailerons end up opposite
// each other. deltaAngle compares by the shortest turn, so -45 and 315 count as the same
// deflection. The stabilizer is compared directly and must therefore keep its sign.
TEST(SteerSurfaces, DeflectWithInputAndReturnToNeutral) {
    ControlSurfaces c;
    for (int i = 0; i < 600; ++i) steerSurfaces(c, {1, 1, 0}, 1.0f / 60);
    EXPECT_NEAR(c.stabilizer.x, -40, 1e-2);
    EXPECT_NEAR(eng::math::deltaAngle(0, c.leftAileron.x), 45, 1e-2);
    EXPECT_NEAR(eng::math::deltaAngle(0, c.rightAileron.x), -45, 1e-2);
    EXPECT_NEAR(eng::math::deltaAngle(0, c.rudder.y), -40, 1e-2);
    for (int i = 0; i < 600; ++i) steerSurfaces(c, {0, 0, 0}, 1.0f / 60);
    EXPECT_NEAR(eng::math::deltaAngle(0, c.leftAileron.x), 0, 1e-2);
    EXPECT_NEAR(eng::math::deltaAngle(0, c.rudder2.y), 0, 1e-2);
}

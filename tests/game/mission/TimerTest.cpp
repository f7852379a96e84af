/*
 * Checks the mission countdown: how it splits the time left, counts down, stops while the game is
 * frozen and triggers radio warnings. Countdown builds a world with a radio and a HUD timer wired
 * to three text fields. Tests step frames by a chosen length, including zero, then read
 * RemainingTime, the texts or the name of the clip being played.
 */
#include "game/mission/Timer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Text.h"
#include "game/mission/RadioFixture.h"
#include "game/state/MissionHud.h"

namespace {

using game::Timer;

struct Countdown {
    eng::World world;
    // Declared after world because it is built inside it.
    TestRadio radio{world};
    Timer* timer = nullptr;
    eng::Text *mins = nullptr, *secs = nullptr, *hundredths = nullptr;

    explicit Countdown(float allowance) {
        eng::BuildScope scope(world);
        auto& hud = world.createObject("HUD");
        timer = &hud.addComponent<Timer>();
        timer->gameTime = allowance;
        mins = &world.createObject("mins").addComponent<eng::Text>();
        secs = &world.createObject("secs").addComponent<eng::Text>();
        hundredths = &world.createObject("ms").addComponent<eng::Text>();
        timer->mins = mins;
        timer->secs = secs;
        timer->MilliSecs = hundredths;
    }
    std::string display() const { return mins->text + ":" + secs->text + "." + hundredths->text; }
};

// For 75.37 the parts are 1 minute, 15 seconds and 37 hundredths. Minutes do not roll over into
// hours, so 6000 gives 100. NaN and negative times read as zero in all three parts.
TEST(Timer, SplitsTheTimeLeftIntoItsThreeReadOuts) {
    struct Case {
        float remaining;
        int m, s, h;
    } cases[] = {{75.37f, 1, 15, 37}, {0, 0, 0, 0},      {59.99f, 0, 59, 99},
                 {60, 1, 0, 0},       {600.5f, 10, 0, 50}, {6000, 100, 0, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}, {-5, 0, 0, 0}};
    for (const Case& c : cases) {
        const Timer::Clock clock = Timer::split(c.remaining);
        EXPECT_EQ(clock.minutes, c.m) << c.remaining;
        EXPECT_EQ(clock.seconds, c.s) << c.remaining;
        EXPECT_EQ(clock.hundredths, c.h) << c.remaining;
    }
    EXPECT_EQ(Timer::twoDigits(5), "05");
    EXPECT_EQ(Timer::twoDigits(0), "00");
    // Two digits are a minimum width; longer numbers are not cut.
    EXPECT_EQ(Timer::twoDigits(100), "100");
}

TEST(Timer, CountsGameTimeDownToZeroAndStaysThere) {
    Countdown c(3.0f);
    c.world.run(60, 1.0 / 60);
    // Sixty frames take one second off three. The tolerance is slightly more than one frame, about
    // 0.017 seconds.
    EXPECT_NEAR(c.timer->RemainingTime, 2.0f, 0.02f);
    EXPECT_EQ(c.mins->text, "00");
    // Only the first digit is compared, since rounding may leave the time just above or just below
    // 2 seconds.
    EXPECT_EQ(c.secs->text.substr(0, 1), "0");
    // Four more seconds pass with about two left, so the value must stop at exactly zero.
    c.world.run(240, 1.0 / 60);
    EXPECT_EQ(c.timer->RemainingTime, 0.0f);
    EXPECT_EQ(c.display(), "00:00.00");
}

TEST(Timer, ANoTimeAllowanceIsZeroFromTheFirstFrame) {
    Countdown c(0.0f);
    c.world.frame(1.0 / 60);
    EXPECT_EQ(c.timer->RemainingTime, 0.0f);
    EXPECT_EQ(c.display(), "00:00.00");
}

TEST(Timer, StandsStillWhileTheGameIsFrozen) {
    Countdown c(120.0f);
    c.world.run(30, 1.0 / 60);
    // The countdown has already run for half a second, so equality later shows that it was halted
    // midway rather than never started.
    const float left = c.timer->RemainingTime;
    const std::string shown = c.display();
    game::freezeGame(c.world.time());
    c.world.run(300, 1.0 / 60);
    EXPECT_EQ(c.timer->RemainingTime, left);
    EXPECT_EQ(c.display(), shown);
}

// The first window includes both its ends: 60.0 and 59.0 give the call, while 60.01 and 58.99 are
// silent. The cases at 30, 29, 10 and 9 hold the same rule for the later calls.
TEST(Timer, WarnsThroughTheRadioInsideEachWindow) {
    struct Case {
        float remaining;
        const char* call;
    } cases[] = {{60.01f, ""},          {60.0f, "oneMinLeft"},     {59.5f, "oneMinLeft"},
                 {59.0f, "oneMinLeft"}, {58.99f, ""},              {45.0f, ""},
                 {30.0f, "ThirtySecleft"}, {29.0f, "ThirtySecleft"}, {10.0f, "tensecRemaining"},
                 {9.0f, "tensecRemaining"}, {8.99f, ""},           {0.0f, ""}};
    for (const Case& k : cases) {
        // A new world and radio for each value keep an earlier call from being heard in the next
        // case.
        Countdown c(k.remaining);
        c.world.frame(0.0); // a frame of no time: exactly `remaining` is left
        EXPECT_EQ(c.timer->RemainingTime, k.remaining);
        EXPECT_EQ(c.radio.speaking(), k.call) << k.remaining;
    }
}

TEST(Timer, WarningsAreSilentOnceTheMissionIsDecided) {
    for (bool complete : {true, false}) {
        // At 60 seconds an undecided mission gets "oneMinLeft", so silence here comes from the
        // mission flag.
        Countdown c(60.0f);
        (complete ? game::MissionState::MComp : game::MissionState::MFail) = true;
        c.world.frame(0.0);
        EXPECT_EQ(c.radio.speaking(), "");
    }
}

} // namespace

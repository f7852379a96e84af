/*
 * Flies the free jet through whole scenes: take-off, steering, ceiling, rolls, landing gear, the
 * bounds of the play area and the finish trigger. JetFixture supplies the world, input, throttle
 * and HUD objects, and its arguments choose between runway and air start and set the height. A
 * test usually runs a tenth of a second so that the level has started, applies input or a gear
 * press, runs on and reads the jet, the HUD objects and JetFlags. JetFlags is static, so it is
 * shared by jets built in the same test, and the order in which they are built and checked
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "JetFixture.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/flight/follow.h"
#include "game/state/MissionHud.h"

using namespace eng;
using game::JetFlags;

TEST(JetController, TakesOffAbove400AndClimbsWithTheStickPulled) {
    JetFixture f(false);
    f.run(0.1);
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_EQ(f.speedText->text, "0\tKN");
    EXPECT_FALSE(f.fire->activeSelf()); // no firing on the ground

    f.throttle->setValue(1);
    f.input.setVirtualAxis("Horizontal", 1); // ignored while rolling
    f.run(8);
    // Eight seconds of full throttle are still too few to lift off; the 12 that follow are enough.
    // This keeps the sideways stick under test while the jet is surely on the ground.
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_NEAR(f.position().x, 0, 1e-3); // no turn on the ground
    EXPECT_NEAR(f.jetObject->transform().eulerAngles().z, 0, 1e-3);
    f.run(12);
    EXPECT_FALSE(JetFlags::Landed);
    EXPECT_GT(f.jet->sp, 400);

    f.input.setVirtualAxis("Horizontal", 0);
    f.input.setVirtualAxis("Vertical", -1); // stick back: nose up
    f.run(10);
    EXPECT_GT(f.position().y, 100);
    EXPECT_TRUE(f.fire->activeSelf());
    // The label shows whole units with the fraction cut off, not rounded: a height of 123.9 reads
    // 123.
    EXPECT_EQ(f.heightText->text,
              std::to_string(static_cast<int>(f.position().y)) + "\tft");
}

TEST(JetController, LiftsOffInTheFrameTheSpeedPasses400AndPutsTheBrakesAway) {
    JetFixture air(true, 300);
    air.run(0.1);
    EXPECT_FALSE(air.brakes->activeSelf()); // brakes belong to the ground

    // The airborne jet's checks have to be done by now: from here on JetFlags::Landed speaks for
    // this second jet.
    JetFixture f(false);
    f.run(0.1);
    EXPECT_TRUE(f.brakes->activeSelf());
    f.throttle->setValue(1);
    float before = 0;
    // Steps one frame at a time and keeps the speed from before the latest frame. When the loop
    // ends, before and sp lie on either side of the frame that lifted off, so a take-off that came
    // a frame late would show as before above 400. The limit of 3600 frames, one minute, stops the
    // loop if the jet never leaves the runway.
    for (int frame = 0; JetFlags::Landed && frame < 60 * 60; ++frame) {
        before = f.jet->sp;
        f.world.frame(1.0 / 60);
    }
    ASSERT_FALSE(JetFlags::Landed);
    EXPECT_LE(before, 400);
    EXPECT_GT(f.jet->sp, 400);
    EXPECT_FALSE(f.brakes->activeSelf());
}

// On a desktop there is nothing to tilt: the keys and the gamepad steer in either stored mode,
// and the mouse, wherever it goes (onto a HUD button, say), does not steer.
TEST(JetController, WithoutATiltSensorKeysAndTheGamepadSteerInEitherMode) {
    struct Source {
        const char* name;
        void (*press)(Input&);
        float pitch; // the input's y after a second; negative raises the nose
    } sources[] = {
        {"Down arrow", [](Input& in) { in.pressKey(KeyCode::DownArrow); }, -1},
        {"left stick back", [](Input& in) { in.setStick(GamepadStick::Left, {0, -1}); }, -1},
        {"mouse to a corner", [](Input& in) { in.setMousePosition({790, 590}); }, 0},
    };
    for (const bool tilt : {true, false}) {
        for (const Source& src : sources) {
            JetFixture f(true, 300);
            // Stored before the first frame, so that the jet starts in this mode; the assertion on
            // tiltControl below confirms it was taken over.
            f.world.settings().setInt("TiltControlOn", tilt ? 1 : 0);
            f.run(0.1);
            ASSERT_EQ(JetFlags::tiltControl, tilt);
            ASSERT_FALSE(f.input.hasTiltSensor());
            src.press(f.input);
            f.run(1);
            EXPECT_NEAR(f.jet->input.y, src.pitch, 1e-3f) << src.name << (tilt ? ", tilt" : ", stick");
            EXPECT_NEAR(f.jet->input.x, 0, 1e-3f) << src.name;
        }
    }
}

// A device that can be tilted steers by its tilt alone in tilt mode.
TEST(JetController, WithATiltSensorTheTiltSteersInTiltMode) {
    JetFixture f(true, 300);
    f.world.settings().setInt("TiltControlOn", 1);
    f.run(1.2); // calibrated a second after start, at rest
    f.input.setAcceleration({0.5f, 0.3f, -0.8f});
    // The key is held as well, so y has to match the tilt although a key that steers on a desktop
    // is down.
    f.input.pressKey(KeyCode::DownArrow);
    f.run(0.5);
    ASSERT_TRUE(f.input.hasTiltSensor());
    const Vec3 tilt = TiltCalibrator::of(f.world)->tilt();
    EXPECT_NE(tilt.y, 0);
    // The tilt is amplified by 1.3 and then limited: 0.5 gives 0.65, while 0.8 would give 1.04 and
    // is cut to 1.
    EXPECT_NEAR(f.jet->input.y, std::clamp(tilt.y * 1.3f, -1.0f, 1.0f), 1e-4f);
}

TEST(JetController, IsHeldUnderTheCeiling) {
    // The jet starts 50 above the ceiling of 900, so it has to be brought down to it, not just
    // stopped on the way up. The lower bound of 890 shows that it is held there and does not drop
    // away.
    JetFixture f(true, 950);
    f.throttle->setValue(1);
    f.run(0.5);
    EXPECT_LE(f.position().y, 900.0f);
    EXPECT_GT(f.position().y, 890.0f);
}

TEST(JetController, GKeyRollsTowardTheStickAndReleaseStopsIt) {
    JetFixture f(true, 300);
    f.run(0.1);
    f.input.setVirtualAxis("Horizontal", -0.5f);
    f.input.pressKey(KeyCode::G);
    f.run(0.1);
    EXPECT_TRUE(f.roll->getBool("MultirolingN"));
    EXPECT_FALSE(f.roll->getBool("Multiroling"));
    f.input.releaseKey(KeyCode::G);
    // Letting go of the key ends the roll almost at once, unlike a swipe, which rolls on for 1.5
    // seconds.
    f.run(0.05);
    EXPECT_FALSE(f.roll->getBool("MultirolingN"));
}

TEST(JetController, GKeyRollsRightWithTheStickCentred) {
    struct Case {
        float stick;
        bool right;
    };
    // Only a stick to the left rolls left; zero falls on the right-hand side.
    for (const Case& c : {Case{-0.5f, false}, Case{0, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.stick);
        JetFixture f(true, 300);
        f.run(0.1);
        f.input.setVirtualAxis("Horizontal", c.stick);
        f.input.pressKey(KeyCode::G);
        f.run(0.1);
        EXPECT_EQ(f.roll->getBool("Multiroling"), c.right);
        EXPECT_EQ(f.roll->getBool("MultirolingN"), !c.right);
    }
}

// Swipes of 40 pixels a frame with fire held; the left one starts where the right one ended,
// since a new touch is measured from the last finger position.
TEST(JetController, SwipesRollTowardTheirSideUntilOneAndAHalfSecondsAfterTheFingerLifts) {
    JetFixture f(true, 300);
    LogCapture log;
    f.run(0.1);
    f.input.setButton("Fire1", true);
    struct Case {
        const char* side;
        float from, step;
        const char *rolling, *other;
    };
    // Six steps of 40 take the first finger from 100 to 340, so the second touch begins at 340.
    // Starting elsewhere would put a jump into its first frame.
    for (const Case& c : {Case{"right", 100, 40, "Multiroling", "MultirolingN"},
                          Case{"left", 340, -40, "MultirolingN", "Multiroling"}}) {
        SCOPED_TRACE(c.side);
        f.input.beginTouch(0, {c.from, 500});
        // The finger rests for one frame, so the touch is registered before it starts to move.
        f.world.frame(1.0 / 60);
        for (int i = 1; i <= 6; ++i) {
            f.input.moveTouch(0, {c.from + c.step * static_cast<float>(i), 500});
            f.world.frame(1.0 / 60);
        }
        EXPECT_TRUE(f.roll->getBool(c.rolling));
        EXPECT_FALSE(f.roll->getBool(c.other));
        EXPECT_TRUE(log.contains(c.side));
        f.input.endTouch(0);
        f.run(1.4);
        EXPECT_TRUE(f.roll->getBool(c.rolling));
        // That makes 1.6 seconds since the finger lifted, just past the 1.5, after 1.4 was still
        // too early.
        f.run(0.2);
        EXPECT_FALSE(f.roll->getBool(c.rolling));
    }
}

TEST(JetController, SwipeRollsOnlyWithFireHeldAboveForty) {
    for (float height : {30.0f, 300.0f}) {
        SCOPED_TRACE(height);
        JetFixture f(true, height);
        LogCapture log;
        f.run(0.1);
        // Fire is held at both heights, so the height alone decides whether the same swipe rolls.
        f.input.setButton("Fire1", true);
        f.input.beginTouch(0, {100, 500});
        f.world.frame(1.0 / 60);
        for (int i = 1; i <= 6; ++i) {
            f.input.moveTouch(0, {100.0f + 40.0f * static_cast<float>(i), 500});
            f.world.frame(1.0 / 60);
        }
        const bool high = height > 40;
        EXPECT_EQ(f.roll->getBool("Multiroling"), high);
        EXPECT_EQ(log.contains("right"), high);
        f.input.endTouch(0);
        f.run(2); // the roll resets 1.5 s after the finger leaves
        EXPECT_FALSE(f.roll->getBool("Multiroling"));
    }
}

TEST(JetController, GearComesUpOnlyInTheAirAndHidesAfterASecond) {
    JetFixture ground(false);
    ground.run(0.1);
    ground.jet->LandingMechanism();
    EXPECT_EQ(JetFlags::counter, 1);
    EXPECT_FALSE(ground.jet->LandngGearup); // not on the ground
    EXPECT_FALSE(ground.gearButton->activeSelf());

    JetFixture air(true, 200);
    air.jet->AirStart = true;
    // Whatever state an air start leaves the gear in, this test needs it down, so that the first
    // press raises it.
    air.gear->setActive(true);
    air.run(0.1);
    EXPECT_TRUE(air.gearButton->activeSelf()); // above 60 with the gear down: it can come up
    EXPECT_FALSE(air.boost->activeSelf());
    air.jet->LandingMechanism();
    EXPECT_TRUE(air.jet->LandngGearup);
    air.run(0.5);
    EXPECT_TRUE(air.gear->activeSelf());
    // The gear object stays visible while it retracts: still there after 0.5 seconds, gone after
    // 1.1. The boost button appears once it has gone.
    air.run(0.6);
    EXPECT_FALSE(air.gear->activeSelf());
    EXPECT_TRUE(air.boost->activeSelf());
    EXPECT_FALSE(air.gearButton->activeSelf()); // above 60 it cannot come down again
    // Only the button is withheld up here. Calling the method directly still lowers the gear, and
    // the gear object shows at once, without the wait of a second.
    air.jet->LandingMechanism();
    EXPECT_FALSE(air.jet->LandngGearup);
    EXPECT_TRUE(air.gear->activeSelf());
}

TEST(JetController, GearTutorialGoesAtTheSecondGearPressEvenWhenRefused) {
    JetFixture f(false); // on the runway every press is refused, and still counts
    auto* image = f.gearTutorial->getComponent<Image>();
    for (int presses = 0; presses <= 3; ++presses) {
        SCOPED_TRACE(presses);
        // The first pass makes no press and checks that the tutorial is there to begin with; the
        // third pass, with two presses, is the first to find it gone.
        if (presses > 0) f.jet->LandingMechanism();
        f.run(0.1);
        EXPECT_EQ(f.gearTutorial->activeSelf(), presses < 2);
        EXPECT_EQ(image->enabled(), presses < 2);
        EXPECT_EQ(f.jet->tut, presses >= 2);
    }
}

// Below 60 the gear may go either way (but not down just above the ground), above 60 only up,
// on the runway never; the boost button shows with the gear up.
TEST(JetController, GearButtonShowsOnlyWhereTheGearMayMove) {
    struct Case {
        const char* where;
        bool airStart;
        float height;
        bool gearUp, shown;
    };
    // Exactly 60 belongs to neither range: with the gear down the button shows at 30 and at 100
    // but not at 60. At 5 it shows only with the gear up, because lowering it that close to the
    // ground is refused.
    const Case cases[] = {
        {"runway, gear down", false, 0, false, false},
        {"runway, gear up", false, 0, true, false},
        {"at 5, gear down", true, 5, false, false},
        {"at 5, gear up", true, 5, true, true},
        {"at 30, gear down", true, 30, false, true},
        {"at 30, gear up", true, 30, true, true},
        {"at 60, gear down", true, 60, false, false},
        {"at 100, gear down", true, 100, false, true},
        {"at 100, gear up", true, 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        JetFixture f(c.airStart, c.height);
        f.gear->setActive(!c.gearUp);
        // The button starts in the opposite of the expected state, so the check passes only if the
        // jet really switched it.
        f.gearButton->setActive(!c.shown);
        f.run(0.1);
        EXPECT_EQ(f.gearButton->activeSelf(), c.shown);
        EXPECT_EQ(f.boost->activeSelf(), c.gearUp);
    }
}

TEST(Follow, EveryBoundOfThePlayAreaTurnsTheJet) {
    struct Case {
        const char* where;
        Vec3 at;
        bool turns;
    };
    // The x bounds themselves count as outside: at 100 and at -100 the jet already turns.
    const Case cases[] = {
        {"inside", {0, 300, 0}, false},       {"past maxz", {0, 300, 101}, true},
        {"past minz", {0, 300, -101}, true},  {"past maxX", {101, 300, 0}, true},
        {"on maxX", {100, 300, 0}, true},     {"past minx", {-101, 300, 0}, true},
        {"on minx", {-100, 300, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        JetFixture f(true, 300);
        auto& bounds = f.jetObject->addComponent<game::follow>();
        bounds.minx = bounds.minz = -100;
        bounds.maxX = bounds.maxz = 100;
        f.run(0.1);
        const float yaw = f.jetObject->transform().eulerAngles().y;
        // Moved only after the yaw was read, and followed by a single frame, so that the
        // difference is one turn and no flight in between.
        f.jetObject->transform().setPosition(c.at);
        f.world.frame(1.0 / 60);
        // A half turn may come out as 180 or -180, hence the absolute value.
        const float turned =
            std::fabs(math::deltaAngle(yaw, f.jetObject->transform().eulerAngles().y));
        EXPECT_NEAR(turned, c.turns ? 180 : 0, 0.5f);
    }
}

// "Tap GEAR after take-off" has done its job once the gear is up: it goes at the first press in
// the air, not only after two, and stays gone when the gear comes down for landing.
TEST(JetController, GearHintGoesOnceTheGearIsUp) {
    JetFixture ground(false);
    auto& hint = ground.world.createObject("gear hint");
    ground.jet->LandGearTutotial = &hint;
    ground.run(0.1);
    // A refused press still counts, so the hint must depend on the gear itself and not on the
    // number of presses.
    ground.jet->LandingMechanism(); // refused on the ground
    ground.run(0.1);
    EXPECT_TRUE(hint.activeSelf()) << "the gear is still down";

    JetFixture air(true, 200);
    air.gear->setActive(true);
    auto& airHint = air.world.createObject("gear hint");
    air.jet->LandGearTutotial = &airHint;
    air.run(0.1);
    EXPECT_TRUE(airHint.activeSelf());
    air.jet->LandingMechanism();
    air.run(0.1);
    // One press was enough here, unlike the gear tutorial, which takes two. The count is 1
    // although the ground jet was pressed as well, so it starts afresh with the second jet.
    EXPECT_EQ(JetFlags::counter, 1);
    EXPECT_FALSE(airHint.activeSelf());
    air.jet->LandingMechanism(); // down again
    air.run(0.1);
    EXPECT_FALSE(airHint.activeSelf());
}

TEST(Follow, TurnsBackAtTheBoundAndSteersOnFromTheNewHeading) {
    JetFixture f(true, 300);
    auto& bounds = f.jetObject->addComponent<game::follow>();
    bounds.maxz = 50;
    f.throttle->setValue(1);
    f.run(0.1);
    const float yaw = f.jetObject->transform().eulerAngles().y;
    f.jetObject->transform().setPosition({0, 300, 50});
    f.world.frame(1.0 / 60);
    EXPECT_NEAR(std::fabs(math::deltaAngle(yaw, f.jetObject->transform().eulerAngles().y)), 180,
                0.5f);
    // Back in the middle, clear of the bound at 50, so that no second turn disturbs the flight.
    // From z = 0 the sign after a second tells the heading: negative means it kept the new one,
    // positive that it went back to the old.
    f.jetObject->transform().setPosition({0, 300, 0});
    f.run(1);
    EXPECT_LT(f.position().z, 0); // flying back, not snapping to the old heading
}

namespace {
// Records the calls in order instead of opening dialogs or changing levels, so a test can compare
// the whole sequence.
struct HudSpy : game::MissionHud {
    std::vector<std::string> calls;
    void dialg() override { calls.push_back("dialg"); }
    void unlockNextLevel() override { calls.push_back("unlockNextLevel"); }
    void next() override { calls.push_back("next"); }
};
} // namespace

TEST(JetController, FinishTriggerShowsTheCompleteDialogThenUnlocks) {
    JetFixture f(true, 100);
    auto& hud = f.world.createObject("gui").addComponent<HudSpy>();
    // The jet gets a collider of its own here, so that there is something to enter the finish
    // trigger.
    f.jetObject->addComponent<BoxCollider>().size = {10, 4, 15};
    auto& finish = f.world.createObject("complete");
    finish.transform().setPosition({0, 100, 60});
    auto& box = finish.addComponent<BoxCollider>();
    // Wide and high compared with the jet, so that a small drift on the way does not carry it
    // past.
    box.size = {100, 100, 10};
    box.isTrigger = true;
    f.throttle->setValue(1);
    f.run(5);
    // Comparing the whole list also proves that neither call is repeated while the jet passes
    // through the trigger, and that next() is not called within these 5 seconds.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"dialg", "unlockNextLevel"}));
}

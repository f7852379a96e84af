#include <gtest/gtest.h>

#include "JetFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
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
    EXPECT_EQ(f.heightText->text,
              std::to_string(static_cast<int>(f.position().y)) + "\tft");
}

TEST(JetController, IsHeldUnderTheCeiling) {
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
    f.run(0.05);
    EXPECT_FALSE(f.roll->getBool("MultirolingN"));
}

TEST(JetController, SwipeRollsOnlyWithFireHeldAboveForty) {
    for (float height : {30.0f, 300.0f}) {
        SCOPED_TRACE(height);
        JetFixture f(true, height);
        LogCapture log;
        f.run(0.1);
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
    air.gear->setActive(true);
    air.run(0.1);
    EXPECT_TRUE(air.gearButton->activeSelf()); // above 60 with the gear down: it can come up
    EXPECT_FALSE(air.boost->activeSelf());
    air.jet->LandingMechanism();
    EXPECT_TRUE(air.jet->LandngGearup);
    air.run(0.5);
    EXPECT_TRUE(air.gear->activeSelf());
    air.run(0.6);
    EXPECT_FALSE(air.gear->activeSelf());
    EXPECT_TRUE(air.boost->activeSelf());
    EXPECT_FALSE(air.gearButton->activeSelf()); // above 60 it cannot come down again
    air.jet->LandingMechanism();
    EXPECT_FALSE(air.jet->LandngGearup);
    EXPECT_TRUE(air.gear->activeSelf());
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
    f.jetObject->transform().setPosition({0, 300, 0});
    f.run(1);
    EXPECT_LT(f.position().z, 0); // flying back, not snapping to the old heading
}

namespace {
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
    f.jetObject->addComponent<BoxCollider>().size = {10, 4, 15};
    auto& finish = f.world.createObject("complete");
    finish.transform().setPosition({0, 100, 60});
    auto& box = finish.addComponent<BoxCollider>();
    box.size = {100, 100, 10};
    box.isTrigger = true;
    f.throttle->setValue(1);
    f.run(5);
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"dialg", "unlockNextLevel"}));
}

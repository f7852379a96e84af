/*
 * Tests the jet that rides on a rig and moves only within a box around it. RailJet builds the rig,
 * the jet as its child and a model with the roll Animator, then the tests feed virtual stick axes
 * and read the jet's local position, local angles and roll flags. Positions and angles are local
 * because the rig itself stands at (100, 300, 0).
 */
#include <gtest/gtest.h>

#include "JetFixture.h"
#include "game/flight/JetController1.h"

using namespace eng;

namespace {
struct RailJet {
    World world;
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
    GameObject& rig = world.createObject("rig");
    GameObject& jetObject = world.createObject("jet", &rig.transform());
    Animator* roll = nullptr;
    game::JetController1* jet = nullptr;

    RailJet() {
        BuildScope scope(world);
        rig.transform().setPosition({100, 300, 0});
        jetObject.setTag("Player");
        roll = &world.createObject("model", &jetObject.transform()).addComponent<Animator>();
        roll->controller = rollController();
        jet = &jetObject.addComponent<game::JetController1>();
        jet->F16 = roll;
        jet->LowerX = -20;
        jet->UpperX = 20;
        jet->LowerY = -10;
        jet->UpperY = 10;
    }
    // The cast drops any part of a frame; 9.9 seconds are 594 frames.
    void run(double s) { world.run(static_cast<int>(s * 60), 1.0 / 60); }
};
} // namespace

TEST(JetController1, ShiftsWithinItsBoxAndNeverLeavesIt) {
    RailJet f;
    f.input.setVirtualAxis("Horizontal", 1);
    f.run(3);
    EXPECT_FLOAT_EQ(f.jetObject.transform().localPosition().x, 20);
    f.input.setVirtualAxis("Horizontal", 0);
    f.input.setVirtualAxis("Vertical", -1); // stick back: the jet rises in its box
    f.run(3);
    // The rise ends 0.1 short of UpperY, while the sideways shift reached UpperX itself.
    EXPECT_FLOAT_EQ(f.jetObject.transform().localPosition().y, 9.9f);
    EXPECT_NEAR(f.jetObject.transform().localPosition().z, 0, 1e-4); // never moves along the path
}

TEST(JetController1, RollsOnATimerAfterTenSecondsAndLevelsThreeSecondsLater) {
    RailJet f;
    f.run(9.9);
    EXPECT_FALSE(f.roll->getBool("Multiroling") || f.roll->getBool("MultirolingN"));
    f.run(0.2);
    // Either direction will do, but exactly one flag must be set: with two bools, != is an
    // exclusive or.
    EXPECT_TRUE(f.roll->getBool("Multiroling") != f.roll->getBool("MultirolingN"));
    f.run(3.0);
    EXPECT_FALSE(f.roll->getBool("Multiroling") || f.roll->getBool("MultirolingN"));
}

// Full stick right and forward: the roll eases toward -45 at rate 2, the pitch toward 50 at
// rate 1; after n frames of 1/60 s an easing at rate r has covered 1 - (1 - r/60)^n of the way.
TEST(JetController1, RollsFastAndPitchesSlowlyTowardTheStickAndNeverTurns) {
    struct Case {
        double seconds;
        float pitch, roll;
    };
    // Half a second is 30 frames: the roll covers 1 - (58/60)^30 = 0.638 of 45, about 28.7, and
    // the pitch 1 - (59/60)^30 = 0.396 of 50, about 19.8. After 8 seconds both are within the
    // tolerance of their ends.
    for (const Case& c : {Case{0.5, 19.83f, -28.73f}, Case{8, 50, -45}}) {
        SCOPED_TRACE(c.seconds);
        RailJet f;
        f.input.setVirtualAxis("Horizontal", 1);
        f.input.setVirtualAxis("Vertical", 1);
        f.run(c.seconds);
        const Vec3 e = f.jetObject.transform().localEulerAngles();
        EXPECT_NEAR(math::deltaAngle(0, e.x), c.pitch, 0.05f);
        EXPECT_NEAR(math::deltaAngle(0, e.z), c.roll, 0.05f);
        EXPECT_NEAR(math::deltaAngle(0, e.y), 0, 1e-3f);
    }
}

/*
 * Checks four small components that move or reveal something: a spinning rotor, damage smoke, an
 * eased turn and a fly-by. Three of them run inside a World for a known number of frames, so their
 * results depend on simulated time alone; the turn is a plain function called once. The fly-by
 * borrows rollController from the jet fixture for its animator.
 */
#include <gtest/gtest.h>

#include "JetFixture.h"
#include "engine/core/World.h"
#include "game/combat/DamageManager.h"
#include "game/flight/TigerRotorRotation.h"
#include "game/flight/smokeActivator.h"
#include "game/flight/translation.h"
#include "game/flight/turning.h"

using namespace eng;
using game::DamageManager;

TEST(TigerRotorRotation, ZWinsOverXAndXOverY) {
    struct Case {
        bool x, y, z;
        Vec3 axis;
    };
    // The flags are tested in order of priority, and with none set the rotor falls back to the y
    // axis.
    const Case cases[] = {{true, false, true, {0, 0, 1}},
                          {true, true, false, {1, 0, 0}},
                          {false, false, false, {0, 1, 0}}};
    for (const auto& c : cases) {
        World world;
        auto& rotor = world.createObject("rotor").addComponent<game::TigerRotorRotation>();
        rotor.speed = 90;
        rotor.x = c.x;
        rotor.y = c.y;
        rotor.z = c.z;
        world.run(10, 0.1); // ten frames of 0.1 s turn it 90 degrees
        Quat want = math::angleAxis(90, c.axis);
        EXPECT_NEAR(math::angle(rotor.transform().rotation(), want), 0, 0.1f);
    }
}

TEST(SmokeActivator, ShowsOnlyBelowThreeQuartersOfTheStartingHitPoints) {
    World world;
    GameObject& jet = world.createObject("jet");
    auto& damage = jet.addComponent<DamageManager>();
    GameObject& smoke = world.createObject("smoke");
    smoke.setActive(false);
    auto& activator = jet.addComponent<game::smokeActivator>();
    activator.DamageSmoke = &smoke;
    // The starting hit points are taken on this first frame, so it must run before HP is changed;
    // the threshold is then 75% of 100. The comparison is strict, so 75 keeps the smoke hidden and
    // 74 shows it.
    world.frame(0.02);
    EXPECT_FLOAT_EQ(activator.temp, 100);

    damage.HP = 75;
    world.frame(0.02);
    EXPECT_FALSE(smoke.activeSelf());
    damage.HP = 74;
    world.frame(0.02);
    EXPECT_TRUE(smoke.activeSelf());
    damage.HP = 100; // healing does not hide it
    world.frame(0.02);
    EXPECT_TRUE(smoke.activeSelf());
}

TEST(Turning, EasesEachAxisAtItsRate) {
    // In a step of 0.1 s x and z cover 60% of their gap and y covers 40%. From 0 to 350 the short
    // way is -10 degrees, hence -6.
    const Vec3 out = game::easeTowardRotation({0, 0, 0}, {10, 10, 350}, 0.1f);
    EXPECT_NEAR(out.x, 6, 1e-4);
    EXPECT_NEAR(out.y, 4, 1e-4);
    EXPECT_NEAR(out.z, -6, 1e-4); // the short way round
}

TEST(translation, FliesAlongItsNoseAtFiftyAndStartsItsRollAfterTwoSeconds) {
    struct Case {
        double seconds;
        bool rolling;
    };
    World world;
    GameObject& flyBy = world.createObject("fly-by");
    flyBy.transform().setEulerAngles({0, 90, 0}); // nose along +x
    auto& model = world.createObject("model", &flyBy.transform()).addComponent<Animator>();
    model.controller = rollController();
    flyBy.addComponent<game::translation>().x = &model;
    double elapsed = 0;
    for (const Case& c : {Case{1.9, false}, Case{2.1, true}, Case{12, true}}) {
        SCOPED_TRACE(c.seconds);
        // Times are totals from the start, so each case runs only the difference: 114, 12 and 594
        // frames. Rounding matters, as a difference such as 2.1 - 1.9 is not exact and a bare cast
        // could lose a frame.
        world.run(static_cast<int>(std::lround((c.seconds - elapsed) * 60)), 1.0 / 60);
        elapsed = c.seconds;
        const Vec3 p = flyBy.transform().position();
        EXPECT_NEAR(p.x, 50 * c.seconds, 1e-2);
        EXPECT_NEAR(p.z, 0, 1e-2);
        EXPECT_EQ(model.getBool("Multiroling"), c.rolling);
    }
}

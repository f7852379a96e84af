// The ground of the flying levels is solid for the player's jet: it lands on the runway on its
// wheels, and it is wrecked by the terrain, the buildings and the trees. The chase camera
// never goes into the ground.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/CombatTest.h"
#include "content/scenes/FlightTest.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FlightOnHit1.h"
#include "game/flight/JetController.h"
#include "game/flight/KeepAboveGround.h"

namespace content {
namespace {

using eng::Vec3;
using game::JetFlags;

// A level with the player's jet held in the hand of the test: its controller is off, so the
// test moves it and sets the speed its contacts are judged by.
struct Level {
    eng::World world{{}, eng::WorldOptions{11}};
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::Handle<eng::GameObject> jet;
    game::JetController* controller = nullptr;

    explicit Level(void (*build)(eng::World&) = buildFlightTest) {
        build(world);
        world.run(3, 1.0 / 60);
        jet = world.findWithTag("Player");
        controller = jet->getComponent<game::JetController>();
        controller->setEnabled(false);
    }

    float groundAt(float x, float z) { return game::groundHeightAt(world, x, z).value_or(-1e9f); }

    // Puts the jet at `at`, airborne, flying at speed `sp`.
    void fly(const Vec3& at, float sp, bool gearDown = true) {
        jet->transform().setPosition(at);
        jet->transform().setEulerAngles({0, 0, 0});
        controller->sp = sp;
        JetFlags::Landed = false;
        if (!gearDown)
            for (auto* leg : {controller->Ftire.get(), controller->Ltire.get(),
                              controller->Rtire.get(), controller->LandGear.get()})
                leg->setActive(false);
        world.run(2, 1.0 / 60);
    }

    // Moves the jet by `step` a frame until something stops it (or `frames` have passed).
    void move(const Vec3& step, int frames = 300) {
        for (int i = 0; i < frames && jet && !JetFlags::Landed; ++i) {
            jet->transform().translate(step, eng::Space::World);
            world.frame(1.0 / 60);
        }
        world.frame(1.0 / 60);
    }

    bool wrecked() const { return !jet && world.findWithTag("Player") == nullptr; }
};

TEST(SolidGround, WheelsOnTheRunwayBelowTouchdownSpeedLandTheJetAndItBrakesToAStop) {
    Level level;
    const float runway = level.groundAt(0, 0);
    level.fly({0, runway + 12, 0}, 250);
    level.move({0, -0.2f, 0});

    ASSERT_FALSE(level.wrecked());
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_EQ(level.jet->getComponent<game::DamageManager>()->HP, 100);
    auto* onHit = level.jet->getComponent<game::FlightOnHit1>();
    ASSERT_NE(onHit, nullptr);
    for (auto* smoke : {onHit->f1.get(), onHit->f2.get()}) {
        ASSERT_NE(smoke, nullptr);
        EXPECT_GT(smoke->particleCount(), 0) << "tyre smoke at touchdown";
    }

    // Roll-out: the pilot takes the controls back, closes the throttle and brakes.
    level.controller->Throtle->setValue(0);
    level.controller->setEnabled(true);
    level.controller->StartBrake();
    level.world.run(300, 1.0 / 60);
    ASSERT_FALSE(level.wrecked()) << "rolling out on the runway";
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_LT(level.controller->sp, 50);
}

// A landing as a pilot flies it: throttle closed, the nose held a few degrees down until the
// wheels meet the runway; then the jet rolls out on its wheels and brakes to a stop.
TEST(SolidGround, ThePilotLandsOnTheRunwayRollsOutAndBrakesToAStop) {
    Level level;
    const float runway = level.groundAt(0, 0);
    level.fly({0, runway + 15, -400}, 250);
    level.controller->Throtle->setValue(0);
    level.controller->setEnabled(true);
    for (int i = 0; i < 900 && level.jet && !JetFlags::Landed; ++i) {
        level.controller->rot.x = 4; // nose down: a glide of a few degrees
        level.world.frame(1.0 / 60);
    }
    ASSERT_FALSE(level.wrecked());
    ASSERT_TRUE(JetFlags::Landed);
    auto* onHit = level.jet->getComponent<game::FlightOnHit1>();
    ASSERT_NE(onHit, nullptr);
    for (auto* smoke : {onHit->f1.get(), onHit->f2.get()}) {
        ASSERT_NE(smoke, nullptr);
        EXPECT_GT(smoke->particleCount(), 0) << "tyre smoke at touchdown";
    }

    // The nose eases level on the ground; the jet stays on the runway while it rolls.
    level.world.run(120, 1.0 / 60);
    ASSERT_FALSE(level.wrecked()) << "rolling out on the runway";
    EXPECT_NEAR(level.jet->transform().position().y - runway, 2.0f, 0.6f);
    level.controller->StartBrake();
    level.world.run(300, 1.0 / 60);
    ASSERT_FALSE(level.wrecked());
    EXPECT_TRUE(JetFlags::Landed);
    EXPECT_LT(level.controller->sp, 50);
    EXPECT_EQ(level.jet->getComponent<game::DamageManager>()->HP, 100);
}

// Too fast on the runway, and any touch of the terrain, the hangars, the tower or the trees,
// wrecks the jet: it is gone, a fireball is left where it was and the chase camera stays.
TEST(SolidGround, TheJetIsWreckedByAFastTouchdownAndByTheScenery) {
    enum Target { Runway, Terrain, Building, Tree };
    const struct {
        const char* what;
        Target target;
        bool gearDown;
    } cases[] = {{"runway above touchdown speed", Runway, true},
                 {"terrain on the wheels", Terrain, true},
                 {"terrain on the belly", Terrain, false},
                 {"hangar", Building, false},
                 {"tree", Tree, false}};
    for (const auto& c : cases) {
        Level level;
        Vec3 at{1500, 0, 1500};
        float sp = 600;
        if (c.target == Runway) {
            at = {0, 0, 0};
            sp = 350;
        } else if (c.target != Terrain) {
            eng::GameObject* thing = c.target == Building ? level.world.findWithTag("Scene")
                                                           : level.world.find("Tree");
            ASSERT_NE(thing, nullptr) << c.what;
            at = thing->transform().position();
        }
        const float ground = level.groundAt(at.x, at.z);
        at.y = ground + 40;
        level.fly(at, sp, c.gearDown);
        level.move({0, -0.3f, 0});
        EXPECT_TRUE(level.wrecked()) << c.what;
        EXPECT_FALSE(JetFlags::Landed) << c.what;
        EXPECT_NE(level.world.find("Chase Camera"), nullptr) << c.what << ": left to watch";
        eng::GameObject* fireball = level.world.find("Explosion");
        ASSERT_NE(fireball, nullptr) << c.what;
        // Buildings and trees stop the jet well above the ground they stand on.
        const float above = fireball->transform().position().y - ground;
        if (c.target == Building || c.target == Tree)
            EXPECT_GT(above, 5.0f) << c.what;
        else
            EXPECT_LT(above, 5.0f) << c.what;
    }
}

// Rolled over a few metres above the runway, the chase rig hangs below the ground; the
// camera stays above it. Upright, it sits where the rig puts it.
TEST(SolidGround, TheChaseCameraNeverGoesIntoTheGround) {
    for (auto build : {buildFlightTest, buildCombatTest}) {
        Level level(build);
        eng::GameObject* camera = level.world.find("Chase Camera");
        ASSERT_NE(camera, nullptr);
        const float runway = level.groundAt(0, -30);
        level.fly({0, runway + 4, 0}, 250, false);
        EXPECT_NEAR(glm::distance(camera->transform().position(),
                                  camera->transform().parent()->position()),
                    0.0f, 1e-3f);
        level.jet->transform().setEulerAngles({0, 0, 180});
        level.world.run(2, 1.0 / 60);
        ASSERT_FALSE(level.wrecked());
        EXPECT_LT(camera->transform().parent()->position().y, runway) << "the rig is underground";
        EXPECT_GE(camera->transform().position().y, runway + 1.9f);
    }
}

} // namespace
} // namespace content

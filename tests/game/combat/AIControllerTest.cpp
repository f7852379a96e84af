/*
 * Flies an AIController against a tagged target in a small world and checks how it picks, chases,
 * fires, breaks away and returns. The pilot steers through FlightSystem, by setting its followed
 * point and flags, and shoots through WeaponController. Tests either let frames run until the
 * pilot acts or set its state by hand to skip the random picking, then step the world in fixed
 * 0.02 s frames so that times can be counted in frames.
 */
#include "game/combat/AIController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponLauncher.h"

namespace game {
namespace {

using eng::Vec3;

// An AI jet at the origin flying along +z, with a gun that counts its shots, and a target.
struct Dogfight {
    eng::World world;
    // Initialised from world, so it has to stay declared after it.
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::GameObject* jet = nullptr;
    FlightSystem* flight = nullptr;
    AIController* pilot = nullptr;
    WeaponController* weapons = nullptr;
    eng::GameObject* target = nullptr;
    int shots = 0;

    explicit Dogfight(bool armed = true, Vec3 targetAt = {0, 0, 200}) {
        physics.setGravity({0, 0, 0});
        eng::BuildScope scope(world);
        target = &world.createObject("target");
        // Has to match the TargetTag given to the pilot below, or the jet would have nothing to
        // pick.
        target->setTag("Player");
        target->transform().setPosition(targetAt);
        jet = &world.createObject("ai jet");
        auto& body = jet->addComponent<eng::RigidBody>();
        body.useGravity = false;
        jet->addComponent<eng::SphereCollider>();
        flight = &jet->addComponent<FlightSystem>();
        if (armed) {
            weapons = &jet->addComponent<WeaponController>();
            auto& gun = jet->addComponent<WeaponLauncher>();
            gun.InfinityAmmo = true;
            gun.FireRate = 0.0f;
            // Stands in for a missile prefab: each shot calls this factory, which counts it. It
            // captures this, so a Dogfight must not be copied or moved once built.
            gun.Missile = {"round", [this](eng::World& w) -> eng::GameObject& {
                               ++shots;
                               return w.createObject("round");
                           }};
            weapons->WeaponLists = {&gun};
        }
        pilot = &jet->addComponent<AIController>();
        pilot->TargetTag = {"Player"};
    }
    // Fifty frames make one simulated second.
    void frames(int n) { world.run(n, 0.02); }
};

TEST(AIController, SwitchesTheFlightModelToAutopilotAndPicksATargetWithinAFewFrames) {
    Dogfight f;
    f.frames(1);
    EXPECT_TRUE(f.flight->AutoPilot);
    f.frames(60); // one draw in five picks: a second is plenty
    ASSERT_EQ(f.pilot->Target.get(), f.target);
    EXPECT_EQ(f.pilot->AIstate, AIState::Attacking);
    EXPECT_TRUE(f.flight->FollowTarget);
}

// With a lock time of 2 s, 90 frames (1.8 s) must leave the pilot without a target, and 150 frames
// (3 s) must have given it one.
TEST(AIController, WaitsTimeToLockBeforePicking) {
    Dogfight f(true, {0, 0, 2000});
    f.pilot->TimeToLock = 2;
    f.frames(90);
    EXPECT_FALSE(f.pilot->Target);
    f.frames(60);
    EXPECT_TRUE(f.pilot->Target);
}

// The target moves between the two frames, so the followed point matches only if it is refreshed
// from the target's current position and not kept from the first frame.
TEST(AIController, ChasesByMovingTheFollowedPointOntoTheTarget) {
    Dogfight f(true, {300, 50, 600});
    f.pilot->Target = f.target;
    f.pilot->AIstate = AIState::Attacking;
    f.flight->FollowTarget = true;
    f.frames(1);
    f.target->transform().setPosition({320, 60, 610});
    f.frames(1);
    EXPECT_EQ(f.flight->PositionTarget, Vec3(320, 60, 610));
    EXPECT_EQ(f.pilot->targetHavior, TargetBehavior::Flying);
}

// The result tells whether the target is in front, not whether a shot was fired: at 500 it is true
// with no shot. At 100 the jet both fires and breaks away.
TEST(AIController, FiresOnlyWithTheTargetInFrontAndClose) {
    struct Case {
        const char* what;
        Vec3 at;
        bool result, fires, breaksAway;
    } cases[] = {
        {"ahead, within attack range", {0, 0, 200}, true, true, false},
        {"ahead, inside half the range", {0, 0, 100}, true, true, true},
        {"ahead, beyond attack range", {0, 0, 500}, true, false, false},
        {"behind", {0, 0, -100}, false, false, false},
        {"well off the nose", {200, 0, 50}, false, false, false},
    };
    for (const Case& c : cases) {
        // A new jet for each case, since the shot count and the state would carry over.
        Dogfight f;
        f.pilot->AttackRate = -1; // every draw fires
        // The warm-up frame runs in Idle, so the shot counted below comes from the direct
        // shootTarget call.
        f.pilot->AIstate = AIState::Idle;
        f.flight->PositionTarget = Vec3(0.0f);
        f.frames(1);
        f.pilot->AIstate = AIState::Attacking;
        const float speedBefore = f.flight->MoveSpeed;
        EXPECT_EQ(f.pilot->shootTarget(c.at), c.result) << c.what;
        EXPECT_EQ(f.shots, c.fires ? 1 : 0) << c.what;
        EXPECT_EQ(f.pilot->AIstate == AIState::TurnPosition, c.breaksAway) << c.what;
        if (c.at.z == 500) {
            EXPECT_GT(f.flight->MoveSpeed, speedBefore) << "speeds up toward a far target";
        }
    }
}

TEST(AIController, BreaksAwayAfterSevenSecondsWithoutAFiringSolution) {
    Dogfight f(true, {0, 0, -150});
    f.pilot->Target = f.target;
    f.pilot->AIstate = AIState::Attacking;
    // Large enough that the return to the battle centre cannot interrupt the timing.
    f.pilot->FlyDistance = 1e6f;
    f.frames(1);
    // Counts the state's time from zero: after 340 more frames about 6.8 s have passed and the
    // pilot still attacks, and 20 frames later, at about 7.2 s, it has broken away.
    f.pilot->timestatetemp = 0;
    f.flight->FollowTarget = false; // hold the heading
    // The target sits on the jet's tail, close but never in front.
    auto tail = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Moved before every frame, because the jet keeps flying and would otherwise leave the
            // target behind.
            f.target->transform().setPosition(f.jet->transform().position() - Vec3(0, 0, 150));
            f.frames(1);
        }
    };
    tail(340);
    EXPECT_EQ(f.pilot->AIstate, AIState::Attacking);
    tail(20);
    EXPECT_EQ(f.pilot->AIstate, AIState::TurnPosition);
    // The break-away runs the followed point ahead and up, and ends after 7 s.
    const Vec3 before = f.flight->PositionTarget;
    tail(1);
    EXPECT_GT(f.flight->PositionTarget.y, before.y);
    // With the frame above this makes 356 frames, about 7.1 s, just over the length of the
    // break-away.
    tail(355);
    EXPECT_EQ(f.pilot->AIstate, AIState::Attacking);
}

// At z = 400 the jet is well past the 100 allowed, so a single frame drops the target, goes Idle
// and puts the followed point back at the origin.
TEST(AIController, StrayingBeyondFlyDistanceSendsItBackToTheBattleCentre) {
    Dogfight f(true, {0, 0, 5000});
    f.pilot->FlyDistance = 100;
    f.pilot->Target = f.target;
    f.pilot->AIstate = AIState::Attacking;
    f.jet->transform().setPosition({0, 0, 400});
    f.frames(1);
    EXPECT_EQ(f.pilot->AIstate, AIState::Idle);
    EXPECT_FALSE(f.pilot->Target);
    EXPECT_EQ(f.flight->PositionTarget, Vec3(0.0f));
}

// Built without a WeaponController or launcher, so the pilot has to get through 2.4 s of hunting
// with no weapons to call on.
TEST(AIController, AJetWithoutWeaponsNeverFiresButStillHunts) {
    Dogfight f(false, {0, 0, 250});
    f.pilot->AttackRate = -1;
    f.frames(120);
    EXPECT_EQ(f.shots, 0);
    EXPECT_TRUE(f.flight->FollowTarget); // it picked and chased all the same
}

} // namespace
} // namespace game

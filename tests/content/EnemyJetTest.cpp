/*
 * Builds enemy jets in a headless world and checks how they are put together, how they fly for a
 * minute and what is left when one is shot down. Sky supplies the ground, physics and a moving
 * target tagged "Player". A jet comes either from buildEnemyJetCarrier, which hands back pointers
 * to its parts, or from the prefab, whose parts are looked up from the carrier. The carrier keeps
 * station on the player while the jet beneath it moves in the carrier's local space, so the two
 * are measured separately.
 */
#include "content/prefabs/EnemyJet.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/EnemyJetAI.h"
#include "game/combat/FlightSystem.h"

namespace content {
namespace {

using eng::Vec3;

// The player as the enemy sees it: something tagged "Player" cruising along +z.
class Cruise : public eng::Behaviour {
public:
    // Units per second: at 60 frames a second the player moves 2 units a frame, or 7200 in a
    // minute.
    float speed = 120;
    void update() override { transform().translate({0, 0, speed * time().deltaTime}); }
};

struct Sky {
    eng::World world{{}, eng::WorldOptions{5}};
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::GameObject* player = nullptr;

    Sky() {
        eng::BuildScope scope(world);
        auto& ground = world.createObject("ground");
        ground.setTag("ground");
        // Reaches 10000 units each way from the origin, so a minute's cruise of 7200 units ends
        // with ground still below.
        ground.addComponent<eng::BoxCollider>().size = {20000, 2, 20000};
        player = &world.createObject("player");
        player->setTag("Player");
        player->transform().setPosition({0, 120, 0});
        player->addComponent<Cruise>();
    }
};

TEST(EnemyJet, IsACarrierWithAJinkingJetAndARollingModel) {
    Sky sky;
    EnemyJet e;
    {
        eng::BuildScope scope(sky.world);
        e = buildEnemyJetCarrier(sky.world, JetKind::TwinTail, sky.player);
    }
    EXPECT_EQ(e.jet->transform().parent(), &e.carrier->transform());
    EXPECT_EQ(e.model->transform().parent(), &e.jet->transform());
    EXPECT_EQ(e.carrier->getComponent<game::FlightSystem>(), e.flight);
    EXPECT_EQ(e.distance->player.get(), sky.player);
    EXPECT_TRUE(e.jet->compareTag("EnemyJet"));
    EXPECT_EQ(e.jet->getComponent<game::DamageManager>(), e.damage);
    EXPECT_TRUE(e.damage->Effect);
    EXPECT_NE(e.jet->getComponent<eng::BoxCollider>(), nullptr);
    auto* roll = e.model->getComponent<eng::Animator>();
    ASSERT_NE(roll, nullptr);
    // Despite its name, the AI's jet field refers to the model's Animator, the one that holds the
    // two roll parameters.
    EXPECT_EQ(e.ai->jet.get(), roll);
    EXPECT_TRUE(roll->hasParameter("Multiroling"));
    EXPECT_TRUE(roll->hasParameter("MultirolingN"));
    EXPECT_GT(e.ai->UpperX, e.ai->LowerX);
    EXPECT_GT(e.ai->UpperY, e.ai->LowerY);
    EXPECT_GT(e.ai->FixedTime, 0);
}

// A minute headless: it keeps its height, stays ahead of the player, jinks, rolls now and then,
// and never touches the ground.
TEST(EnemyJet, FliesAMinuteAheadOfThePlayerUnderItsAI) {
    Sky sky;
    eng::GameObject& carrier =
        sky.world.instantiate(enemyJetPrefab(JetKind::Delta), {0, 120, 160}, eng::math::identity());
    auto* ai = carrier.getComponentInChildren<game::EnemyJetAI>();
    auto* roll = carrier.getComponentInChildren<eng::Animator>();
    auto* keeper = carrier.getComponent<game::DistanceManager>();
    ASSERT_TRUE(ai && roll && keeper);
    // The prefab is given no player, so the keeper must have found it by the time the carrier is
    // handed back.
    EXPECT_EQ(keeper->player.get(), sky.player);

    // Each extreme starts beyond reach on the wrong side, so the first sample replaces it.
    float lowest = 1e9f, minAhead = 1e9f, maxAhead = -1e9f, minX = 1e9f, maxX = -1e9f;
    bool rolled = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        sky.world.frame(1.0 / 60);
        const Vec3 jet = ai->transform().position();
        lowest = std::min(lowest, jet.y);
        // Local to the carrier, so x shows the jinking alone.
        const Vec3 local = ai->transform().localPosition();
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        // Polled after every frame and latched, since a roll may be over long before the loop
        // ends.
        rolled = rolled || roll->getBool("Multiroling") || roll->getBool("MultirolingN");
        if (frame > 10 * 60) { // once the keeper has settled into its rhythm
            minAhead = std::min(minAhead, keeper->zdiff);
            maxAhead = std::max(maxAhead, keeper->zdiff);
        }
    }
    ASSERT_NE(sky.world.findWithTag("EnemyJet"), nullptr);
    EXPECT_GT(lowest, 80);
    // The carrier itself holds its height within 1 unit; the looser floor of 80 above leaves the
    // jet room to dip while jinking.
    EXPECT_NEAR(carrier.transform().position().y, 120, 1);
    EXPECT_GT(minAhead, 100);
    EXPECT_LT(maxAhead, 260);
    EXPECT_LT(minX, -10); // it went both ways
    EXPECT_GT(maxX, 10);
    EXPECT_TRUE(rolled);
}

TEST(EnemyJet, ShotDownItLeavesItsExplosionAndThePlayerNoEnemy) {
    Sky sky;
    EnemyJet e;
    {
        eng::BuildScope scope(sky.world);
        e = buildEnemyJetCarrier(sky.world, JetKind::SweptWing, sky.player);
        // Moving the carrier takes the jet and model along, as they are its descendants.
        e.carrier->transform().setPosition({0, 150, 200});
    }
    sky.world.run(10, 1.0 / 60);
    e.damage->ApplyDamage(100, sky.player);
    // One frame is enough for the kill to take effect. From here the checks search the world,
    // because the pointers in e may no longer be valid.
    sky.world.frame(1.0 / 60);
    EXPECT_EQ(sky.world.findWithTag("EnemyJet"), nullptr);
    EXPECT_NE(sky.world.find("Enemy Jet Explosion"), nullptr);
}

} // namespace
} // namespace content

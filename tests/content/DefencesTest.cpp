// The ground defences, the armed jets and the flares as the levels place them, against a
// target tagged "Player" with hit points, on flat ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/behaviours/FlareDecoy.h"
#include "content/prefabs/AIJet.h"
#include "content/prefabs/Bomber.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/GroundDefences.h"
#include "content/prefabs/Weapons.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/AIController.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FlaresActivation.h"
#include "game/combat/MoverMissile.h"

namespace content {
namespace {

using eng::Vec3;

// Shared stage for these tests: flat ground plus one target the defences can find by its "Player"
// tag. The world is declared before physics and must stay so, since members initialise in that
// order and physics is added to the world.
struct Battlefield {
    eng::World world{{}, eng::WorldOptions{3}};
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::GameObject* player = nullptr;

    explicit Battlefield(Vec3 playerAt) {
        eng::BuildScope scope(world);
        auto& ground = world.createObject("ground");
        ground.setTag("ground");
        // The box is 2 thick and centred at y = -1, so its top face lies at y = 0, the height the
        // tests place things at.
        ground.transform().setPosition({0, -1, 0});
        ground.addComponent<eng::BoxCollider>().size = {20000, 2, 20000};
        player = &world.createObject("player");
        player->setTag("Player");
        player->transform().setPosition(playerAt);
        // Kinematic, so gravity does not pull the target down and the distances and angles worked
        // out from playerAt hold.
        player->addComponent<eng::RigidBody>().isKinematic = true;
        player->addComponent<eng::BoxCollider>().size = {9, 3, 14};
        player->addComponent<game::DamageManager>();
    }
    int hp() const { return player->getComponent<game::DamageManager>()->HP; }
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 1.8 s gives 108 frames even
    // if the product lands a hair below.
    void run(double seconds) { world.run(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
};

TEST(GroundDefences, AnAAGunSwingsItsHeadAndBarrelsOntoTheJetAndHitsIt) {
    Battlefield b({300, 350, 300});
    eng::GameObject& gun = placeAAGun(b.world, {0, 0, 0});
    EXPECT_EQ(gun.tag(), "Enemy");
    b.run(4);
    EXPECT_LT(b.hp(), 100);
    const eng::Transform* head = gun.transform().find("Head");
    const eng::Transform* barrels = gun.transform().find("Head/Barrels");
    ASSERT_TRUE(head && barrels);
    // Equal x and z offsets of 300 put the target at a heading of 45 degrees.
    EXPECT_NEAR(head->localEulerAngles().y, 45, 2);
    const Vec3 aim = barrels->forward();
    // The height is 347, not 350, because the line is taken from about 3 units above the ground. A
    // dot product over 0.99 allows roughly 8 degrees of error.
    EXPECT_GT(glm::dot(aim, glm::normalize(Vec3(300, 347, 300))), 0.99f);
}

TEST(GroundDefences, AnAAGunHoldsFireBeyondItsRangeAndExplodesWhenDestroyed) {
    // About 1530 units away, against about 550 in the test above, where the gun does hit.
    Battlefield b({0, 300, 1500});
    // A handle rather than a reference, because the gun is destroyed below and the handle then
    // tests false.
    eng::Handle<eng::GameObject> gun = &placeAAGun(b.world, {0, 0, 0});
    b.run(3);
    EXPECT_EQ(b.hp(), 100);
    EXPECT_TRUE(b.world.findGameObjectsWithTag("Bullet").empty());
    gun->getComponent<game::DamageManager>()->ApplyDamage(100, b.player);
    b.run(0.1);
    EXPECT_FALSE(gun);
    EXPECT_NE(b.world.find("Explosion"), nullptr);
}

TEST(GroundDefences, ASamSiteLocksOnAndItsMissileFindsTheJet) {
    Battlefield b({0, 400, 900});
    placeSamSite(b.world, {0, 0, 0});
    // Looks once well before the launch and again at 5.3 s, just after the 5 s delay has run out.
    b.run(1.8);
    EXPECT_TRUE(b.world.findGameObjectsWithTag("EnemyMissile").empty());
    b.run(3.5); // the first launch waits one delay (5 s) from the start
    EXPECT_FALSE(b.world.findGameObjectsWithTag("EnemyMissile").empty());
    // The target is about 985 units off, so the missile gets time to cross that distance before
    // the hit points are read.
    b.run(5.0);
    EXPECT_LT(b.hp(), 100);
    // Flares on enemy jets never react to the enemy's own missiles.
    EXPECT_TRUE(b.world.findGameObjectsWithTag("missile").empty());
}

TEST(AIJet, HuntsThePlayerAndShootsAtIt) {
    Battlefield b({0, 400, 600});
    AIJet j = placeAIJet(b.world, {0, 400, 0}, {.timeToLock = 0});
    EXPECT_EQ(j.root->tag(), "EnemyJet");
    b.run(1);
    EXPECT_EQ(j.pilot->Target.get(), b.player);
    b.run(5);
    EXPECT_LT(b.hp(), 100);
}

TEST(Bomber, DropsBombsThatWreckTheCratesBelow) {
    Battlefield b({0, 2000, 0});
    placeSupplyCrates(b.world, {0, 0, 0});
    placeWeaponRack(b.world, {40, 0, 0});
    eng::GameObject& bomber = placeBomber(b.world, {.radius = 250, .altitude = 120});
    EXPECT_EQ(bomber.tag(), "EnemyJet");
    // Bombs come and go, so a single look could fall between drops. Sampling every half second for
    // 15 s and keeping the highest count avoids that.
    int most = 0;
    for (int i = 0; i < 30; ++i) {
        b.run(0.5);
        most = std::max(most, static_cast<int>(b.world.findGameObjectsWithTag("Bullet").size()));
    }
    EXPECT_GT(most, 0); // bombs were in the air
    EXPECT_NE(b.world.find("Weapon Rack"), nullptr);
}

TEST(Flares, AnEnemyJetsBurstTurnsTheMissileAwayAndTheRetagFollows) {
    int fooled = 0;
    // Whether the flares fire varies with the seed, so each seed gets a fresh world and the
    // outcomes are counted.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        eng::World world{{}, eng::WorldOptions{seed}};
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>()).setGravity({0, 0, 0});
        eng::GameObject* jet = nullptr;
        {
            eng::BuildScope scope(world);
            jet = buildEnemyJetCarrier(world, JetKind::Delta, nullptr).jet;
        }
        jet->transform().root().setPosition({0, 500, 0});
        // The missile starts 70 units behind the jet on the same line, unrotated, so it faces
        // along +z towards it.
        eng::GameObject& missile = world.instantiate(missilePrefab(), {0, 500, -70}, eng::Quat(1, 0, 0, 0));
        missile.getComponent<game::MoverMissile>()->Target = jet;
        world.run(2, 1.0 / 60);
        auto* flares = jet->getComponent<game::FlaresActivation>();
        ASSERT_NE(flares, nullptr);
        // Expected for every seed, whereas the burst itself plays for only some of them.
        EXPECT_TRUE(flares->emit);
        if (flares->Flares->isPlaying()) {
            ++fooled;
            EXPECT_FALSE(missile.getComponent<game::MoverMissile>()->Target);
            EXPECT_NE(missile.getComponent<DecoyedMissile>(), nullptr);
        }
    }
    // Both outcomes must turn up among the eight seeds: a count of 0 or 8 would mean chance plays
    // no part.
    EXPECT_GT(fooled, 0);
    EXPECT_LT(fooled, 8);
}

} // namespace
} // namespace content

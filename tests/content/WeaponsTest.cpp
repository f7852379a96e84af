/*
 * Fires prefab rounds from a launcher at the origin towards a wall 60 units down the z axis, then
 * judges each shot by the wall's HP and by which objects are left in the world. Google Test builds
 * the fixture anew for each test, so HP starts at 1000 every time. A test picks the launcher's
 * Missile first, shoots, and then runs frames so that the round can fly, hit and expire.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/prefabs/Weapons.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Damage.h"
#include "game/combat/DamageManager.h"
#include "game/combat/WeaponLauncher.h"

using namespace eng;

namespace {

// Members initialise in declaration order, and the later ones use world, so it has to stay first.
struct WeaponsRange : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.addSubsystem(std::make_unique<PhysicsWorld>());
    GameObject& wall = [this]() -> GameObject& {
        BuildScope scope(world);
        GameObject& g = world.createObject("wall");
        g.setTag("Enemy");
        g.transform().setPosition({0, 0, 60});
        g.addComponent<BoxCollider>().size = {40, 40, 2};
        g.addComponent<game::DamageManager>().HP = 1000;
        return g;
    }();
    GameObject& shooter = world.createObject("shooter");
    game::WeaponLauncher& launcher = shooter.addComponent<game::WeaponLauncher>();

    void fireOnce() {
        // Each call loads exactly one round and lets 0.2 s of world time pass before the shot; the
        // 60 frames after it give the round one second to land.
        launcher.Ammo = 1;
        world.frame(0.2);
        launcher.Shoot();
        world.run(60, 1.0 / 60);
    }
    int hp() const { return wall.getComponent<game::DamageManager>()->HP; }
};

TEST_F(WeaponsRange, GunRoundHitsWhatItIsAimedAt) {
    launcher.Missile = content::gunBulletPrefab();
    launcher.Muzzle = content::muzzleFlashPrefab();
    fireOnce();
    EXPECT_EQ(hp(), 990);
    EXPECT_EQ(world.find("Bullet"), nullptr);
}

// Spent rounds are recycled: the next shot flies the same object, and it hits, hurts and
// expires like a round just built.
TEST_F(WeaponsRange, ARecycledRoundHitsHurtsAndExpiresLikeANewOne) {
    launcher.Missile = content::gunBulletPrefab();
    auto shoot = [&] {
        launcher.Ammo = 1;
        world.frame(0.2);
        launcher.Shoot();
        return world.findWithTag("Bullet");
    };
    GameObject* first = shoot();
    ASSERT_NE(first, nullptr);
    // The raw pointer is kept to compare addresses, while the handle follows one life of the
    // object: it turns false when the round is spent, even though the same object flies again.
    const Handle<GameObject> firstLife(first);
    world.run(60, 1.0 / 60);
    EXPECT_EQ(hp(), 990);
    EXPECT_FALSE(firstLife);

    // Turned away from the wall: the same object flies out and is gone after its 2 s.
    shooter.transform().setEulerAngles({0, 180, 0});
    EXPECT_EQ(shoot(), first) << "recycled";
    // Points left from the first flight would draw a streak from the wall back to the muzzle.
    EXPECT_EQ(first->getComponent<TrailRenderer>()->pointCount(), 0);
    // 110 frames are 1.83 s and the 15 below make 2.08 s, so the two checks bracket the 2 s
    // lifetime.
    world.run(110, 1.0 / 60);
    ASSERT_NE(world.findWithTag("Bullet"), nullptr) << "gone before its time";
    world.run(15, 1.0 / 60);
    EXPECT_EQ(world.findWithTag("Bullet"), nullptr);
    EXPECT_EQ(hp(), 990);

    shooter.transform().setEulerAngles({0, 0, 0});
    EXPECT_EQ(shoot(), first);
    world.run(60, 1.0 / 60);
    EXPECT_EQ(hp(), 980);
    EXPECT_EQ(world.findWithTag("Bullet"), nullptr);
}

TEST_F(WeaponsRange, MissileBlowsUpOnContactLeavingItsFireballAndDebris) {
    launcher.Missile = content::missilePrefab();
    fireOnce();
    EXPECT_EQ(hp(), 940); // the blast, not the touch as well
    EXPECT_EQ(world.find("Missile"), nullptr);
    EXPECT_NE(world.find("Explosion"), nullptr);
    EXPECT_NE(world.find("Debris"), nullptr);
}

TEST_F(WeaponsRange, GunRoundsFlyThroughTheShootersOwnMissiles) {
    launcher.Missile = content::gunBulletPrefab();
    launcher.Ammo = 1;
    world.frame(0.2);
    // One of our missiles comes the other way, right down the line of fire.
    GameObject& missile = world.instantiate(content::missilePrefab());
    missile.transform().setPosition({0, 0, 30});
    missile.transform().setEulerAngles({0, 180, 0});
    const Handle<GameObject> alive(&missile);
    launcher.Shoot();
    // Half a second is enough for the round to pass z 30 and reach the wall.
    world.run(30, 1.0 / 60);
    EXPECT_EQ(hp(), 990);
    EXPECT_TRUE(alive);
}

} // namespace

// Turrets, bomb droppers and the simple projectile, on a small range with real physics.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Bullet.h"
#include "game/combat/Turretfire.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/bombing.h"

namespace game {
namespace {

using eng::Vec3;

// A range with gravity off, so nothing falls unless a test asks for it. Shots are not watched as
// objects: the prefab given to a launcher notes the time at which each one is made, and the tests
// read that list.
struct Field {
    eng::World world;
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
    std::vector<double> shots;

    Field() { physics.setGravity({0, 0, 0}); }

    eng::Prefab counter() {
        // The builder keeps a pointer to this Field, so the Field must stay where it is and
        // outlive every launcher that holds the prefab.
        return {"shot", [this](eng::World& w) -> eng::GameObject& {
                    shots.push_back(w.time().time);
                    return w.createObject("shot");
                }};
    }
    eng::GameObject& box(const char* name, const char* tag, Vec3 at, Vec3 size) {
        eng::BuildScope scope(world);
        eng::GameObject& g = world.createObject(name);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<eng::BoxCollider>().size = size;
        return g;
    }
    WeaponLauncher& launcher(eng::GameObject& on) {
        auto& l = on.addComponent<WeaponLauncher>();
        l.Missile = counter();
        l.InfinityAmmo = true;
        // With endless ammunition and a tiny reload time the launcher holds nothing back, so the
        // spacing of the shots comes from the component under test.
        l.FireRate = 0.001f;
        return l;
    }
    Turretfire& turret(int range, float delay) {
        eng::BuildScope scope(world);
        eng::GameObject& g = world.createObject("turret");
        auto& t = g.addComponent<Turretfire>();
        t.Range = range;
        t.delay = delay;
        t.weapon = &launcher(g);
        return t;
    }
    void run(double seconds) { world.run(static_cast<int>(seconds * 50 + 0.5), 0.02); }
};

// Gives TEST_F a Field of its own. The table tests stay in a separate suite with TEST, since
// GoogleTest does not allow both kinds in one suite, and make a new Field for each row.
struct Ground : ::testing::Test, Field {};

TEST(GroundDefence, TurretFiresOnlyAtAJetInRangeInSightAndInFront) {
    struct Case {
        const char* what;
        Vec3 jet;
        int range;
        bool wall;
        bool fires;
    } cases[] = {
        {"in range, clear, ahead", {0, 20, 150}, 200, false, true},
        {"beyond range", {0, 20, 250}, 200, false, false},
        {"exactly at range", {0, 0, 200}, 200, false, false},
        {"behind a wall", {0, 20, 150}, 200, true, false},
    };
    for (const Case& c : cases) {
        Field g;
        g.box("jet", "Player", c.jet, Vec3(8));
        if (c.wall) g.box("wall", "Scene", {0, 10, 60}, {40, 40, 2});
        Turretfire& t = g.turret(c.range, 0.1f);
        g.run(1.0);
        EXPECT_EQ(!g.shots.empty(), c.fires) << c.what;
        if (c.wall) {
            EXPECT_FALSE(t.fire) << c.what;
        }
    }
}

TEST_F(Ground, TurretTurnsTowardAJetBehindAndFiresOnceItIsInFront) {
    box("jet", "Player", {0, 0, -150}, Vec3(8));
    Turretfire& t = turret(400, 0.1f);
    // Five steps are too few for the half turn, so an early shot would mean the turret fires
    // without facing its target.
    run(0.1);
    EXPECT_TRUE(shots.empty()); // still facing away
    run(2.0);
    ASSERT_FALSE(shots.empty());
    EXPECT_LT(t.transform().forward().z, -0.9f);
}

TEST_F(Ground, TurretShotsAreAtLeastTheDelayApart) {
    box("jet", "Player", {0, 0, 100}, Vec3(8));
    turret(400, 0.5f);
    run(3.0);
    // Makes sure there are gaps to compare, as the loop would pass on an empty list.
    ASSERT_GE(shots.size(), 4u);
    // The small allowance covers rounding in the clock, which adds up steps of 0.02.
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 0.5 - 1e-6);
}

TEST_F(Ground, ARayThatMeetsNothingKeepsTheLastAnswer) {
    eng::GameObject& jet = world.createObject("jet without collider");
    jet.setTag("Player");
    jet.transform().setPosition({0, 0, 100});
    Turretfire& t = turret(400, 0.1f);
    // Set by hand, because the ray has no collider to hit and so cannot give the first answer
    // itself.
    t.fire = true;
    run(0.5);
    EXPECT_TRUE(t.fire);
    EXPECT_FALSE(shots.empty());
}

TEST(GroundDefence, BomberDropsOnlyWithTheGroundAhead) {
    struct Case {
        const char* what;
        const char* groundTag;
        Vec3 euler;
        bool drops;
    } cases[] = {
        {"nose down over the ground", "ground", {90, 0, 0}, true},
        {"nose up", "ground", {-90, 0, 0}, false},
        {"over a roof, not the ground", "Scene", {90, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Field g;
        g.box("floor", c.groundTag, {0, -1, 0}, {400, 2, 400});
        {
            eng::BuildScope scope(g.world);
            eng::GameObject& bomber = g.world.createObject("bomber");
            bomber.transform().setPosition({0, 60, 0});
            bomber.transform().setEulerAngles(c.euler);
            bomber.addComponent<bombing>().bbb = &g.launcher(bomber);
        }
        g.run(4.0);
        EXPECT_EQ(!g.shots.empty(), c.drops) << c.what;
        // At most one drop a second.
        EXPECT_LE(g.shots.size(), 5u) << c.what;
    }
}

struct Projectile : Ground {
    int blasts = 0;
    // The base constructor has switched gravity off; bombs need it to fall.
    Projectile() { physics.setGravity({0, -9.81f, 0}); }
    eng::GameObject& drop(Vec3 at) {
        eng::BuildScope scope(world);
        eng::GameObject& g = world.createObject("bomb");
        g.transform().setPosition(at);
        g.addComponent<eng::RigidBody>().mass = 50;
        g.addComponent<eng::SphereCollider>().radius = 0.5f;
        g.addComponent<Bullet>().miniExplosion = {"blast", [this](eng::World& w) -> eng::GameObject& {
                                                      ++blasts;
                                                      return w.createObject("blast");
                                                  }};
        return g;
    }
};

TEST_F(Projectile, DestroysACubAndBurstsOnIt) {
    // Handles rather than references, because a handle reads as false once its object is
    // destroyed.
    eng::Handle<eng::GameObject> cub = &box("crate", "cub", {0, 0, 0}, Vec3(4));
    eng::Handle<eng::GameObject> bomb = &drop({0, 10, 0});
    eng::LogCapture log;
    // The bomb falls 7.5 units before its lower side meets the crate top at height 2, which takes
    // about 1.2 s.
    run(2.0);
    EXPECT_FALSE(cub);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(log.contains("collision"));
    run(1.1);
    EXPECT_EQ(world.find("blast"), nullptr); // the burst lasts a second
}

TEST_F(Projectile, PassesArmsAndStillHitsWhatComesNext) {
    eng::Handle<eng::GameObject> arms = &box("mast", "arms", {0, 0, 0}, {4, 1, 4});
    eng::Handle<eng::GameObject> cub = &box("crate", "cub", {0, -10, 0}, Vec3(4));
    eng::Handle<eng::GameObject> bomb = &drop({0, 6, 0});
    run(1.5);
    EXPECT_TRUE(bomb); // touched the mast, flies on
    EXPECT_EQ(blasts, 0);
    // Takes away whatever may be holding the bomb up. From the mast to the crate is a drop of up
    // to 8.5 units, about 1.3 s, so the hit comes before the bomb's five seconds are over.
    world.destroy(*arms);
    run(2.0);
    EXPECT_FALSE(cub);
    EXPECT_EQ(blasts, 1);
}

TEST_F(Projectile, BurstsOnAnythingElseAndLivesAtMostFiveSeconds) {
    box("rock", "Untagged", {0, 0, 0}, Vec3(4));
    eng::Handle<eng::GameObject> rock = world.find("rock");
    eng::Handle<eng::GameObject> bomb = &drop({0, 10, 0});
    run(2.0);
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(rock);
    EXPECT_EQ(blasts, 1);
    // Dropped far to the side of the rock with nothing below, so only its age can end it. The two
    // looks, at 4.9 and 5.1 s, bracket the limit.
    eng::Handle<eng::GameObject> lost = &drop({500, 10, 0});
    run(4.9);
    EXPECT_TRUE(lost);
    run(0.2);
    EXPECT_FALSE(lost);
}

} // namespace
} // namespace game

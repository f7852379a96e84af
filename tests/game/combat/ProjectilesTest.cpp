/*
 * Sends missiles, bullets and blasts through simulated time and checks where they fly, whom they
 * hurt and when they vanish. The tests build objects in the fixture's World, set public fields on
 * the components, advance in frames of 1/60 s and read back positions, hit points, log lines and
 * handles. A Handle that turns false means the object was destroyed, so timed events are bracketed
 * by one check shortly before they are due and one shortly after.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "engine/core/Log.h"
#include "game/combat/Explosion.h"
#include "game/combat/ExplosionObject.h"

using namespace eng;
using combattest::Range;

namespace {

using ProjectileTest = Range;

GameObject& missile(World& w, Vec3 at, Vec3 facing) {
    BuildScope scope(w);
    GameObject& g = w.createObject("missile");
    g.transform().setPosition(at);
    g.transform().setForward(facing);
    g.addComponent<RigidBody>().useGravity = false;
    auto& m = g.addComponent<game::MoverMissile>();
    // Zero noise lets a heading be compared to within 1e-4, and 30 s of life outlasts the tests
    // that keep this default.
    m.Noise = Vec3(0.0f);
    m.Speed = m.SpeedMax = 2000; // 40 m/s at the 0.02 s physics step
    m.LifeTime = 30;
    return g;
}

TEST_F(ProjectileTest, BulletFliesStraightAlongItsNose) {
    GameObject& b = bullet(world, 50);
    // A yaw of 90 degrees turns the nose from +z to +x, so 1 s at speed 50 ends near x = 50.
    b.transform().setEulerAngles({0, 90, 0});
    run(1.0);
    const Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, 50, 1.5f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
}

TEST_F(ProjectileTest, MissileHomesOnItsTargetAndFliesOnStraightOnceItLosesIt) {
    GameObject& enemy = world.createObject("enemy");
    enemy.transform().setPosition({40, 0, 100}); // cos 0.93: inside the cone
    GameObject& m = missile(world, {0, 0, 0}, {0, 0, 1});
    auto* mover = m.getComponent<game::MoverMissile>();
    mover->Target = &enemy;
    const auto aim = [&] {
        return game::aimCosine(m.transform().forward(), m.transform().position(),
                               enemy.transform().position());
    };
    const float before = aim();
    run(0.5);
    EXPECT_GT(aim(), 0.99f); // turned toward it
    EXPECT_GT(aim(), before);
    EXPECT_EQ(mover->Target.get(), &enemy);

    enemy.transform().setPosition({0, 0, -500}); // behind: out of the cone
    // One frame must be enough to drop the target. The heading is read only after that, so the
    // last half second covers flight without a target.
    frame();
    EXPECT_FALSE(mover->Target);
    const Vec3 heading = m.transform().forward();
    run(0.5);
    EXPECT_NEAR(glm::dot(m.transform().forward(), heading), 1.0f, 1e-4f);
}

TEST_F(ProjectileTest, SeekingMissileSearchesOnlyAfterItsFrameCountPicksTheNearest) {
    // Created first on purpose: a search that took the first tagged object would pick this one at
    // 60, not the nearer one at about 30.4.
    GameObject& far = world.createObject("far");
    far.setTag("Enemy");
    far.transform().setPosition({0, 0, 60});
    GameObject& near = world.createObject("near");
    near.setTag("Enemy");
    near.transform().setPosition({5, 0, 30});
    GameObject& m = missile(world, {0, 0, 0}, {0, 0, 1});
    auto* mover = m.getComponent<game::MoverMissile>();
    mover->Seeker = true;
    mover->DurationLock = 10;
    // Standing still keeps both distances fixed while the frames are counted.
    mover->Speed = mover->SpeedMax = 0;
    world.run(10, 1.0 / 60);
    EXPECT_FALSE(mover->Target);
    world.run(2, 1.0 / 60);
    EXPECT_EQ(mover->Target.get(), &near);
    EXPECT_TRUE(mover->locked);
}

TEST_F(ProjectileTest, MissileGoesOffHalfASecondBeforeItsLifeEnds) {
    GameObject& m = missile(world, {0, 0, 0}, {0, 0, 1});
    m.getComponent<game::MoverMissile>()->LifeTime = 1;
    m.addComponent<game::Damage>();
    Handle<GameObject> h(&m);
    // run() rounds to whole frames: 27 end at 0.45 s and 6 more at 0.55 s, on either side of the
    // 0.5 s mark.
    run(0.45);
    EXPECT_TRUE(h);
    run(0.1);
    EXPECT_FALSE(h);
}

// ---- Contact rule ----------------------------------------------------------------------------

struct ContactCase {
    const char* name;
    const char* tag; // of the touched object
    bool explosive;
    int hpAfter;  // touched object
    bool goesOff; // the projectile is gone, with its log line
};

class ContactRuleTest : public Range, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRuleTest, TouchCountsUnlessItIsScenerySpareOrOwnKind) {
    const ContactCase& c = GetParam();
    LogCapture log;
    GameObject& hit = target("box", {0, 0, 6}, c.tag);
    GameObject& b = bullet(world, 30, c.explosive);
    Handle<GameObject> shot(&b);
    auto* dmg = b.getComponent<game::Damage>();
    dmg->ExplosionRadius = 3;
    // The near face of the box is at z = 5 and the bullet's radius is 0.25, so at speed 30 they
    // meet after about 0.16 s.
    run(0.5);
    EXPECT_EQ(hp(hit), c.hpAfter);
    EXPECT_EQ(!shot, c.goesOff);
    const std::string line =
        std::string("Bullet, in damage other collider name and tag: box, and ") + c.tag;
    // Counting the line, not just finding it, also catches a bullet that goes off twice.
    EXPECT_EQ(log.count(line), c.goesOff ? 1 : 0);
}

// A box starts at 100 HP and a hit takes 20, so 80 means exactly one hit. The case names become
// part of the test names, so they must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Tags, ContactRuleTest,
    ::testing::Values(ContactCase{"enemy", "Enemy", false, 80, true},
                      // the blast hurts it, the touch itself does not: one hit, not two
                      ContactCase{"enemyExplosive", "Enemy", true, 80, true},
                      ContactCase{"untagged", "Untagged", false, 80, true},
                      ContactCase{"particle", "Particle", false, 100, false},
                      ContactCase{"runway", "runway", true, 100, false},
                      ContactCase{"ownKind", "Bullet", false, 100, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProjectileTest, BlastHurtsEveryoneInRangeTheShooterToo) {
    GameObject& me = target("me", {0, 0, -4}, "Player");
    GameObject& enemy = target("enemy", {3, 0, 3});
    GameObject& distant = target("distant", {0, 0, 40});
    // At speed 0 the bullet stays at the origin, touching none of the boxes, until Active() is
    // called by hand. The enemy is about 4.2 away and the shooter 4, both within the radius of 10.
    GameObject& b = bullet(world, 0, true);
    auto* dmg = b.getComponent<game::Damage>();
    dmg->Owner = &me;
    dmg->ExplosionRadius = 10;
    // On a game::Damage object the name Damage means the class itself and hides the inherited
    // field, so the amount is set through the base class.
    static_cast<game::DamageBase&>(*dmg).Damage = 30;
    frame();
    dmg->Active();
    EXPECT_EQ(hp(me), 70);
    EXPECT_EQ(hp(enemy), 70);
    EXPECT_EQ(hp(distant), 100);
    // No frame may pass before this call: dmg is a plain pointer, and a projectile that has gone
    // off is destroyed.
    dmg->Active(); // already gone off: no second blast
    EXPECT_EQ(hp(enemy), 70);
}

TEST_F(ProjectileTest, TimerSetsItOffAndLeavesTheEffect) {
    GameObject& b = bullet(world, 0);
    auto* dmg = b.getComponent<game::Damage>();
    dmg->TimeActive = 0.5f;
    dmg->LifeTimeEffect = 1;
    dmg->Effect = {"flash", [](World& w) -> GameObject& { return w.createObject("flash"); }};
    Handle<GameObject> shot(&b);
    run(0.45);
    EXPECT_TRUE(shot);
    EXPECT_EQ(world.find("flash"), nullptr);
    run(0.1);
    EXPECT_FALSE(shot);
    EXPECT_NE(world.find("flash"), nullptr);
    // This ends at 1.65 s, past the 0.5 s timer plus the 1 s the effect is given.
    run(1.1);
    EXPECT_EQ(world.find("flash"), nullptr);
}

// ---- Effects ------------------------------------------------------------------------------------

TEST_F(ProjectileTest, ExplosionPushesBodiesInItsRadiusAndDebrisScatters) {
    GameObject& crate = world.createObject("crate");
    crate.transform().setPosition({2, 0, 0});
    crate.addComponent<RigidBody>();
    crate.addComponent<BoxCollider>();
    // Declared outside the block because the debris prefab captures it by reference and is still
    // held by the component after the block ends.
    std::vector<Handle<GameObject>> pieces;
    {
        BuildScope scope(world);
        GameObject& blast = world.createObject("blast");
        auto& e = blast.addComponent<game::Explosion>();
        e.Force = 500;
        e.Radius = 10;
        auto& d = blast.addComponent<game::ExplosionObject>();
        d.Debris = {"piece", [&pieces](World& w) -> GameObject& {
                        GameObject& g = w.createObject("piece");
                        pieces.push_back(&g);
                        return g;
                    }};
        d.Num = 12;
        d.Scale = 3;
        d.LifeTimeObject = 1;
    }
    frame();
    ASSERT_EQ(pieces.size(), 12u);
    for (auto& p : pieces) {
        const Vec3 q = p->transform().position();
        EXPECT_TRUE(q.x >= -1.0f && q.x <= 0.9f && q.z >= -1.0f && q.z <= 0.9f) << q.x << q.z;
        EXPECT_TRUE(q.y >= -1.0f && q.y <= 1.9f) << q.y;
        EXPECT_EQ(p->transform().localScale(), Vec3(3));
    }
    run(0.1);
    // The blast is at the origin and the crate at x = 2, so an outward push shows as positive x
    // velocity.
    EXPECT_GT(crate.getComponent<RigidBody>()->velocity().x, 0.5f);
    run(1.0);
    for (auto& p : pieces) EXPECT_FALSE(p);
}

} // namespace

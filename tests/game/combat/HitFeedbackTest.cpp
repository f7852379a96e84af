/*
 * Checks what a player gets to see or earn when something is hit: cash for a crash with an enemy
 * jet, and the picture and radio talk that follow a shot. Collisions are handmade and passed
 * straight to the handlers, while the timed parts run in steps of 0.01 s. The projectile and the
 * picture are separate objects, with no reference between them set up here.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "game/combat/CollisionCashChecker.h"
#include "game/combat/HitTexof.h"
#include "game/combat/HittexOn.h"
#include "game/mission/RadioFixture.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"

namespace {

eng::Collision contactWith(eng::GameObject& other) {
    eng::Collision c;
    c.gameObject = &other;
    c.collider = other.getComponent<eng::Collider>();
    return c;
}

eng::GameObject& solid(eng::World& world, const char* name, const char* tag) {
    eng::BuildScope scope(world);
    auto& go = world.createObject(name);
    go.setTag(tag);
    go.addComponent<eng::BoxCollider>();
    return go;
}

TEST(CollisionCashChecker, PaysItsAmountForTheFirstEnemyJetContactOnly) {
    eng::World world;
    auto& checker = world.createObject("crate").addComponent<game::CollisionCashChecker>();
    checker.Amount = 300;
    eng::GameObject& rock = solid(world, "rock", "Scene");
    eng::GameObject& enemy = solid(world, "enemy", "EnemyJet");

    // The rock comes first to show that a contact which pays nothing does not use up the one
    // payment.
    checker.onCollisionEnter(contactWith(rock));
    EXPECT_EQ(world.settings().getInt(game::keys::Cash), 0);
    checker.onCollisionEnter(contactWith(enemy));
    checker.onCollisionEnter(contactWith(enemy));
    EXPECT_EQ(world.settings().getInt(game::keys::Cash), 300);
}

// The HUD's hit/miss picture and one projectile of the player's.
struct HitPicture {
    eng::World world;
    TestRadio radio{world};
    eng::Image* picture = nullptr;
    eng::Sprite hit = eng::Sprites::crosshair();
    eng::Sprite miss = eng::Sprites::ring();

    HitPicture() {
        eng::BuildScope scope(world);
        auto& go = world.createObject("hit tex");
        // The fixture hands no pointer to the projectile, so this tag is what marks the picture
        // for it.
        go.setTag("HitTex");
        picture = &go.addComponent<eng::Image>();
        picture->setEnabled(false);
        go.addComponent<game::HitTexof>();
    }
    game::HittexOn& fire() {
        eng::BuildScope scope(world);
        auto& h = world.createObject("bullet").addComponent<game::HittexOn>();
        h.hit = hit;
        h.mis = miss;
        return h;
    }
    void run(double seconds) { world.run(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    bool shows(const eng::Sprite& s) const {
        // Comparing textures tells hit from miss, so the two sprites must not share one.
        return picture->enabled() && picture->sprite.texture == s.texture;
    }
};

TEST(HitPicture, AHitShowsTheHitPictureForOneSecondAndNoMissFollows) {
    HitPicture hud;
    auto& bullet = hud.fire();
    hud.run(0.5);
    bullet.onCollisionEnter(contactWith(solid(hud.world, "enemy", "EnemyJet")));
    EXPECT_TRUE(bullet.chk);
    EXPECT_TRUE(hud.shows(hud.hit));
    // The hit came at 0.5 s, so its picture is due to go at 1.5 s, the same moment at which a miss
    // would show. The looks at 1.45 and 1.55 s enclose both.
    hud.run(0.95);
    EXPECT_TRUE(hud.shows(hud.hit));
    hud.run(0.1);
    EXPECT_FALSE(hud.picture->enabled());
    hud.run(1.0); // the projectile's 1.5 s have passed: it hit, so no miss
    EXPECT_FALSE(hud.picture->enabled());
}

TEST(HitPicture, ANonEnemyTouchIsNoHit) {
    HitPicture hud;
    auto& bullet = hud.fire();
    bullet.onCollisionEnter(contactWith(solid(hud.world, "rock", "Scene")));
    EXPECT_FALSE(bullet.chk);
    EXPECT_FALSE(hud.picture->enabled());
}

TEST(HitPicture, NoHitWithinOneAndAHalfSecondsShowsTheMissPicture) {
    HitPicture hud;
    hud.fire();
    hud.run(1.45);
    EXPECT_FALSE(hud.picture->enabled());
    hud.run(0.1);
    EXPECT_TRUE(hud.shows(hud.miss));
}

TEST(HitPicture, AProjectileGoneBeforeThenShowsNothing) {
    HitPicture hud;
    auto& bullet = hud.fire();
    hud.run(1.0);
    hud.world.destroy(bullet.gameObject());
    hud.run(1.0);
    EXPECT_FALSE(hud.picture->enabled());
}

TEST(HitPicture, AboutOneMissInThreeGetsThePepTalkAndNoneOnceTheMissionIsDecided) {
    HitPicture hud;
    int talks = 0;
    for (int i = 0; i < 300; ++i) {
        // The timed check is called directly, which spares running 1.5 s for each of the 300
        // shots.
        hud.fire().dis();
        talks += hud.radio.speaking() == "ClearupMind";
        // Silenced each time, or one talk would be counted again for the shots after it.
        hud.radio.silence();
    }
    // At one in three the spread is about 8, so 25 allows roughly three times that.
    EXPECT_NEAR(talks, 100, 25);

    game::MissionState::MComp = true;
    // At the usual odds, 30 misses without a talk have a chance of about five in a million, so
    // silence here is no accident.
    for (int i = 0; i < 30; ++i) hud.fire().dis();
    EXPECT_EQ(hud.radio.speaking(), "");
}

} // namespace

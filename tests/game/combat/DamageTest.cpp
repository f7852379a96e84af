/*
 * Checks what a hit does to a DamageManager: points lost, destruction, reward, radio call and
 * wreck. Each test builds a fresh DamageWorld, adds a tagged target and calls ApplyDamage
 * directly, so results are read at once from the world, its Cash setting and the fake radio. Only
 * the removal test runs a frame, because a killed object stops being found straight away but
 * leaves the object count later.
 */
#include "game/combat/DamageManager.h"

#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/mission/RadioFixture.h"
#include "game/state/Keys.h"

namespace {

using game::DamageManager;

// The radio is built from the world, so world has to stay declared first.
struct DamageWorld {
    eng::World world;
    TestRadio radio{world};

    DamageManager& target(const char* tag, int hp = 100) {
        eng::BuildScope scope(world);
        auto& go = world.createObject("target");
        go.setTag(tag);
        auto& d = go.addComponent<DamageManager>();
        d.HP = hp;
        return d;
    }
    int cash() { return world.settings().getInt(game::keys::Cash); }
};

TEST(DamageManager, HitsCountDownAndTheKillingHitDestroysAtTheEndOfTheFrame) {
    DamageWorld w;
    auto& jet = w.target("EnemyJet");
    // The handle is taken while the jet lives, so it can show the moment the object stops counting
    // as alive.
    eng::Handle<eng::GameObject> object = &jet.gameObject();

    jet.ApplyDamage(40, nullptr);
    EXPECT_EQ(jet.HP, 60);
    EXPECT_TRUE(object);

    jet.ApplyDamage(60, nullptr);
    EXPECT_EQ(jet.HP, 0);
    EXPECT_FALSE(object); // skipped at once ...
    EXPECT_EQ(w.world.findWithTag("EnemyJet"), nullptr);
    // The count still includes the dead jet here, although the tag lookup above no longer finds
    // it.
    const std::size_t before = w.world.objectCount();
    w.world.frame(1.0 / 60);
    EXPECT_EQ(w.world.objectCount(), before - 1); // ... and gone at the end of the frame
}

TEST(DamageManager, AnEnemyJetPaysOneThousandOnceAndTheRadioCallsIt) {
    DamageWorld w;
    w.world.settings().setInt(game::keys::Cash, 250);
    auto& jet = w.target("EnemyJet");

    // 150 damage against 100 points kills at the first hit, so Cash goes from 250 to 1250 and the
    // two later hits add nothing.
    jet.ApplyDamage(150, nullptr);
    // More bullets of the same frame land on a dead jet.
    jet.ApplyDamage(50, nullptr);
    jet.ApplyDamage(50, nullptr);

    EXPECT_EQ(w.cash(), 1250);
    EXPECT_TRUE(w.radio.speaking() == "TargtDestroyed" || w.radio.speaking() == "NiceShot")
        << w.radio.speaking();
}

// A jet shot to exactly 0 is as dead as one shot below it: the rounds still arriving in that
// frame pay nothing more, leave no second wreck and make no second radio call.
TEST(DamageManager, ADeadJetIgnoresFurtherHitsWhetherItsPointsEndAtZeroOrBelow) {
    // With 100 points, the first case ends exactly at zero and the second overshoots.
    for (int killingHit : {100, 150}) {
        DamageWorld w;
        auto& jet = w.target("EnemyJet");
        int wrecks = 0;
        jet.Effect = {"wreck", [&wrecks](eng::World& world) -> eng::GameObject& {
                          ++wrecks;
                          return world.createObject("wreck");
                      }};
        jet.ApplyDamage(killingHit, nullptr);
        const int hpAtDeath = jet.HP;
        // The call for the kill itself is cleared, so whatever is heard afterwards comes from the
        // later hits.
        w.radio.silence();
        jet.ApplyDamage(10, nullptr);
        // A hit of 0 cannot change HP, so only the cash, wreck and radio checks would notice it
        // being handled as a second kill.
        jet.ApplyDamage(0, nullptr);

        EXPECT_EQ(w.cash(), DamageManager::KillReward) << killingHit;
        EXPECT_EQ(wrecks, 1) << killingHit;
        EXPECT_EQ(w.radio.speaking(), "") << killingHit;
        EXPECT_EQ(jet.HP, hpAtDeath) << killingHit;
    }
}

TEST(DamageManager, TheRadioPicksEitherCallWithEqualChance) {
    DamageWorld w;
    int destroyed = 0, nice = 0;
    for (int i = 0; i < 400; ++i) {
        w.target("EnemyJet").ApplyDamage(100, nullptr);
        const std::string call = w.radio.speaking();
        destroyed += call == "TargtDestroyed";
        nice += call == "NiceShot";
        w.radio.silence();
    }
    EXPECT_EQ(destroyed + nice, 400);
    // For 400 fair draws the standard deviation is 10, so the margin of 40 allows four of them
    // either way.
    EXPECT_NEAR(nice, 200, 40);
    EXPECT_EQ(w.cash(), 400 * DamageManager::KillReward);
}

TEST(DamageManager, OtherObjectsDieWithoutRewardOrRadio) {
    // Enemy is a prefix of EnemyJet, which shows that the whole tag has to match.
    for (const char* tag : {"Player", "Enemy", "Untagged"}) {
        DamageWorld w;
        auto& d = w.target(tag);
        d.ApplyDamage(100, nullptr);
        EXPECT_TRUE(d.gameObject().destroying()) << tag;
        EXPECT_EQ(w.cash(), 0) << tag;
        EXPECT_EQ(w.radio.speaking(), "") << tag;
    }
}

TEST(DamageManager, TheDeathEffectIsLeftWhereTheObjectDiesAndKeepsItsVelocity) {
    DamageWorld w;
    auto& jet = w.target("EnemyJet");
    const eng::Vec3 at{10, 200, -30};
    const eng::Quat facing = eng::math::euler({0, 90, 0});
    jet.transform().setPosition(at);
    jet.transform().setRotation(facing);
    auto& body = jet.gameObject().addComponent<eng::RigidBody>();
    body.useGravity = false;
    // The jet faces 90 degrees away from its direction of travel, so a wreck speed rebuilt from
    // the facing would fail.
    body.setVelocity({0, 0, 120});
    jet.Effect = {"wreck", [](eng::World& world) -> eng::GameObject& {
                      auto& go = world.createObject("wreck");
                      go.addComponent<eng::RigidBody>().useGravity = false;
                      return go;
                  }};

    jet.ApplyDamage(100, nullptr);

    // No frame has run since the hit, so ApplyDamage itself must have built, placed and launched
    // the wreck.
    eng::GameObject* wreck = w.world.find("wreck");
    ASSERT_NE(wreck, nullptr);
    EXPECT_NEAR(glm::distance(wreck->transform().position(), at), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(wreck->transform().rotation(), facing)), 1.0f, 1e-5f);
    EXPECT_NEAR(wreck->getComponent<eng::RigidBody>()->velocity().z, 120.0f, 1e-3f);
}

} // namespace

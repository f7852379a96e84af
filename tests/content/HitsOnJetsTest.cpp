// Rounds and blasts against the game's own jets: whatever piece of a jet is touched, the hit
// reaches the jet's hit points.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/PlayerJet.h"
#include "content/prefabs/Radio.h"
#include "content/prefabs/Weapons.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/combat/Damage.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FlaresActivation.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/EnemyJetAI.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/JetController.h"

namespace content {
namespace {

using eng::Vec3;

constexpr Vec3 kAt{0, 300, 0};

// A jet hanging still in the sky, so a shot from a known place meets it where expected.
struct Target {
    std::string kind;
    eng::GameObject* hull = nullptr; // the object of the collider a shot touches
    game::DamageManager* damage = nullptr;
};

struct Sky {
    eng::World world{{}, eng::WorldOptions{3}};
    eng::PhysicsWorld& physics = world.addSubsystem(std::make_unique<eng::PhysicsWorld>());

    Target player() {
        eng::BuildScope scope(world);
        PlayerJet jet = buildPlayerJet(world, 0);
        jet.controller->setEnabled(false);
        jet.root->transform().setPosition(kAt);
        return {"player", world.find("Hull"), jet.root->getComponent<game::DamageManager>()};
    }

    Target enemy() {
        eng::BuildScope scope(world);
        EnemyJet e = buildEnemyJetCarrier(world, JetKind::Delta, nullptr);
        e.flight->setEnabled(false);
        e.distance->setEnabled(false);
        e.ai->setEnabled(false);
        e.carrier->transform().setPosition(kAt);
        return {"enemy", e.jet, e.damage};
    }

    Target make(bool isPlayer) { return isPlayer ? player() : enemy(); }

    // A real gun round fired from 40 m ahead, straight at the hull's centre.
    void fireRoundAt(const Target& t) {
        const Vec3 aim = t.hull->transform().position() + Vec3(0, 0.4f, 0);
        eng::GameObject& round = world.instantiate(gunBulletPrefab(), aim + Vec3(0, 0, 40),
                                                   eng::math::euler({0, 180, 0}));
        eng::Handle<eng::GameObject> alive = &round;
        for (int i = 0; i < 30 && alive; ++i) world.frame(1.0 / 60);
    }

    // A real missile going off `distance` metres above the jet.
    void blastAbove(float distance) {
        eng::Handle<game::Damage> missile =
            world.instantiate(missilePrefab(), kAt + Vec3(0, distance, 0), eng::math::identity())
                .getComponent<game::Damage>();
        missile->Active();
        world.frame(1.0 / 60);
    }
};

TEST(HitsOnJets, ARoundIntoTheHullCostsTheJetTheRoundsDamage) {
    for (bool isPlayer : {true, false}) {
        Sky sky;
        const Target t = sky.make(isPlayer);
        sky.world.frame(1.0 / 60);
        ASSERT_NE(t.hull, nullptr) << t.kind;
        ASSERT_NE(t.damage, nullptr) << t.kind;
        sky.fireRoundAt(t);
        EXPECT_EQ(t.damage->HP, 90) << t.kind;
    }
}

// The player's hull and three tyres all lie inside the blast: still one jet, hurt once.
TEST(HitsOnJets, ABlastHurtsEachJetInItsRadiusOnceAndSparesThoseOutside) {
    const struct {
        float distance;
        int hp;
    } cases[] = {{12, 40}, {2, 40}, {30, 100}};
    for (bool isPlayer : {true, false})
        for (const auto& c : cases) {
            Sky sky;
            const Target t = sky.make(isPlayer);
            sky.world.frame(1.0 / 60);
            sky.blastAbove(c.distance);
            EXPECT_EQ(t.damage->HP, c.hp) << t.kind << " at " << c.distance << " m";
        }
}

// The HUD's picture after one shot of the player's gun or missiles: the hit picture when it
// strikes the enemy ahead, the miss picture 1.5 s after a shot into empty sky.
TEST(HitsOnJets, ThePlayersShotsShowTheHitOrTheMissPicture) {
    for (bool missile : {false, true})
        for (bool enemyAhead : {true, false}) {
            const std::string what = std::string(missile ? "missile" : "round") +
                                     (enemyAhead ? " at an enemy" : " into the sky");
            Sky sky;
            eng::Image* picture = nullptr;
            game::WeaponLauncher* launcher = nullptr;
            {
                eng::BuildScope scope(sky.world);
                PlayerJet jet = buildPlayerJet(sky.world, 0);
                jet.controller->setEnabled(false);
                jet.root->transform().setPosition(kAt);
                launcher = missile ? jet.weapons.missiles : jet.weapons.gun;
                picture = &buildHitTex(sky.world, eng::createCanvas(sky.world, "HUD").transform());
            }
            if (enemyAhead) {
                eng::GameObject& hull = *sky.enemy().hull;
                hull.transform().parent()->setPosition(kAt + Vec3(0, 0, 150));
                // Its flares would turn the missile away half the time.
                hull.getComponent<game::FlaresActivation>()->setEnabled(false);
            }
            sky.world.run(30, 1.0 / 60);
            launcher->Shoot();
            const eng::Sprite expected = enemyAhead ? hitPicture() : missPicture();
            bool shown = false;
            for (int i = 0; i < 100 && !shown; ++i) {
                sky.world.frame(1.0 / 60);
                shown = picture->enabled() && picture->sprite.texture == expected.texture;
            }
            EXPECT_TRUE(shown) << what;
        }
}

} // namespace
} // namespace content

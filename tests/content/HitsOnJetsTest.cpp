// Rounds and blasts against the game's own jets: whatever piece of a jet is touched, the hit
// reaches the jet's hit points.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/PlayerJet.h"
#include "content/prefabs/Weapons.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Damage.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/EnemyJetAI.h"
#include "game/combat/FlightSystem.h"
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

} // namespace
} // namespace content

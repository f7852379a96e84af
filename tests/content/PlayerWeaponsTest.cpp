/*
 * Checks the player jet's weapons at two levels: first on a prefab built alone in a bare world,
 * then through the flight test scene, where the HUD's counters are read after a few frames. The
 * second test stores its missile setting before the scene is built, since the launcher's load
 * depends on it.
 */
#include <gtest/gtest.h>

#include "content/prefabs/PlayerJet.h"
#include "content/scenes/FlightTest.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/combat/FireController1.h"
#include "game/combat/WeaponLauncher.h"

TEST(PlayerWeapons, TheJetCarriesAGunAndSeekingPodsThatAlternateSides) {
    eng::World world;
    eng::BuildScope scope(world);
    content::PlayerJet jet = content::buildPlayerJet(world, 0);
    ASSERT_NE(jet.weapons.gun, nullptr);
    ASSERT_NE(jet.weapons.missiles, nullptr);
    EXPECT_EQ(world.findWithTag("gunl"), &jet.weapons.gun->gameObject());
    EXPECT_EQ(world.findWithTag("missilel"), &jet.weapons.missiles->gameObject());
    const game::WeaponLauncher& pods = *jet.weapons.missiles;
    EXPECT_TRUE(pods.Seeker);
    EXPECT_TRUE(pods.FiniteAmmo) << "the missile offer refills the pods";
    EXPECT_EQ(pods.TargetTag, std::vector<std::string>{"EnemyJet"});
    // A wrong count stops the test here, before the two indexed reads below.
    ASSERT_EQ(pods.MissileOuter.size(), 2u);
    EXPECT_EQ(pods.MissileOuter[0]->name(), "Missile_L");
    EXPECT_EQ(pods.MissileOuter[1]->name(), "Missile_R");
}

TEST(PlayerWeapons, TheFlightTestHudShowsBothReadouts) {
    eng::World world;
    world.settings().setInt("Missiles", 2);
    content::buildFlightTest(world);
    // Three frames let the HUD components fill in their text before it is read.
    world.run(3, 1.0 / 60);
    eng::GameObject* hud = world.find("HUD");
    ASSERT_NE(hud, nullptr);
    auto* fire = hud->getComponent<game::FireController1>();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->bulletCounter->text, "100%");
    EXPECT_EQ(fire->MissileCounter->text, "100%");
    EXPECT_EQ(fire->wp1->Ammo, 6) << "four in the pods and the two spares";
    EXPECT_FALSE(fire->MissileBundle->activeSelf());
}

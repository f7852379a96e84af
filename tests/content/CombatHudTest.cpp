// The combat level's HUD as a player meets it: radar on the jet, arrows and markers toward
// enemy jets, the gun sight, the seeker's lock-on boxes and tone, and the RADAR switch.

#include <gtest/gtest.h>

#include <memory>

#include "content/hud/CombatHud.h"
#include "content/scenes/CombatTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/RadarSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/pointer.h"

namespace content {
namespace {

struct CombatLevel : ::testing::Test {
    eng::World world{{}, [] {
                         eng::WorldOptions o;
                         o.seed = 1;
                         o.screenWidth = 1280;
                         o.screenHeight = 720;
                         return o;
                     }()};
    eng::UiSystem& ui = world.addSubsystem(std::make_unique<eng::UiSystem>());

    CombatLevel() {
        eng::Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
        buildCombatTest(world);
    }
    void run(int frames) { world.run(frames, 1.0 / 60); }
    void tap(const char* name) {
        eng::GameObject* g = world.find(name);
        ASSERT_NE(g, nullptr) << name;
        eng::Vec2 c[4];
        g->getComponent<eng::RectTransform>()->screenCorners(c);
        const eng::Vec2 centre = (c[0] + c[2]) / 2.0f;
        ui.setPointer(7, centre, true);
        run(1);
        ui.setPointer(7, centre, false);
        run(1);
    }
};

TEST_F(CombatLevel, TheRadarSitsOnTheJetAndTheSwitchTurnsItOffAndOn) {
    run(2);
    eng::GameObject* jet = world.findWithTag("Player");
    ASSERT_NE(jet, nullptr);
    auto* radar = jet->getComponent<game::RadarSystem>();
    ASSERT_NE(radar, nullptr);
    EXPECT_FLOAT_EQ(radar->Size, 160);
    EXPECT_EQ(radar->Player.get(), jet);
    EXPECT_EQ(radar->EnemyTag.size(), radar->Navtexture.size());
    tap("Radar Switch");
    EXPECT_FALSE(radar->enabled());
    EXPECT_TRUE(world.find("Radar Off") != nullptr);
    tap("Radar Switch");
    EXPECT_TRUE(radar->enabled());
}

TEST_F(CombatLevel, EnemyJetsOutOfViewGetArrowsAndTheSightFollowsTheNose) {
    run(250);
    auto* arrows = world.findObjectOfType<game::pointer>();
    ASSERT_NE(arrows, nullptr);
    // By four seconds in, jets have slipped out of view to the sides.
    EXPECT_FALSE(arrows->arrowPool.empty());
    eng::GameObject* sight = world.findWithTag("Crosshair");
    ASSERT_NE(sight, nullptr);
    // Flying level and straight, the nose points near the middle of the chase camera's view.
    EXPECT_NEAR(sight->transform().localPosition().x, 0, 2);
    EXPECT_NEAR(sight->transform().localPosition().y, 0, 40);
    // A frozen game has a panel or an offer up, and the sight is not drawn over it.
    auto* image = sight->getComponent<eng::Image>();
    EXPECT_TRUE(image->enabled());
    world.time().timeScale = 0;
    run(1);
    EXPECT_FALSE(image->enabled());
    world.time().timeScale = 1;
    run(1);
    EXPECT_TRUE(image->enabled());
}

TEST_F(CombatLevel, TheSeekerShowsItsBoxesAndTheToneSoundsWhileLocked) {
    eng::GameObject* pods = world.findWithTag("missilel");
    ASSERT_NE(pods, nullptr);
    auto* seeker = pods->getComponent<game::WeaponLauncher>();
    EXPECT_TRUE(seeker->TargetLockOnTexture && seeker->TargetLockedTexture);
    eng::AudioSource* tone = nullptr;
    for (auto* s : world.find("HUD")->getComponents<eng::AudioSource>())
        if (s->loop) tone = s;
    ASSERT_NE(tone, nullptr);
    bool heard = false;
    for (int i = 0; i < 240 && !heard; ++i) {
        run(1);
        heard = seeker->target && tone->isPlaying();
    }
    EXPECT_TRUE(heard) << "an enemy jet ahead is locked within four seconds";
}

} // namespace
} // namespace content

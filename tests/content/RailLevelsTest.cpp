/*
 * Plays the six rail levels without a window or sound device, from loading to winning or losing. A
 * RailWorld sets up the subsystems, loads one scene and steps it; the tests then bring about an
 * outcome by speeding the target along its path or destroying it, and read the HUD panels, the
 * clock and the stored settings. Losing and the winning panel both set the time scale to 0, so
 * what follows them has to be timed on the real clock.
 */
#include "content/scenes/RailLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/sounds/RadioVoices.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/WaypointMover.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/FireController.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/Booster.h"
#include "game/mission/Timer.h"
#include "game/mission/gui.h"

namespace content {
namespace {

const char* const kRailLevels[] = {"Scene1", "Scene2", "Scene3", "Scene4", "Scene5", "Scene6"};
constexpr double Step = 0.02;

struct RailWorld {
    eng::World world{buildScenes()};
    explicit RailWorld(const std::string& scene, bool freshInstall = true) {
        // Stored before the scene loads, because the launcher takes its count from here. Five
        // differs from the two of a fresh install, so a test can tell which one was used.
        if (!freshInstall) world.settings().setInt("guidedmissile", 5);
        world.addSubsystem(std::make_unique<eng::Input>(world));
        world.addSubsystem(std::make_unique<eng::UiSystem>());
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
        eng::Audio::install(world, {.device = false}); // the silent clock: calls end on time
        world.loadSceneNow(*world.scenes().find(scene));
        // One frame, so the components have started before a test looks at them.
        world.frame(Step);
    }
    // Both lookups below are dereferenced unchecked, so the loaded scene must hold a gui and an
    // object tagged Mover.
    game::gui& hud() { return *world.findObjectOfType<game::gui>(); }
    eng::WaypointMover& target() {
        return *world.findWithTag("Mover")->getComponent<eng::WaypointMover>();
    }
    std::string subtitle() {
        eng::GameObject* s = world.find("Radio subtitle");
        return s ? s->getComponent<eng::Text>()->text : "";
    }
    // Runs until the target's mover has reached its escape point.
    void flyTargetToItsEnd() {
        target().speed = 2000;
        // The bound of 2000 frames is 40 s at 0.02 s a frame; a target that is stuck ends the loop
        // and fails the check below instead of hanging the run.
        for (int i = 0; i < 2000 && target().currentWaypoint() != hud().EndPoint; ++i) world.frame(Step);
        // A failed ASSERT returns from this helper alone, and the calling test carries on after
        // it.
        ASSERT_EQ(target().currentWaypoint(), hud().EndPoint);
    }
    bool shown(const eng::Handle<eng::GameObject>& h) { return h.get() && h->activeSelf(); }
};

TEST(RailLevels, EachIsAChaseWithTheOlderHudOnAPathThatEndsAtItsEscapePoint) {
    for (const char* name : kRailLevels) {
        RailWorld level(name);
        game::gui& hud = level.hud();
        EXPECT_NE(hud.getComponent<game::FireController>(), nullptr) << name;
        EXPECT_NE(hud.getComponent<game::Booster>(), nullptr) << name;
        EXPECT_NE(hud.getComponent<game::Timer>(), nullptr) << name;
        EXPECT_TRUE(hud.Crshr) << name;
        EXPECT_NE(level.world.find("Crosshair camera"), nullptr) << name;
        ASSERT_NE(level.world.findWithTag("EnemyJet"), nullptr) << name;
        // The escape point is the target path's last waypoint, and the player starts behind.
        EXPECT_EQ(hud.EndPoint, static_cast<int>(level.target().path().size()) - 1) << name;
        eng::GameObject* player = level.world.findWithTag("Player");
        ASSERT_NE(player, nullptr) << name;
        const eng::Vec3 ahead = level.target().transform().position() - player->transform().position();
        // The offset is projected on the player's forward direction: a target behind gives a
        // negative number, and one far off to the side gives little.
        EXPECT_GT(glm::dot(ahead, player->transform().forward()), 100.0f) << name;
        // A fresh install: two guided missiles, stored and carried.
        EXPECT_EQ(hud.GuidedMissile->Ammo, 2) << name;
        EXPECT_EQ(level.world.settings().getInt("guidedmissile"), 2) << name;
    }
}

TEST(RailLevels, TheStoredGuidedCountIsWhatTheLauncherCarriesWithNoBonus) {
    RailWorld level("Scene2", false);
    EXPECT_EQ(level.hud().GuidedMissile->Ammo, 5);
    level.world.run(100, Step); // past the cool-down
    level.hud().FireGMissile();
    // One shot takes one from the setting and one from the launcher, 5 to 4 in both, so the two
    // stay in step.
    EXPECT_EQ(level.world.settings().getInt("guidedmissile"), 4);
    EXPECT_EQ(level.hud().GuidedMissile->Ammo, 4);
}

TEST(RailLevels, TheTargetGettingAwayFailsAtOnceAndTheFailedCallFollowsInRealTime) {
    RailWorld level("Scene3");
    level.flyTargetToItsEnd();
    // One frame more, so the HUD has seen the arrival whichever of the two updates first.
    level.world.frame(Step);
    game::gui& hud = level.hud();
    EXPECT_TRUE(game::MissionState::MFail);
    EXPECT_TRUE(level.shown(hud.MF));
    EXPECT_FALSE(level.shown(hud.TopBar));
    EXPECT_EQ(level.world.time().timeScale, 0.0f);
    EXPECT_EQ(level.subtitle(), radioLine("TargetEscaped"));
    // Frozen, the game-time clock stands still; the call still comes 2.1 s of real time later.
    const double declared = level.world.time().realtimeSinceStartup;
    // Stays at -1 if the call is not heard within 300 frames, and the lower bound below then
    // fails.
    double heard = -1;
    for (int i = 0; i < 300 && heard < 0; ++i) {
        level.world.frame(Step);
        if (level.subtitle() == radioLine("MissionFail"))
            heard = level.world.time().realtimeSinceStartup - declared;
    }
    // The outcome may be declared one frame before the clock was read, so the shortest wait
    // measured is 2.1 - 0.02 = 2.08 s; the last term takes up rounding.
    EXPECT_GE(heard, 2.1 - Step - 1e-6); // declared in the frame the target arrived
    EXPECT_LT(heard, 4.0);
    EXPECT_EQ(level.world.settings().getInt("UnLockedLevel", 1), 1);
}

TEST(RailLevels, AnOfferOpenWhenTheTargetGetsAwayHoldsTheOutcomeUntilItCloses) {
    RailWorld level("Scene1");
    game::gui& hud = level.hud();
    auto* boost = hud.getComponent<game::Booster>();
    boost->showBoosterBundle();
    level.target().speed = 2000;
    // The offer froze the game; thawed by hand, the target gets away behind the open offer.
    level.world.time().timeScale = 1;
    for (int i = 0; i < 2000 && level.target().currentWaypoint() != hud.EndPoint; ++i)
        level.world.frame(Step);
    // Ten frames at the end of the path with the offer still open: a failure that was not held
    // back would show by now.
    level.world.run(10, Step);
    // MFail is reached without the world, so one left set by an earlier test in the same process
    // would show here unless loading a level clears it.
    EXPECT_FALSE(game::MissionState::MFail);
    EXPECT_FALSE(level.shown(hud.MF));
    boost->HideBoosterBundle();
    level.world.frame(Step);
    EXPECT_TRUE(game::MissionState::MFail);
    EXPECT_TRUE(level.shown(hud.MF));
}

TEST(RailLevels, CompletionUnlocksTheNextAndStoresItsStarAndNextLeadsOnExceptFromTheLast) {
    // The settings key for the star and the scene that follows; an empty next marks the last
    // level.
    struct Case {
        const char* scene;
        int unlocked;
        const char* star;
        const char* next;
    };
    const Case cases[] = {{"Scene1", 2, "star1", "Scene2"}, {"Scene2", 3, "star2", "Scene3"},
                          {"Scene3", 4, "star3", "Scene4"}, {"Scene4", 5, "star4", "Scene5"},
                          {"Scene5", 6, "star5", "Scene6"}, {"Scene6", 7, "star6", ""}};
    for (const Case& c : cases) {
        RailWorld level(c.scene);
        level.world.run(50, Step); // one second of the allowance gone
        // The level counts as won once the enemy is gone, so destroying it stands for shooting it
        // down.
        level.world.destroy(*level.world.findWithTag("EnemyJet"));
        level.world.frame(Step);
        game::gui& hud = level.hud();
        EXPECT_TRUE(game::MissionState::MComp) << c.scene;
        EXPECT_EQ(level.world.settings().getInt("UnLockedLevel", 1), c.unlocked) << c.scene;
        const float star = level.world.settings().getFloat(c.star);
        EXPECT_GT(star, 0.9f) << c.scene;
        EXPECT_LT(star, 1.0f) << c.scene;
        // The panel comes 4 s later and freezes the game; next thaws it.
        level.world.run(static_cast<int>(4.2 / Step), Step);
        // 4.2 / 0.02 is cut to a whole number, 209 or 210 frames, so at least 4.18 s have passed
        // and the panel is due.
        EXPECT_TRUE(level.shown(hud.MC)) << c.scene;
        EXPECT_EQ(level.world.time().timeScale, 0.0f) << c.scene;
        // A marker that shows whether next() wrote the key: the first five levels must replace it,
        // and Scene6 must leave it alone.
        level.world.settings().setString("level", "kept");
        hud.next();
        EXPECT_EQ(level.world.time().timeScale, 1.0f) << c.scene;
        EXPECT_EQ(level.world.settings().getString("level"), *c.next ? c.next : "kept") << c.scene;
    }
}

} // namespace
} // namespace content

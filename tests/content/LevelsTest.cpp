/*
 * Builds real levels from the scene registry and checks what a player would find in them:
 * registration, HUD wiring, time allowances, the countdown, enemy raids, the supply yard and the
 * radio trace. LevelWorld does the common set-up, and a test then steps its world by fixed frame
 * times, so seconds of play become frame counts rather than waiting. Some of the state read here
 * is static, such as MissionState and JetController::Landed. It belongs to the process and not to
 * one world, so the tests touch it only after loading their own level.
 */
#include "content/scenes/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/AIController.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FireController1.h"
#include "game/combat/FlightSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/Booster1.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/JetController.h"
#include "game/mission/CommandSounds.h"
#include "game/mission/Timer.h"
#include "game/mission/gui1.h"
#include "game/state/MissionHud.h"

namespace content {
namespace {

const char* const kLevels[] = {"Scene0d a", "Scene1d",   "Scene2d", "Scene3d", "Scene4d",
                               "Scene2d 1", "Scene1d 1", "Scene5d", "Scene6d"};

// The subsystems go in before the scene is loaded, so its objects find input, UI and physics in
// place from their first frame. The single frame at the end gives start-up code its turn before a
// test looks at anything.
struct LevelWorld {
    eng::World world{buildScenes()};
    explicit LevelWorld(const std::string& scene) {
        world.addSubsystem(std::make_unique<eng::Input>(world));
        world.addSubsystem(std::make_unique<eng::UiSystem>());
        world.addSubsystem(std::make_unique<eng::PhysicsWorld>());
        // The lookup result is dereferenced unchecked, so the scene name must be a registered one;
        // an unknown name gives null.
        world.loadSceneNow(*world.scenes().find(scene));
        world.frame(1.0 / 60);
    }
    game::gui1& hud() { return *world.findObjectOfType<game::gui1>(); }
};

TEST(Levels, AreRegisteredAfterTheFrontEndsFirstTwoIndices) {
    const eng::SceneRegistry r = buildScenes();
    for (const char* name : kLevels) {
        const eng::SceneInfo* s = r.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GE(s->buildIndex, 2) << name;
    }
}

TEST(Levels, EachHasTheWholeHudTheRadioTheMarkerAndThePlayersJet) {
    for (const char* name : kLevels) {
        LevelWorld level(name);
        eng::World& w = level.world;
        game::gui1& g = level.hud();
        // Each pass builds a new world, so the static instance must have moved on to this level's
        // HUD and not still point at the previous one.
        EXPECT_EQ(game::MissionHud::Instance->get(), &g) << name;
        for (bool part : {g.getComponent<game::Timer>() != nullptr,
                           g.getComponent<game::CameraSwitch>() != nullptr,
                           g.getComponent<game::FireController1>() != nullptr,
                           g.getComponent<game::Booster1>() != nullptr})
            EXPECT_TRUE(part) << name;
        // Collecting the handles as bools lets one loop check them all, but a failure names only
        // the scene, not the handle that was empty.
        for (bool wired : {bool(g.MC), bool(g.MF), bool(g.AltitudeText), bool(g.Altmeter),
                           bool(g.Speedmeter), bool(g.Lmissile), bool(g.Rmissile),
                           bool(g.PauseMenu), bool(g.TopBar), bool(g.GMissileBundle),
                           bool(g.MissileBundle), bool(g.BoostBundle), bool(g.finalCam),
                           bool(g.PlayerHealth), bool(g.tiltControlButton),
                           bool(g.JoyStickControlButton), bool(g.joystick),
                           bool(g.GuidedMissile), bool(g.GuidedFire), bool(g.GuidedFireFiller),
                           bool(g.Filler)})
            EXPECT_TRUE(wired) << name;
        EXPECT_NE(w.findWithTag("MissionComplete"), nullptr) << name;
        EXPECT_NE(w.findWithTag("Player"), nullptr) << name;
        EXPECT_NE(game::CommandSounds::find(w), nullptr) << name;
        EXPECT_NE(w.findWithTag("EnemyJet"), nullptr) << name; // nothing is won at the start
        EXPECT_EQ(g.GuidedMissile->Ammo, 9999) << name;
        // Nothing covers the screen as the level starts.
        EXPECT_FALSE(g.MC->activeSelf());
        EXPECT_FALSE(g.MF->activeSelf());
        EXPECT_FALSE(g.PauseMenu->activeSelf());
        EXPECT_TRUE(g.TopBar->activeSelf());
        EXPECT_EQ(w.time().timeScale, 1.0f);
    }
}

TEST(Levels, TheirTimeAllowancesAndStartsDiffer) {
    const struct {
        const char* scene;
        bool onRunway;
    } starts[] = {{"Scene0d a", true}, {"Scene1d", false}, {"Scene4d", false}, {"Scene5d", true},
                  {"Scene6d", true}};
    for (auto s : starts) {
        LevelWorld level(s.scene);
        // A height of 50 separates the two kinds of start. Comparing the bools checks both ways: a
        // runway start must lie below 50 and an airborne one at 50 or above.
        const float height = level.world.findWithTag("Player")->transform().position().y;
        EXPECT_EQ(height < 50, s.onRunway) << s.scene;
    }
    LevelWorld border("Scene1d");
    EXPECT_EQ(border.hud().getComponent<game::Timer>()->gameTime, 120.0f); // as briefed
}

// The countdown in the top bar reads as a clock, left to right, not as three loose numbers.
TEST(Levels, TheCountdownReadsAsMinutesSecondsAndHundredths) {
    LevelWorld level("Scene1d");
    const game::Timer& timer = *level.hud().getComponent<game::Timer>();
    // Joins the texts in child order, not by screen position, so a clock part placed among its
    // siblings in the wrong order shows up as a wrong string. Children with other names are
    // skipped.
    const auto shown = [&timer] {
        std::string clock;
        for (const eng::Transform* child : timer.mins->transform().parent()->children()) {
            const std::string& name = child->gameObject().name();
            if (name == "Minutes" || name == "Seconds" || name == "Hundredths" || name == "Countdown Separator")
                if (const auto* text = child->gameObject().getComponent<eng::Text>()) clock += text->text;
        }
        return clock;
    };
    EXPECT_EQ(shown(), "02:00.00");
    // Six frames of 0.25 s take 1.5 s off the 120 s allowance, leaving 118.5 s, which is 1 minute
    // and 58.50 seconds.
    for (int i = 0; i < 6; ++i) level.world.frame(0.25);
    EXPECT_EQ(shown(), "01:58.50");
}

// Left alone, a level runs to the end of its countdown and fails there: the raids on the base
// circle over the parked jet instead of shooting it where it stands.
TEST(Levels, ALevelLeftAloneFailsWhenTheCountdownRunsOut) {
    for (const char* name : {"Scene2d 1", "Scene5d", "Scene6d"}) {
        LevelWorld level(name);
        const std::size_t enemies = level.world.findGameObjectsWithTag("EnemyJet").size();
        const game::Timer& timer = *level.hud().getComponent<game::Timer>();
        // Runs five seconds past the allowance at 20 frames a second: 120 s, for example, would
        // give 125 * 20 = 2500 frames.
        level.world.run(static_cast<int>((timer.gameTime + 5) * 20), 1.0 / 20);
        EXPECT_TRUE(game::MissionState::MFail) << name;
        EXPECT_TRUE(level.hud().MF->activeSelf()) << name;
        EXPECT_FALSE(game::MissionState::MComp) << name;
        // The extra five seconds must not carry the clock below zero, hence the exact comparison.
        EXPECT_EQ(timer.RemainingTime, 0.0f) << name;
        const eng::GameObject* player = level.world.findWithTag("Player");
        ASSERT_NE(player, nullptr) << name;
        EXPECT_EQ(player->getComponent<game::DamageManager>()->HP, 100) << name;
        const auto raiders = level.world.findGameObjectsWithTag("EnemyJet");
        EXPECT_EQ(raiders.size(), enemies) << name;
        if (std::string(name) == "Scene2d 1") continue; // that one runs away, the raids stay
        for (const eng::GameObject* jet : raiders) {
            const eng::Vec3 p = jet->transform().position();
            // The distance is measured level with the ground from the world's origin, so height
            // does not count towards it and is checked separately.
            EXPECT_LT(std::hypot(p.x, p.z), 1600.0f) << name << ": still over the base";
            EXPECT_GT(p.y, 300.0f) << name;
        }
    }
}

// The raid's pilots get the player's jet back as their target once it leaves the runway.
TEST(Levels, TheRaidAttacksOnceThePlayersJetIsOffTheGround) {
    LevelWorld level("Scene6d");
    // Ten seconds with the jet still parked, long enough to show that the pilots stay without a
    // target and do not merely start that way.
    level.world.run(200, 1.0 / 20);
    const auto pilots = level.world.findObjectsOfType<game::AIController>();
    ASSERT_EQ(pilots.size(), 2u);
    for (const game::AIController* pilot : pilots) EXPECT_TRUE(pilot->TargetTag.empty());
    // Clearing the static flag stands in for a real take-off; the two frames that follow let the
    // pilots notice it.
    game::JetController::Landed = false; // lifted off
    level.world.run(2, 1.0 / 20);
    for (const game::AIController* pilot : pilots)
        EXPECT_EQ(pilot->TargetTag, std::vector<std::string>{"Player"});
    // Breaking away, they climb hard, but never steer for a point above the height the
    // player's jet can reach.
    const float reach = level.world.findWithTag("Player")->getComponent<game::JetController>()->UpperY;
    // Forces the breakaway at once instead of waiting for the pilots to choose it.
    for (game::AIController* pilot : pilots) pilot->turnPosition();
    float highest = 0;
    // Samples after every one of 120 frames, six seconds in all, because a steering point that was
    // too high for just a moment would be missed by a single look at the end.
    for (int i = 0; i < 6 * 20; ++i) {
        level.world.run(1, 1.0 / 20);
        for (const game::FlightSystem* flight : level.world.findObjectsOfType<game::FlightSystem>())
            highest = std::max(highest, flight->PositionTarget.y);
    }
    // With no flight system found, highest would stay 0 and pass the upper limit without testing
    // anything; this check rules that out.
    EXPECT_GT(highest, 0.0f);
    EXPECT_LT(highest, reach);
}

// The enemy base's supply yard lowers fuel tanks, 5 to 19 long, until six stand beside the
// tower and the four sites; they come to rest on the ground.
TEST(Levels, TheEnemyBasesSupplyYardKeepsItsStock) {
    LevelWorld level("Scene4d");
    // The 1000 frames have room for eight deliveries of 120 frames each, so finding exactly six
    // shows that the yard stops at its stock. Six deliveries take 720 frames, which leaves 14 s
    // for the last tank to settle.
    level.world.run(50 * 20, 1.0 / 20); // one every 120 frames: 6 s apart at this frame rate
    eng::PhysicsWorld& physics = *eng::PhysicsWorld::of(level.world);
    int tanks = 0;
    for (const eng::GameObject* o : level.world.findGameObjectsWithTag("Enemy")) {
        // The tower and the sites carry the same tag, so tanks are told apart by name.
        if (o->name().find("Fuel Tank") == std::string::npos) continue;
        ++tanks;
        const eng::Vec3 at = o->transform().position();
        // The ray starts 300 above the tank and passes through it, so the tank's own hit has to be
        // skipped. The first remaining hit is taken as the surface it stands on.
        const auto hits = physics.raycastAll({at.x, at.y + 300, at.z}, {0, -1, 0});
        const auto below = std::find_if(hits.begin(), hits.end(), [&](const eng::RaycastHit& h) {
            return h.transform() && &h.transform()->gameObject() != o;
        });
        ASSERT_NE(below, hits.end());
        EXPECT_NEAR(below->point.y, at.y, 0.05f) << "set down on what lies below it";
        const float length = o->transform().localScale().x;
        EXPECT_GE(length, 5.0f);
        EXPECT_LE(length, 19.0f);
        EXPECT_EQ(o->transform().localScale().y, 1.0f);
    }
    EXPECT_EQ(tanks, 6);
    // Six tanks, the tower and four sites make 11, so nothing else may carry the tag.
    EXPECT_EQ(level.world.findGameObjectsWithTag("Enemy").size(), 11u);
}

// The voice trace under the health bar lies flat while the radio is quiet and jitters while the
// commander speaks.
TEST(Levels, TheRadioTraceJittersWhileTheRadioSpeaks) {
    LevelWorld level("Scene1d");
    eng::GameObject* window = level.world.find("Radio Trace Window");
    ASSERT_NE(window, nullptr);
    // Gives the height difference between the highest and lowest dot. If no dot is found the
    // result is about -2e9 rather than 0, so an empty window cannot pass as a quiet trace.
    auto spread = [&] {
        float lo = 1e9f, hi = -1e9f;
        window->forEachInTree([&](eng::GameObject& dot) {
            if (dot.name() != "Trace") return;
            const float y = dot.getComponent<eng::RectTransform>()->anchoredPosition().y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        });
        return hi - lo;
    };
    level.world.run(60, 1.0 / 60);
    EXPECT_EQ(spread(), 0.0f) << "quiet";
    auto* radio = game::CommandSounds::find(level.world)->getComponent<eng::AudioSource>();
    // Putting a clip straight on the radio's source makes it speak without having to stage a
    // mission event.
    radio->setClip(game::CommandSounds::find(level.world)->TargtDestroyed);
    radio->play();
    level.world.run(30, 1.0 / 60);
    // Makes sure the clip has not ended within the half second, since a flat trace would then be
    // correct and the next check would mislead.
    ASSERT_TRUE(radio->isPlaying());
    EXPECT_GT(spread(), 10.0f) << "speaking";
}

} // namespace
} // namespace content

/*
 * Plays whole levels through the HUD controller, from its first frame to the scene that follows. A
 * mission is decided when the enemy is gone, the time is up or the jet is lost. The outcome goes
 * into static MissionState flags at once, and with the marker present the panel, radio call and
 * freeze come four seconds later. Pausing, the back key and the missile offers all act on the same
 * flags and on timeScale, so much of the testing concerns which of them gives way. Unlocks, stars,
 * cash and the next level pass through the stored settings.
 */
#include "game/mission/gui1.h"

#include <gtest/gtest.h>

#include <optional>

#include "HudFixture.h"
#include "engine/input/TiltCalibrator.h"
#include "game/flight/JetFlags.h"

namespace {

using game::MissionState;

// ---- start-up -------------------------------------------------------------------------------

TEST(Gui1, StartsTheLevelRunningWithACleanStateAndTheGuidedBonus) {
    HudFixture level;
    // Stored missiles are added to the built-in bonus, so three of them give 10002 rounds after
    // the first frame.
    level.world.settings().setInt("guidedmissile", 3);
    level.world.settings().setInt("TiltControlOn", 0);
    // A frozen clock and stale flags are what a finished level leaves behind. The flags are static
    // and survive a scene change, so the first frame has to reset them all.
    level.world.time().timeScale = 0;
    MissionState::MFail = true; // left over from the level before
    MissionState::p = true;
    // A value other than full health shows that StartHealth is read from the jet and is not a
    // constant.
    level.player->getComponent<game::DamageManager>()->HP = 80;
    level.frame();

    EXPECT_EQ(level.timeScale(), 1.0f);
    EXPECT_FALSE(MissionState::MFail);
    EXPECT_FALSE(MissionState::p);
    EXPECT_EQ(level.guided->Ammo, 3 + 9999);
    EXPECT_EQ(level.gui->StartHealth, 80.0f);
    EXPECT_TRUE(level.ads.has("level_1_started"));
    // Joystick steering: the stick and the switch to tilt are shown.
    EXPECT_FALSE(game::JetFlags::tiltControl);
    EXPECT_TRUE(level.stick->activeSelf());
    EXPECT_TRUE(level.tiltButton->activeSelf());
    EXPECT_FALSE(level.stickButton->activeSelf());

    level.gui->tiltControlOnOff();
    EXPECT_TRUE(game::JetFlags::tiltControl);
    // The choice is stored as soon as the button is pressed, so the next level starts with the
    // same steering.
    EXPECT_EQ(level.world.settings().getInt("TiltControlOn"), 1);
    EXPECT_FALSE(level.stick->activeSelf());
    EXPECT_TRUE(level.stickButton->activeSelf());
}

TEST(Gui1, ReadsOutHeightHealthAndWhichPodFiresNext) {
    HudFixture level;
    // The height is cut and not rounded, so 251.9 reads as 251.
    level.player->transform().setPosition({0, 251.9f, 0});
    level.frame();
    EXPECT_EQ(level.altitude->text, "251\tft"); // as the jet's own height read-out
    EXPECT_EQ(level.health->fillAmount(), 1.0f);
    EXPECT_EQ(level.right->color, (eng::Color{1, 0, 0, 1})); // pod 0 is next
    EXPECT_EQ(level.left->color, (eng::Color{1, 1, 1, 1}));

    level.player->getComponent<game::DamageManager>()->HP = 25;
    // Index 0 lights the right marker and index 1 the left. The other marker must return to white,
    // or both would stay red.
    level.pods->currentOuter = 1;
    level.frame();
    EXPECT_FLOAT_EQ(level.health->fillAmount(), 0.25f);
    EXPECT_EQ(level.left->color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(level.right->color, (eng::Color{1, 1, 1, 1}));

    game::CameraSwitch::c = true; // cockpit view hides the meters
    level.frame();
    EXPECT_FALSE(level.gui->Altmeter->activeSelf());
    EXPECT_FALSE(level.gui->Speedmeter->activeSelf());
}

TEST(Gui1, LevelNumbersOfTheAnalyticsEvents) {
    // The numbers do not come from the digit in the scene name: "Scene2d 1" counts as 5, and the
    // last three scenes share 7.
    const std::pair<const char*, const char*> cases[] = {
        {"Scene1d", "1"}, {"Scene4d", "4"}, {"Scene2d 1", "5"}, {"Scene1d 1", "6"},
        {"Scene0d a", "7"}, {"Scene5d", "7"}, {"Scene6d", "7"}};
    for (auto [scene, number] : cases) {
        HudFixture level(scene);
        EXPECT_EQ(level.gui->getLevelNumber(), number) << scene;
    }
}

// ---- outcomes -------------------------------------------------------------------------------

TEST(Gui1, CompletionIsAnnouncedFourSecondsLaterWithTheRadioCashAndFrozenGame) {
    // The third fixture argument is left at its default here, so the completion marker is present
    // and the delayed ending applies.
    HudFixture level("Scene2d", 100);
    level.run(1);
    level.killEnemy();
    level.frame();
    EXPECT_TRUE(MissionState::MComp);
    EXPECT_FALSE(level.topBar->activeSelf());
    EXPECT_FALSE(level.mc->activeSelf()); // not yet
    // The unlock and the star are stored when the mission is decided. Cash waits for the radio
    // call four seconds later, so it is still 0 at this point.
    EXPECT_EQ(level.world.settings().getInt("UnLockedLevel"), 4);
    const float star = level.world.settings().getFloat("star2");
    // The star is the share of time left: about 99 of 100 seconds give 0.99.
    EXPECT_NEAR(star, 0.99f, 0.001f); // written at once, from the time left then
    EXPECT_EQ(level.world.settings().getInt("cash"), 0);

    // The checks at 3.9 s and 4.1 s enclose the four-second wait.
    level.run(3.9);
    EXPECT_FALSE(level.mc->activeSelf());
    EXPECT_EQ(level.timeScale(), 1.0f); // the level keeps running meanwhile
    level.run(0.2);
    EXPECT_TRUE(level.mc->activeSelf());
    EXPECT_EQ(level.timeScale(), 0.0f);
    EXPECT_FALSE(level.finalCam->activeSelf());
    EXPECT_EQ(level.speaking(), "MissionAccomplished");
    // The reward is paid by the radio's completion call and is the Scene2d amount.
    EXPECT_EQ(level.world.settings().getInt("cash"), 3500);
    EXPECT_TRUE(level.ads.has("level_2_completed"));
    EXPECT_FALSE(level.mf->activeSelf());
    level.run(10); // frozen: nothing else is declared
    EXPECT_FALSE(MissionState::MFail);
}

TEST(Gui1, WithoutTheMarkerCompletionShowsThePanelAtOnceAndKeepsTheGameRunning) {
    HudFixture level("Scene1d", 120, /*withMarker=*/false);
    level.frame();
    level.killEnemy();
    level.frame();
    EXPECT_TRUE(level.mc->activeSelf());
    EXPECT_EQ(level.timeScale(), 1.0f);
    // This runs past the usual four seconds to show that nothing arrives late: no radio call, no
    // cash and no analytics event.
    level.run(5);
    EXPECT_EQ(level.speaking(), "");
    EXPECT_EQ(level.world.settings().getInt("cash"), 0);
    EXPECT_FALSE(level.ads.has("level_1_completed"));
}

TEST(Gui1, TheLastEnemyAndThePlayerLostInOneFrameIsACompletion) {
    HudFixture level;
    level.frame();
    level.killEnemy();
    // Both rules are met in the same frame. Completion has to win, and once it is set the failure
    // must not be declared as well.
    level.killPlayer();
    level.frame();
    EXPECT_TRUE(MissionState::MComp);
    EXPECT_FALSE(MissionState::MFail);
    // The failed panel would also have had time to appear, so its absence counts.
    level.run(5);
    EXPECT_TRUE(level.mc->activeSelf());
    EXPECT_FALSE(level.mf->activeSelf());
}

TEST(Gui1, TimeRunningOutFailsAndShowsTheFailedPanelFourSecondsLater) {
    HudFixture level("Scene3d", 2);
    level.fire->chk = true; // missile fire held
    // The two-second level is over just before this point, and the panel follows at about 6 s.
    level.run(2.1);
    EXPECT_TRUE(MissionState::MFail);
    EXPECT_FALSE(level.topBar->activeSelf());
    EXPECT_FALSE(level.mf->activeSelf());
    level.run(4);
    EXPECT_TRUE(level.mf->activeSelf());
    EXPECT_EQ(level.timeScale(), 0.0f);
    EXPECT_EQ(level.speaking(), "MissionFail");
    EXPECT_TRUE(level.ads.has("level_3_failed"));
    // The fire button was held as the level ended. It must be let go, or the press would outlast
    // the outcome.
    EXPECT_FALSE(level.fire->chk);
    // The enemy is shot down behind the failed panel: too late.
    level.killEnemy();
    level.run(1);
    EXPECT_FALSE(MissionState::MComp);
    // The key must be absent altogether, since an unlock stored by a late completion would reward
    // a failed level.
    EXPECT_FALSE(level.world.settings().hasKey("UnLockedLevel"));
}

TEST(Gui1, LosingTheJetFailsAndEmptiesTheHealthBar) {
    HudFixture level;
    level.frame();
    EXPECT_EQ(level.health->fillAmount(), 1.0f);
    level.killPlayer();
    level.frame();
    EXPECT_TRUE(MissionState::MFail);
    EXPECT_EQ(level.health->fillAmount(), 0.0f);
    // A lost jet gets the same four-second wait as a timeout.
    level.run(4.1);
    EXPECT_TRUE(level.mf->activeSelf());
}

TEST(Gui1, MissileOffersHoldBothRulesBackAndTheBoostOfferDoesNot) {
    struct Case {
        const char* offer;
        bool holds;
    };
    // Each offer is tried with both rules. An offer that holds leaves the outcome open while it is
    // up, and the boost offer lets it be declared meanwhile.
    for (const Case c : {Case{"MissileBundle", true}, Case{"GMissileBundle", true},
                         Case{"BoostBundle", false}}) {
        for (bool failing : {false, true}) {
            HudFixture level("Scene1d", 1);
            level.frame();
            level.hud->transform().find(c.offer)->gameObject().setActive(true);
            if (!failing) level.killEnemy();
            // The level lasts one second, so half a second more is enough to meet the failure
            // rule.
            level.run(1.5); // the countdown runs out as well, when the enemy is still up
            const bool declared = MissionState::MComp || MissionState::MFail;
            // For the missile offers nothing may be declared yet. For the boost offer the outcome
            // has already been decided here and must stay the same after it closes.
            EXPECT_EQ(declared, !c.holds) << c.offer << (failing ? " failing" : " completing");
            level.hud->transform().find(c.offer)->gameObject().setActive(false);
            level.frame(); // tested again from the first frame after the offer closes
            EXPECT_EQ(static_cast<bool>(MissionState::MComp), !failing) << c.offer;
            EXPECT_EQ(static_cast<bool>(MissionState::MFail), failing) << c.offer;
        }
    }
}

TEST(Gui1, TheFailureRuleWaitsWhilePaused) {
    HudFixture level("Scene1d", 1);
    level.frame();
    MissionState::p = true; // paused, with the game still running (a scene control's pause)
    // The one-second limit passes during the pause without being acted on.
    level.run(2);
    EXPECT_FALSE(MissionState::MFail);
    MissionState::p = false;
    // The rule tests a lasting condition, so a timeout missed while paused is still found in the
    // first frame after it.
    level.frame();
    EXPECT_TRUE(MissionState::MFail);
}

// ---- unlocks, stars, leaving ----------------------------------------------------------------

TEST(Gui1, CompletionUnlocksAndStoresTheStarValuePerLevel) {
    // An empty unlock means that the key must not be written at all, and a null star means the
    // same for the star keys.
    struct Case {
        const char* scene;
        std::optional<int> unlock;
        const char* star;
    };
    // Scene names and star numbers do not run in step. "Scene0d a" and Scene1d share star1 but
    // unlock 2 and 3, and the "1" variants write star5 and star6.
    const Case cases[] = {{"Scene0d a", 2, "star1"}, {"Scene1d", 3, "star1"},
                          {"Scene2d", 4, "star2"},   {"Scene3d", 5, "star3"},
                          {"Scene2d 1", 6, "star5"}, {"Scene1d 1", 7, "star6"},
                          {"Scene4d", {}, nullptr},  {"Scene5d", {}, nullptr},
                          {"Scene6d", {}, nullptr}};
    for (const Case& c : cases) {
        HudFixture level(c.scene, 50);
        level.run(10);
        level.gui->unlockNextLevel();
        auto& s = level.world.settings();
        EXPECT_EQ(s.hasKey("UnLockedLevel"), c.unlock.has_value()) << c.scene;
        if (c.unlock) {
            EXPECT_EQ(s.getInt("UnLockedLevel"), *c.unlock) << c.scene;
        }
        // Checking each key, not just the expected one, catches a star stored under a wrong
        // number.
        for (const char* key : {"star1", "star2", "star3", "star4", "star5", "star6"})
            EXPECT_EQ(s.hasKey(key), c.star && std::string(c.star) == key) << c.scene << key;
        if (c.star) {
            // Ten of the fifty seconds are used, so 40 over 50 leaves 0.8.
            EXPECT_NEAR(s.getFloat(c.star), 40.0f / 50, 0.001f) << c.scene;
        }
    }
}

TEST(Gui1, UnlockNeverLowersAndALaterSlowerStarReplacesABetterOne) {
    HudFixture level("Scene1d", 100);
    // Scene1d would unlock level 3, so a stored 7 has to survive.
    level.world.settings().setInt("UnLockedLevel", 7);
    level.world.settings().setFloat("star1", 0.9f);
    level.run(50);
    level.gui->unlockNextLevel();
    EXPECT_EQ(level.world.settings().getInt("UnLockedLevel"), 7);
    // The star keeps the latest result and not the best one: half of the time left replaces the
    // stored 0.9 with 0.5.
    EXPECT_NEAR(level.world.settings().getFloat("star1"), 0.5f, 0.001f);
}

TEST(Gui1, NextStoresTheSuccessorAndLoadsTheBriefingAfterTheAdAndThreeSeconds) {
    struct Case {
        const char* scene;
        const char* stored; // "level" after next
    };
    for (const Case c : {Case{"Scene0d a", "Scene1d"}, Case{"Scene3d", "Scene2d 1"},
                         Case{"Scene1d 1", "Scene5d"}, Case{"Scene5d", "Scene6d"},
                         Case{"Scene4d", "Scene4d"}, Case{"Scene6d", "Scene4d"}}) {
        HudFixture level(c.scene);
        // This preset tells a written successor from an untouched setting. Scene6d ends with
        // Scene4d still stored, which shows that next() writes nothing where no level follows.
        level.world.settings().setString("level", "Scene4d");
        level.frame();
        level.world.time().timeScale = 0; // the complete panel froze the game
        level.gui->next();
        level.frame();
        EXPECT_TRUE(level.ads.has("interstitial"));
        // The wait has to run out even though the game was frozen when next() was called. The
        // checks at 2.9 s and 3.1 s enclose it.
        level.run(2.9);
        EXPECT_EQ(level.world.activeSceneName(), c.scene);
        level.run(0.2);
        EXPECT_EQ(level.world.activeSceneName(), "mission2") << c.scene;
        EXPECT_EQ(level.world.settings().getString("level"), c.stored) << c.scene;
        // The briefing types and loads by the clock, so a freeze carried over from the panel would
        // leave it standing still.
        EXPECT_EQ(level.timeScale(), 1.0f);
    }
}

TEST(Gui1, ReplayReloadsTheLevelAndMenuGoesToTheLevelSelection) {
    {
        // The block ends this level before the next fixture is built, as both use the same static
        // flags.
        HudFixture level("Scene2d");
        level.frame();
        level.gui->replay();
        level.run(3.1);
        EXPECT_EQ(level.world.activeSceneName(), "Scene2d");
        // The scene name is the same before and after a replay, so the missing player is the proof
        // that the scene was really loaded again.
        EXPECT_EQ(level.world.findWithTag("Player"), nullptr); // rebuilt from its (empty) builder
    }
    HudFixture level("Scene2d");
    level.frame();
    level.gui->Menu();
    level.run(3.1);
    EXPECT_EQ(level.world.activeSceneName(), "MissionsNew");
}

TEST(Gui1, SkippingAFailedLevelByVideoUnlocksAsACompletionWouldThenGoesOn) {
    for (const char* scene : {"Scene2d", "Scene4d"}) {
        HudFixture level(scene, 1);
        level.world.settings().setString("level", scene);
        // One second for the limit and four for the panel leave a second to spare.
        level.run(6);
        ASSERT_TRUE(level.mf->activeSelf());
        level.gui->showRewardedVideoToSkipLevel();
        EXPECT_TRUE(level.ads.has("rewarded"));
        game::AdsAdopter::grantReward(); // the video was watched
        // The same three-second wait as after next() leads to the briefing.
        level.run(3.1);
        EXPECT_EQ(level.world.activeSceneName(), "mission2");
        auto& s = level.world.settings();
        if (std::string(scene) == "Scene2d") {
            EXPECT_EQ(s.getInt("UnLockedLevel"), 4);
            // The star is stored through the same path as a real completion, and a share of zero
            // time is written as 0.
            EXPECT_EQ(s.getFloat("star2"), 0.0f); // no time was left
            EXPECT_EQ(s.getString("level"), "Scene3d");
        } else { // level 4 unlocks nothing and is briefed again
            EXPECT_FALSE(s.hasKey("UnLockedLevel"));
            EXPECT_EQ(s.getString("level"), "Scene4d");
        }
    }
}

// ---- pause and the back key -----------------------------------------------------------------

TEST(Gui1, PauseFreezesAndResumeRecalibratesTheTilt) {
    HudFixture level;
    level.frame();
    // Resuming takes the current tilt as the new reference, so this reading has to come back at
    // the end of the test.
    level.input.setAcceleration({0.2f, -0.4f, 0});
    level.gui->pause();
    EXPECT_EQ(level.timeScale(), 0.0f);
    EXPECT_TRUE(MissionState::p);
    EXPECT_TRUE(level.pauseMenu->activeSelf());
    EXPECT_FALSE(level.topBar->activeSelf());
    EXPECT_TRUE(level.ads.has("level_1_paused"));
    level.frame();
    level.gui->unpause();
    EXPECT_EQ(level.timeScale(), 1.0f);
    EXPECT_FALSE(MissionState::p);
    EXPECT_FALSE(level.pauseMenu->activeSelf());
    EXPECT_TRUE(level.topBar->activeSelf());
    EXPECT_EQ(eng::TiltCalibrator::of(level.world)->reference(), eng::Vec3(0.2f, -0.4f, 0));
}

TEST(Gui1, PauseIsRefusedOverPanelsMissileOffersAndDeclaredOutcomes) {
    // The first two covers are the outcome panels, the last two the missile offers. Each must turn
    // away both pausing and resuming.
    for (const char* cover : {"MC", "MF", "MissileBundle", "GMissileBundle"}) {
        HudFixture level;
        level.frame();
        level.hud->transform().find(cover)->gameObject().setActive(true);
        level.world.time().timeScale = 0;
        level.gui->pause();
        EXPECT_FALSE(MissionState::p) << cover;
        EXPECT_FALSE(level.pauseMenu->activeSelf()) << cover;
        // The flag is set by hand so that a resume that went through would show, both in the flag
        // and in the clock.
        MissionState::p = true;
        level.gui->unpause();
        EXPECT_EQ(level.timeScale(), 0.0f) << cover;
        EXPECT_TRUE(MissionState::p) << cover;
    }
    HudFixture level;
    level.frame();
    level.killEnemy();
    // The flags are set but the four-second wait is still running. Pausing must be refused in that
    // gap too, when no panel covers the game.
    level.frame(); // declared, panel not yet shown
    level.gui->pause();
    EXPECT_FALSE(MissionState::p);
    EXPECT_EQ(level.timeScale(), 1.0f);
}

TEST(Gui1, TheBoostOfferDoesNotHoldPauseBack) {
    HudFixture level;
    level.frame();
    // This matches the outcome rules, where the boost offer holds nothing back either.
    level.boostOffer->setActive(true);
    level.gui->pause();
    EXPECT_TRUE(MissionState::p);
}

TEST(Gui1, BackKeyClosesOffersFirstThenPausesAndResumesOnlyAfterTimeStop) {
    HudFixture level;
    level.frame();
    // Two offers are open at once to show the order: the guided offer closes first, and one press
    // closes one offer.
    level.guidedOffer->setActive(true);
    level.missileOffer->setActive(true);
    level.world.time().timeScale = 0;
    level.back();
    EXPECT_FALSE(level.guidedOffer->activeSelf());
    EXPECT_TRUE(level.missileOffer->activeSelf());
    level.back();
    EXPECT_FALSE(level.missileOffer->activeSelf());
    level.boostOffer->setActive(true);
    level.back();
    EXPECT_FALSE(level.boostOffer->activeSelf());
    // Closing the offers by the back key has to restart the frozen clock, as the close buttons do.
    EXPECT_EQ(level.timeScale(), 1.0f);

    // With no offer left, a single press does two things: it leaves the cockpit view and pauses.
    game::CameraSwitch::c = true;
    level.back();
    EXPECT_FALSE(game::CameraSwitch::c);
    EXPECT_TRUE(MissionState::p);
    level.back(); // no timeStop yet: the back key cannot resume
    EXPECT_TRUE(MissionState::p);

    // mediation's 0.25 s delay counts game time: resumed by hand, it runs, freezes, and
    // lets the back key resume.
    level.gui->unpause();
    level.gui->pause();
    level.world.time().timeScale = 1;
    level.gui->mediation();
    // The checks at 0.2 s and 0.3 s enclose the quarter-second delay.
    level.run(0.2);
    EXPECT_EQ(level.timeScale(), 1.0f);
    level.run(0.1);
    EXPECT_EQ(level.timeScale(), 0.0f);
    // Pchk is what permits the back key to resume. Resuming clears it, so each pause has to earn
    // it again.
    EXPECT_TRUE(level.gui->Pchk);
    level.back();
    EXPECT_FALSE(MissionState::p);
    EXPECT_FALSE(level.gui->Pchk);
    EXPECT_EQ(level.timeScale(), 1.0f);
}

TEST(Gui1, BackKeyOverAnOutcomePanelOnlyLeavesTheCockpitView) {
    HudFixture level("Scene1d", 1);
    // The time limit and the wait for the panel end at about 5 s.
    level.run(6);
    ASSERT_TRUE(level.mf->activeSelf());
    game::CameraSwitch::c = true;
    level.back();
    EXPECT_FALSE(game::CameraSwitch::c);
    // The same press would pause during play. Over an outcome panel it must stop after leaving the
    // view.
    EXPECT_FALSE(MissionState::p);
    EXPECT_FALSE(level.pauseMenu->activeSelf());
}

// ---- guided missile and roll buttons --------------------------------------------------------

TEST(Gui1Guided, CoolDownCountsGameTimeAndTheStoreNeverGoesBelowZero) {
    HudFixture level;
    // One stored missile against a large count of rounds lets the store run out first, so later
    // shots use up the bonus alone.
    level.world.settings().setInt("guidedmissile", 1);
    level.run(2);
    const int ammo = level.guided->Ammo;
    // Presses follow at 1.0, 1.4 and 1.6 s of game time after this one. The first two are refused
    // and the last is accepted, which places the end of the cool-down between 1.4 and 1.6 s.
    level.gui->FireGMissile();
    EXPECT_EQ(level.guided->Ammo, ammo - 1);
    EXPECT_EQ(level.world.settings().getInt("guidedmissile"), 0);
    EXPECT_TRUE(level.filler->getBool("fill"));
    level.run(1.0);
    EXPECT_FALSE(level.filler->getBool("fill")); // 0.4 s later
    level.gui->FireGMissile(); // 1.0 s after: ignored
    EXPECT_EQ(level.guided->Ammo, ammo - 1);
    level.gui->pause(); // the cool-down stands still while paused
    // Five seconds would end the cool-down if it counted real time.
    level.run(5);
    level.gui->unpause();
    level.run(0.4);
    level.gui->FireGMissile(); // 1.4 s of game time: still cooling
    EXPECT_EQ(level.guided->Ammo, ammo - 1);
    level.run(0.2);
    // Had the refused presses restarted the cool-down, this one would be refused as well.
    level.gui->FireGMissile(); // 1.6 s after the accepted press
    EXPECT_EQ(level.guided->Ammo, ammo - 2);
    // The store was empty before this shot, and the setting must not drop to -1.
    EXPECT_EQ(level.world.settings().getInt("guidedmissile"), 0);
}

TEST(Gui1Guided, RunningDryDimsTheButtonAndOpensTheOfferUntilClosedWithNoneInStock) {
    HudFixture level;
    level.run(2);
    // Setting the count directly takes the bonus out of play, so the next shot is the last.
    level.guided->Ammo = 1;
    level.gui->FireGMissile();
    EXPECT_EQ(level.guided->Ammo, 0);
    EXPECT_FLOAT_EQ(level.guidedImage->color.a, 0.5f);
    // The button dims within the press itself, while the filler is switched off by the next frame.
    level.frame();
    EXPECT_FALSE(level.fillerImage->enabled());

    // The last shot also started a cool-down. Without this wait the press would be ignored and no
    // offer would open.
    level.run(1.6);
    level.gui->FireGMissile();
    EXPECT_TRUE(level.guidedOffer->activeSelf());
    EXPECT_FALSE(level.topBar->activeSelf());
    EXPECT_EQ(level.timeScale(), 0.0f);

    // Closing reloads the count from the stored setting, which is still 0 here.
    level.gui->closeGMissileBundle(); // nothing stored: the count is 0, still dimmed
    EXPECT_EQ(level.timeScale(), 1.0f);
    EXPECT_FALSE(level.guidedOffer->activeSelf());
    EXPECT_TRUE(level.topBar->activeSelf());
    EXPECT_EQ(level.guided->Ammo, 0);
    EXPECT_FLOAT_EQ(level.guidedImage->color.a, 0.5f);
    level.run(1.6);
    level.gui->FireGMissile();
    EXPECT_TRUE(level.guidedOffer->activeSelf());

    level.world.settings().setInt("guidedmissile", 2);
    level.gui->closeGMissileBundle();
    // The count becomes exactly the stored 2. The start-up bonus is not added a second time.
    EXPECT_EQ(level.guided->Ammo, 2);
    EXPECT_FLOAT_EQ(level.guidedImage->color.a, 1.0f);
    // The filler comes back with the next frame, just as it was switched off.
    level.frame();
    EXPECT_TRUE(level.fillerImage->enabled());
}

TEST(Gui1Guided, NoOfferOnceDecidedButThePressStillRestartsTheCoolDown) {
    HudFixture level;
    level.run(2);
    level.guided->Ammo = 0;
    // The outcome is set by hand to test the press alone. An offer opened now would freeze the
    // game during the wait for the panel.
    MissionState::MFail = true;
    level.gui->FireGMissile();
    EXPECT_FALSE(level.guidedOffer->activeSelf());
    EXPECT_EQ(level.timeScale(), 1.0f);
    // The field t holds the game time of the last accepted press, and an empty launcher counts as
    // a press too.
    EXPECT_NEAR(level.gui->t, level.world.time().time, 1e-4);
}

TEST(Gui1Guided, RollButtonsDriveThePlayersRollParameters) {
    HudFixture level;
    level.frame();
    // Each button raises its own parameter: MultirolingN for the left one, Multiroling for the
    // right one.
    level.gui->leftRole();
    EXPECT_TRUE(level.roll->getBool("MultirolingN"));
    level.gui->RightRole();
    EXPECT_TRUE(level.roll->getBool("Multiroling"));
    // Releasing does not say which button it was, so both parameters have to be cleared.
    level.gui->RoleStop();
    EXPECT_FALSE(level.roll->getBool("Multiroling"));
    EXPECT_FALSE(level.roll->getBool("MultirolingN"));
}

} // namespace

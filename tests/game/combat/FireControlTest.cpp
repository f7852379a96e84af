/*
 * Checks how the trigger flags, ammunition, stored missile reserve, HUD and missile offer move
 * together. The Level fixture builds a jet with two launchers, one enemy and a HUD for either fire
 * controller; tests then press triggers or set the missile flag, step frames and read the results.
 * The reserve lives in the world's Missiles setting and is added to the launcher's load at the
 * start. An empty launcher leads to a delayed offer that freezes time until it is closed.
 * DesktopFireControls feeds the same triggers from keys and mouse.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/DesktopFireControls.h"
#include "game/combat/FireController.h"
#include "game/combat/FireController1.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/CameraSwitch.h"
#include "game/state/MissionHud.h"

using namespace eng;
using game::FireControl;
using game::MissionState;
using game::WeaponLauncher;

namespace {

constexpr double Frame = 1.0 / 60;

// A level around the player's jet: its gun and missile launcher, one enemy, and the HUD with
// read-outs, missile indicators, the top bar and the missile offer. "Missiles" is stored
// before the level starts.
inline SceneRegistry oneScene(const std::string& name) {
    // The scene's build function is empty because the fixture makes the objects itself; only the
    // name matters, since fire rules differ between scenes.
    SceneRegistry r;
    r.add(name, [](World&) {});
    return r;
}

template <class Controller> struct Level {
    // The world's initializer reads sceneName, so this member has to be declared before world.
    // Members are initialised in declaration order, whatever the constructor's list says.
    std::string sceneName;
    World world{oneScene(sceneName)};
    GameObject *player = nullptr, *enemy = nullptr, *hud = nullptr;
    WeaponLauncher *gun = nullptr, *missiles = nullptr;
    Controller* fire = nullptr;
    Text *gunText = nullptr, *missileText = nullptr;
    GameObject *left = nullptr, *right = nullptr, *topBar = nullptr, *offer = nullptr;

    Level(int storedMissiles, int missileLoad, int gunLoad = 100,
          std::string scene = "Scene1d")
        : sceneName(std::move(scene)) {
        world.settings().setInt("Missiles", storedMissiles);
        // The scene is loaded first and the objects are created afterwards, so they are built into
        // the scene whose name the test chose.
        world.loadSceneNow(*world.scenes().find(sceneName));
        BuildScope build(world);
        player = &world.createObject("jet");
        player->setTag("Player");
        gun = &launcher("gun", "gunl", gunLoad);
        missiles = &launcher("pods", "missilel", missileLoad);
        // This replaces the 0.05 that launcher() gives to both weapons.
        missiles->FireRate = 0.1f;
        missiles->FiniteAmmo = true; // the offer, not a reload, refills it
        enemy = &world.createObject("enemy");
        enemy->setTag("EnemyJet");

        hud = &world.createObject("HUD");
        gunText = &world.createObject("bullets").template addComponent<Text>();
        missileText = &world.createObject("missiles").template addComponent<Text>();
        left = &world.createObject("left missile");
        right = &world.createObject("right missile");
        topBar = &world.createObject("top bar");
        offer = &world.createObject("missile offer");
        // The offer starts hidden, so a test that finds it active knows the controller opened it.
        offer->setActive(false);
        fire = &hud->addComponent<Controller>();
        fire->bulletCounter = gunText;
        fire->MissileCounter = missileText;
        fire->leftmissile = left;
        fire->Rightmissile = right;
        fire->topBar = topBar;
        fire->MissileBundle = offer;
    }

    // The launchers are children of the jet and are never handed to the controller, which has to
    // find them itself. Their names and tags are all that tells them apart.
    WeaponLauncher& launcher(const char* name, const char* tag, int load) {
        GameObject& o = world.createObject(name, &player->transform());
        o.setTag(tag);
        auto& l = o.addComponent<WeaponLauncher>();
        // Ammo and AmmoMax start equal, so the weapon begins full before the reserve is added.
        l.Ammo = l.AmmoMax = load;
        l.FireRate = 0.05f;
        return l;
    }

    int stored() { return world.settings().getInt("Missiles"); }
    // Adding 0.5 rounds to the nearest whole frame, so a quotient of 29.999 for half a second
    // still gives 30 frames.
    void run(double seconds) { world.run(static_cast<int>(seconds / Frame + 0.5), Frame); }
    // Holds missile fire, one frame at a time, until `shots` more missiles have left.
    void fireMissiles(int shots) {
        // The goal is relative to the current load, so a test can call this several times in a
        // row.
        const int until = missiles->Ammo - shots;
        // The cap of 2000 frames ends the loop when the launcher refuses to fire; the test then
        // fails on its expectations instead of hanging.
        for (int i = 0; i < 2000 && missiles->Ammo > until; ++i) {
            // The flag is set again before each frame because the controller can clear it. Setting
            // it directly also bypasses fireStart() and its effect on the button.
            fire->chk = true;
            world.frame(Frame);
        }
        // The trigger is released right after the frame in which the last wanted missile left, so
        // callers can examine that exact moment.
        fire->chk = false;
    }
};

using Level1 = Level<game::FireController1>;

TEST(FireReadouts, PercentagesOfTheStartMark) {
    struct Case {
        int ammo;
        float mark;
        std::string gun;
        int missiles;
    };
    // The gun read-out keeps one decimal, while the missile percentage is cut to a whole number: 6
    // of 9 gives 66.7% and 66. A fraction too small for one decimal, such as 1 of 3000, prints as
    // 0% without a decimal point, and a count below zero keeps its sign.
    const Case cases[] = {
        {100, 100, "100%", 100},   {6, 9, "66.7%", 66}, {1, 3, "33.3%", 33},
        {311, 500, "62.2%", 62},   {1, 1000, "0.1%", 0}, {1, 3000, "0%", 0},
        {0, 9, "0%", 0},           {-1, 9, "-11.1%", -11},
        {5, 0, "0%", 0}, // a launcher that started empty has no mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ammo) + " of " + std::to_string(c.mark));
        EXPECT_EQ(FireControl::gunReadout(c.ammo, c.mark), c.gun);
        EXPECT_EQ(FireControl::missilePercent(c.ammo, c.mark), c.missiles);
    }
}

TEST(FireController1, ReserveJoinsTheLoadAndThreeMissilesReadSixtySixPercent) {
    // Five stored and four loaded make 9, which also becomes the mark for 100%. Three shots leave
    // 6 of 9, shown as 66%, and take the reserve from 5 to 2.
    Level1 level(5, 4);
    level.run(0.5);
    EXPECT_EQ(level.missiles->Ammo, 9);
    EXPECT_EQ(level.fire->temp2, 9);
    EXPECT_EQ(level.missileText->text, "100%");
    EXPECT_EQ(level.gunText->text, "100%");

    level.fireMissiles(3);
    level.world.frame(Frame);
    EXPECT_EQ(level.missileText->text, "66%");
    EXPECT_EQ(level.stored(), 2);
    EXPECT_TRUE(level.left->activeSelf());
}

TEST(FireController1, HeldGunFiresAndReadsItsFraction) {
    Level1 level(0, 4, 3);
    level.run(0.2);
    level.fire->fireStartf();
    // The trigger is released as soon as one round is left, before another frame can fire it. One
    // of three then reads 33.3%.
    for (int i = 0; i < 600 && level.gun->Ammo > 1; ++i) level.world.frame(Frame);
    level.fire->fireStopf();
    level.world.frame(Frame);
    EXPECT_EQ(level.gun->Ammo, 1);
    EXPECT_EQ(level.gunText->text, "33.3%");
    EXPECT_EQ(level.missiles->Ammo, 4) << "the gun button never fires missiles";
}

TEST(FireController1, ReserveIsSpentPerMissileWhilePositiveButNotForTheLast) {
    // 3 spare + 2 loaded = 5 missiles; the four that leave some behind each pay, the reserve
    // stops at 0, and every payment logs the count it started from.
    Level1 level(3, 2);
    // The reserve joins the load in this run, before the log capture begins, so the captured lines
    // belong to the shots.
    level.run(0.5);
    LogCapture log;
    level.fireMissiles(5);
    EXPECT_EQ(level.missiles->Ammo, 0);
    EXPECT_EQ(level.stored(), 0);
    std::vector<std::string> previous;
    for (const std::string& line : log.texts())
        if (line.starts_with("previous")) previous.push_back(line);
    // The first four launches leave 4, 3, 2 and 1 missiles and find a reserve of 3, 2, 1 and 0.
    // The fourth therefore logs 0 and subtracts nothing, and the fifth leaves the launcher empty
    // and logs nothing.
    EXPECT_EQ(previous, (std::vector<std::string>{"previous3", "previous2", "previous1",
                                                  "previous0"}));
}

TEST(FireController1, EmptyLauncherOffersTheBundleThenCloseReloadsFromTheReserve) {
    Level1 level(0, 2);
    level.run(0.5);
    level.fireMissiles(2);
    // Pending: the last missile has just left.
    EXPECT_TRUE(level.fire->chk3);
    // Emptying the launcher only marks the offer as pending; it opens about a second later, while
    // the read-out and indicators change at once.
    EXPECT_FALSE(level.offer->activeSelf());
    EXPECT_EQ(level.missileText->text, "0%");
    EXPECT_FALSE(level.left->activeSelf());
    EXPECT_FALSE(level.right->activeSelf());

    level.run(1.0);
    // Showing: frozen, top bar away, and held fire or the cockpit view do not survive a frame.
    ASSERT_TRUE(level.offer->activeSelf());
    EXPECT_EQ(level.world.time().timeScale, 0);
    EXPECT_FALSE(level.topBar->activeSelf());
    // Both triggers are pressed while time is frozen, and a single frame has to drop them again.
    // The controller must therefore keep updating at a time scale of 0.
    level.fire->fireStart();
    level.fire->fireStartf();
    game::CameraSwitch::c = true;
    level.world.frame(Frame);
    EXPECT_FALSE(level.fire->chk);
    EXPECT_FALSE(level.fire->chkf);
    EXPECT_FALSE(game::CameraSwitch::c);

    // The player bought two more in the offer.
    level.world.settings().setInt("Missiles", 2);
    LogCapture log;
    // Closing reads the reserve at this moment, so the two missiles stored after the offer opened
    // are the ones that go into the launcher.
    level.fire->closeMissileBundle();
    EXPECT_TRUE(log.contains("close"));
    EXPECT_FALSE(level.fire->chk3);
    EXPECT_FALSE(level.offer->activeSelf());
    EXPECT_TRUE(level.topBar->activeSelf());
    EXPECT_EQ(level.world.time().timeScale, 1);
    EXPECT_EQ(level.missiles->Ammo, 2);
}

TEST(FireController1, ClosingWithNothingBoughtOffersAgainOnTheNextPress) {
    Level1 level(0, 1);
    level.run(0.5);
    level.fireMissiles(1);
    level.run(1.0);
    ASSERT_TRUE(level.offer->activeSelf());
    // The reserve is still 0, so closing loads nothing and the launcher stays empty. A new offer
    // then needs a fresh press of the missile trigger, otherwise the player could never leave the
    // offer without buying.
    level.fire->closeMissileBundle();
    level.world.frame(Frame);
    EXPECT_FALSE(level.fire->chk3) << "closing alone does not re-offer";
    level.fire->fireStart();
    level.world.frame(Frame);
    EXPECT_TRUE(level.fire->chk3);
    // The delay starts again with the new press: after 0.9 s the offer is still hidden, and 0.2 s
    // more takes it past the one-second mark.
    level.run(0.9);
    EXPECT_FALSE(level.offer->activeSelf());
    level.run(0.2);
    EXPECT_TRUE(level.offer->activeSelf());
}

TEST(FireController1, NoOfferOnceTheMissionIsDecided) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "failed");
        Level1 level(0, 1);
        level.run(0.5);
        (complete ? MissionState::MComp : MissionState::MFail) = true;
        level.fireMissiles(1);
        // This run is longer than the one-second delay, so an offer that was merely late would
        // still be caught. The unchanged time scale shows that nothing froze the game either.
        level.run(1.5);
        EXPECT_FALSE(level.fire->chk3);
        EXPECT_FALSE(level.offer->activeSelf());
        EXPECT_EQ(level.world.time().timeScale, 1);
    }
}

TEST(FireController1, FireStopsWithTheLastEnemyExceptMissilesInTheFinale) {
    struct Case {
        const char* scene;
        bool missilesKeepFiring;
    };
    // Only the scene name differs between the two cases, so it alone decides whether the missile
    // trigger survives.
    for (const Case c : {Case{"Scene1d", false}, Case{"Scene6", true}}) {
        SCOPED_TRACE(c.scene);
        Level1 level(0, 4, 100, c.scene);
        level.run(0.5);
        // An inactive enemy counts as gone, so the level has no targets left before either trigger
        // is pressed.
        level.enemy->setActive(false);
        level.fire->fireStart();
        level.fire->fireStartf();
        level.run(1.0);
        EXPECT_FALSE(level.fire->chkf);
        // The gun must not fire even one round, so the trigger has to be dropped before the
        // launcher acts on it.
        EXPECT_EQ(level.gun->Ammo, 100);
        EXPECT_EQ(level.fire->chk, c.missilesKeepFiring);
        EXPECT_EQ(level.missiles->Ammo < 4, c.missilesKeepFiring);
    }
}

TEST(FireController1, WithoutThePlayerTheReadoutsAndIndicatorsStayAsTheyWere) {
    Level1 level(0, 0);
    level.gunText->text = "gun";
    level.missileText->text = "missiles";
    // The jet is gone before the first frame. With it present, an empty missile launcher would
    // show 0% and hide the indicators, so the untouched values prove that the update was skipped.
    level.player->setActive(false);
    level.run(0.5);
    EXPECT_EQ(level.gunText->text, "gun");
    EXPECT_EQ(level.missileText->text, "missiles");
    EXPECT_TRUE(level.left->activeSelf());
}

// ---- the older variant: one fire button and a weapon toggle -------------------------------

struct OlderLevel : Level<game::FireController> {
    GameObject *bulletIcon = nullptr, *missileIcon = nullptr, *button = nullptr;

    OlderLevel(int storedMissiles, int missileLoad) : Level(storedMissiles, missileLoad) {
        // The base constructor has already closed its own BuildScope, so the extra objects need a
        // new one. All of this still happens before the first frame.
        BuildScope build(world);
        bulletIcon = &world.createObject("bullet icon");
        missileIcon = &world.createObject("missile icon");
        button = &world.createObject("fire button");
        for (GameObject* indicator : {left, right}) {
            // Each indicator gets its own controller with the blink parameter. One idle state is
            // enough because the tests read only the parameter.
            auto c = std::make_shared<AnimatorController>();
            c->parameters = {{"blink"}};
            c->states = {{"Still", {}, 1.0f}};
            indicator->addComponent<Animator>().controller = c;
        }
        fire->Bullet = bulletIcon;
        fire->Missile = missileIcon;
        fire->fire = button;
    }
    bool blinking(GameObject* indicator) {
        return indicator->getComponent<Animator>()->getBool("blink");
    }
};

TEST(FireController, ChangeSwapsTheEnlargedIconAndTheSelectedLauncher) {
    OlderLevel level(0, 5);
    level.run(0.2);
    // The gun is selected at the start, and its icon is the enlarged one.
    EXPECT_EQ(level.fire->wp.get(), level.gun);
    EXPECT_FLOAT_EQ(level.bulletIcon->transform().localScale().x, 1.25f);

    level.fire->change();
    EXPECT_EQ(level.fire->wp.get(), level.missiles);
    EXPECT_FLOAT_EQ(level.bulletIcon->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(level.missileIcon->transform().localScale().x, 1.25f);

    level.fire->change();
    EXPECT_EQ(level.fire->wp.get(), level.gun);

    // With both icons at the same size there is no enlarged one to switch from. change() decides
    // by comparing the icon scales, so resizing these icons elsewhere would break weapon
    // selection.
    level.bulletIcon->transform().setLocalScale(Vec3(1));
    level.missileIcon->transform().setLocalScale(Vec3(1));
    level.fire->change();
    EXPECT_EQ(level.fire->wp.get(), level.gun) << "equal icons change nothing";
    EXPECT_FLOAT_EQ(level.missileIcon->transform().localScale().x, 1.0f);
}

TEST(FireController, GunFireNeverTouchesTheReserveAndMissilesBlinkWhenLow) {
    OlderLevel level(3, 2);
    level.run(0.2);
    // This variant has one trigger for both weapons, and the gun is selected here, so a second of
    // fire lowers the gun's count and leaves the reserve at 3.
    level.fire->fireStart();
    EXPECT_FLOAT_EQ(level.button->transform().localScale().x, 1.25f);
    level.run(1.0);
    level.fire->fireStop();
    EXPECT_FLOAT_EQ(level.button->transform().localScale().x, 1.0f);
    EXPECT_LT(level.gun->Ammo, 100);
    EXPECT_EQ(level.stored(), 3);

    level.fire->change();
    // The launcher holds 3 stored plus 2 loaded, so the mark is 5. Three shots use up the reserve
    // and leave 40%, which is not yet low; the fourth leaves 20% and starts the blinking. The
    // limit lies somewhere between the two.
    level.fireMissiles(3); // 2 of 5 left: 40 %
    level.world.frame(Frame);
    EXPECT_FALSE(level.blinking(level.left));
    level.fireMissiles(1); // 20 %
    level.world.frame(Frame);
    EXPECT_TRUE(level.blinking(level.left));
    EXPECT_TRUE(level.blinking(level.right));
    EXPECT_EQ(level.stored(), 0);
}

TEST(FireController, APauseUndoesAHeldPressAndTheOfferReloadsTheSelectedLauncher) {
    OlderLevel level(0, 1);
    level.run(0.2);
    level.fire->change();
    level.fire->fireStart();
    game::freezeGame(level.world.time());
    // The frame runs while time is frozen: the controller has to notice the pause, drop the
    // trigger and shrink the button without a release event.
    level.world.frame(Frame);
    EXPECT_FALSE(level.fire->chk);
    EXPECT_FLOAT_EQ(level.button->transform().localScale().x, 1.0f);
    game::resumeGame(level.world.time());

    level.fireMissiles(1);
    level.run(1.1);
    ASSERT_TRUE(level.offer->activeSelf());
    level.world.settings().setInt("Missiles", 4);
    level.fire->closeMissileBundle();
    // The missile launcher was selected before the pause, so it is the one that receives the four
    // missiles from the reserve.
    EXPECT_EQ(level.missiles->Ammo, 4);
    EXPECT_EQ(level.world.time().timeScale, 1);
}

// ---- desktop keys and mouse ------------------------------------------------------------------

struct DesktopLevel : Level1 {
    // The world owns both subsystems and these members only refer to them. The Level1 base is
    // constructed first, so world already exists when the initialisers run.
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
    UiSystem& ui = world.addSubsystem(std::make_unique<UiSystem>());
    static constexpr Vec2 OnWidget{100, 100}, OffHud{900, 500};

    DesktopLevel() : Level1(0, 4) {
        BuildScope build(world);
        Canvas& canvas = createCanvas(world);
        // With a constant pixel size, canvas units equal screen pixels, so the widget's position
        // can be compared directly with the mouse position.
        canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
        GameObject& widget = createUiObject(world, "throttle", &canvas.transform());
        auto* rt = widget.getComponent<RectTransform>();
        // Both anchors sit in one corner, so the size is exactly 100 by 100 and the position
        // counts from that corner. OnWidget then hits the widget and OffHud lies far outside it.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = {100, 100};
        widget.transform().setLocalPosition({OnWidget.x, OnWidget.y, 0});
        widget.addComponent<Image>();
        hud->addComponent<game::DesktopFireControls>().fire = fire;
    }
    void click(int button, Vec2 at, bool down) {
        // The pointer moves before the button changes, so the press is judged at the new place
        // when the frame runs.
        input.setMousePosition(at);
        input.setMouseButton(button, down);
        world.frame(Frame);
    }
};

TEST(DesktopFireControls, KeysAndMouseOffTheHudHoldTheTwoTriggers) {
    DesktopLevel level;
    level.run(0.2);
    // Space and the left button hold the gun trigger chkf; M and the right button hold the missile
    // trigger chk.
    level.input.pressKey(KeyCode::Space);
    level.world.frame(Frame);
    EXPECT_TRUE(level.fire->chkf);
    level.input.releaseKey(KeyCode::Space);
    level.world.frame(Frame);
    EXPECT_FALSE(level.fire->chkf);

    level.click(0, DesktopLevel::OnWidget, true);
    EXPECT_FALSE(level.fire->chkf) << "a click on a HUD widget belongs to the widget";
    // The button is released over the widget first, so the next press is a new one that begins off
    // the HUD.
    level.click(0, DesktopLevel::OnWidget, false);
    level.click(0, DesktopLevel::OffHud, true);
    EXPECT_TRUE(level.fire->chkf);
    level.click(0, DesktopLevel::OffHud, false);
    EXPECT_FALSE(level.fire->chkf);

    level.input.pressKey(KeyCode::M);
    level.world.frame(Frame);
    EXPECT_TRUE(level.fire->chk);
    // No frame runs between this release and the right-button press, so both changes arrive
    // together and the missile trigger must end up held.
    level.input.releaseKey(KeyCode::M);
    level.click(1, DesktopLevel::OffHud, true);
    EXPECT_TRUE(level.fire->chk);
    level.click(1, DesktopLevel::OffHud, false);
    EXPECT_FALSE(level.fire->chk);
}

TEST(DesktopFireControls, AHeldKeyDoesNotRestartFireThatAPauseDropped) {
    DesktopLevel level;
    level.run(0.2);
    level.input.pressKey(KeyCode::Space);
    level.world.frame(Frame);
    game::freezeGame(level.world.time());
    // The pause drops the trigger while Space is still down. After the resume there is no new
    // press, so fire must stay off; reacting to the key's held state would start it again.
    level.world.frame(Frame);
    game::resumeGame(level.world.time());
    level.run(0.5);
    EXPECT_FALSE(level.fire->chkf);
    // A full load also shows that the single frame before the pause fired nothing.
    EXPECT_EQ(level.gun->Ammo, 100);
}

} // namespace

TEST(FireController1, AReserveAtTheIntLimitJoinsTheLoadWithoutWrapping) {
    // Adding 4 to the largest int would overflow, which is undefined for signed numbers in C++.
    // The sum has to stop at the limit instead, so the four loaded missiles add nothing.
    Level1 level(std::numeric_limits<int>::max(), 4);
    level.run(0.5);
    EXPECT_EQ(level.missiles->Ammo, std::numeric_limits<int>::max());
}

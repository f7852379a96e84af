/*
 * Builds one level in memory for tests of the HUD controller and hands them pointers to the parts
 * they inspect. The constructor connects the ad log to the static ad delegates, loads the named
 * scene, then creates radio, player, enemy, optional marker and HUD under one build scope. Objects
 * that two controllers work on, such as the top bar and the offers, are created once and assigned
 * to both. A test then advances time with frame(), run() or back() and reads the outcome from the
 * pointers, the ad log or speaking().
 */
#pragma once
// A level as the HUD controller sees it: the HUD object with the countdown, camera switch, fire
// and boost controllers and gui1; the panels, offers and read-outs it shows; the radio; the
// player's jet with its damage, missile pods, roll animator and guided launcher; one enemy jet
// and the "MissionComplete" marker. The level is loaded as a registered scene of the given name
// so that everything keyed by the scene name (unlocks, stars, cash, analytics) reads it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RadioFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsAdopter.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FireController1.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/Booster1.h"
#include "game/flight/CameraSwitch.h"
#include "game/mission/Timer.h"
#include "game/mission/gui1.h"

// What the ad facade was asked for, in order.
struct AdLog {
    std::vector<std::string> calls;
    void event(std::string_view e) { calls.emplace_back(e); }
    void interstitial() { calls.emplace_back("interstitial"); }
    void rewarded() { calls.emplace_back("rewarded"); }
    // Compares whole entries, so an event must be given with its exact text; a prefix does not
    // match.
    bool has(std::string_view what) const {
        for (const auto& c : calls)
            if (c == what) return true;
        return false;
    }
};

// The scene builders are empty because the fixture creates the objects itself after loading. The
// two further names are registered so that a change to either finds a scene.
inline eng::SceneRegistry hudScenes(const std::string& level) {
    eng::SceneRegistry r;
    r.add(level, [](eng::World&) {});
    // A level that is itself one of these names is skipped here, which keeps it from being
    // registered twice.
    for (const char* other : {"mission2", "MissionsNew"})
        if (level != other) r.add(other, [](eng::World&) {});
    return r;
}

struct HudFixture {
    static constexpr double Frame = 1.0 / 60;

    // Must stay declared before world: members are initialised in declaration order, and world's
    // initialiser reads this name to build its registry.
    std::string scene;
    eng::World world{hudScenes(scene)};
    eng::Input& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    AdLog ads;
    TestRadio* radio = nullptr;
    // Owns the radio that the plain radio pointer refers to. It is filled in the constructor body,
    // since the radio's objects must be created after the scene is loaded.
    std::unique_ptr<TestRadio> radioOwner;

    eng::GameObject *hud = nullptr, *player = nullptr, *enemy = nullptr, *marker = nullptr;
    game::gui1* gui = nullptr;
    game::Timer* timer = nullptr;
    game::FireController1* fire = nullptr;
    game::Booster1* boost = nullptr;
    game::WeaponLauncher *pods = nullptr, *guided = nullptr;
    eng::Animator *roll = nullptr, *filler = nullptr;
    eng::Image *health = nullptr, *left = nullptr, *right = nullptr, *guidedImage = nullptr,
               *fillerImage = nullptr;
    eng::Text* altitude = nullptr;
    eng::GameObject *mc = nullptr, *mf = nullptr, *pauseMenu = nullptr, *topBar = nullptr,
                    *missileOffer = nullptr, *guidedOffer = nullptr, *boostOffer = nullptr,
                    *finalCam = nullptr, *tiltButton = nullptr, *stickButton = nullptr,
                    *stick = nullptr;

    // With withMarker false no object carries the "MissionComplete" tag and marker stays null, so
    // such a test must not dereference it.
    explicit HudFixture(std::string level = "Scene1d", float allowance = 120,
                        bool withMarker = true)
        : scene(std::move(level)) {
        // Subscribed before the scene is loaded and the objects are built, so ad calls made during
        // either stage are logged too.
        game::AdsAdopter::firebaseDelegate->add(&ads, &AdLog::event);
        game::AdsAdopter::admobInterstitial->add(&ads, &AdLog::interstitial);
        game::AdsAdopter::rewardedAdmob->add(&ads, &AdLog::rewarded);
        // The lookup can be dereferenced because hudScenes() registers this very name.
        world.loadSceneNow(*world.scenes().find(scene));
        // Stays open to the end of the constructor, so it spans the creation of the objects and
        // the wiring of their fields.
        eng::BuildScope build(world);
        radioOwner = std::make_unique<TestRadio>(world);
        radio = radioOwner.get();
        buildPlayer();
        enemy = &world.createObject("enemy");
        enemy->setTag("EnemyJet");
        if (withMarker) {
            marker = &world.createObject("marker");
            marker->setTag("MissionComplete");
        }
        buildHud(allowance);
    }

    // Creates a child of the HUD object, so hud must already be set. Panels start hidden unless
    // asked otherwise; a test can then tell that the controller opened one.
    eng::GameObject& panel(const char* name, bool active = false) {
        auto& go = world.createObject(name, &hud->transform());
        go.setActive(active);
        return go;
    }

    void buildPlayer() {
        player = &world.createObject("jet");
        player->setTag("Player");
        player->addComponent<game::DamageManager>();
        auto& model = world.createObject("model", &player->transform());
        roll = &model.addComponent<eng::Animator>();
        auto c = std::make_shared<eng::AnimatorController>();
        // The two roll parameters exist without any transition using them: the controller has the
        // single state Idle, so setting them does not move the animator to another state.
        c->parameters = {{"Multiroling"}, {"MultirolingN"}};
        c->states = {{"Idle", {}, 1.0f}};
        roll->controller = c;
        auto& podObject = world.createObject("pods", &player->transform());
        podObject.setTag("missilel");
        pods = &podObject.addComponent<game::WeaponLauncher>();
        // Gives the pod launcher two outer missiles, one child object per side. The HUD images
        // named L and R are separate objects.
        for (const char* side : {"L", "R"})
            pods->MissileOuter.emplace_back(&world.createObject(side, &podObject.transform()));
        auto& guidedObject = world.createObject("guided", &player->transform());
        guidedObject.setTag("guided");
        guided = &guidedObject.addComponent<game::WeaponLauncher>();
        // Only this launcher is given finite ammunition and a zero FireRate; the pods keep the
        // defaults of their component.
        guided->FiniteAmmo = true;
        guided->FireRate = 0;
    }

    // Creates the HUD object first, because each panel() call below parents to it. The controllers
    // are added before the panels and receive them by assignment afterwards.
    void buildHud(float allowance) {
        hud = &world.createObject("HUD");
        timer = &hud->addComponent<game::Timer>();
        timer->gameTime = allowance;
        hud->addComponent<game::CameraSwitch>();
        fire = &hud->addComponent<game::FireController1>();
        boost = &hud->addComponent<game::Booster1>();
        gui = &hud->addComponent<game::gui1>();
        auto& g = *gui;
        g.MC = mc = &panel("MC");
        g.MF = mf = &panel("MF");
        g.PauseMenu = pauseMenu = &panel("Pause");
        g.TopBar = topBar = &panel("TopBar", true);
        // One object serves gui1, the fire controller and the test's own pointer, so a change made
        // by either controller is seen through all three. The boost offer is shared the same way.
        g.MissileBundle = fire->MissileBundle = missileOffer = &panel("MissileBundle");
        g.GMissileBundle = guidedOffer = &panel("GMissileBundle");
        g.BoostBundle = boost->BoosterBundle = boostOffer = &panel("BoostBundle");
        fire->topBar = boost->topBar = topBar;
        // Starts active, unlike the menus and offers above.
        g.finalCam = finalCam = &panel("finalCam", true);
        g.Altmeter = &panel("Altmeter", true);
        g.Speedmeter = &panel("Speedmeter", true);
        g.AltitudeText = altitude = &panel("Altitude", true).addComponent<eng::Text>();
        g.Lmissile = left = &panel("L", true).addComponent<eng::Image>();
        g.Rmissile = right = &panel("R", true).addComponent<eng::Image>();
        g.PlayerHealth = health = &panel("Health", true).addComponent<eng::Image>();
        g.tiltControlButton = tiltButton = &panel("Tilt", true);
        g.JoyStickControlButton = stickButton = &panel("Stick", true);
        g.joystick = stick = &panel("Joystick", true);
        auto& fireButton = panel("Guided", true);
        guidedImage = &fireButton.addComponent<eng::Image>();
        g.GuidedFire = &fireButton.addComponent<eng::Button>();
        auto& fillerObject = panel("Guided Filler", true);
        fillerImage = &fillerObject.addComponent<eng::Image>();
        g.GuidedFireFiller = &fillerObject.addComponent<eng::Button>();
        filler = &fillerObject.addComponent<eng::Animator>();
        auto fc = std::make_shared<eng::AnimatorController>();
        // A single trigger point named "fill" with only an Idle state is enough for the HUD to
        // address the animator.
        fc->parameters = {{"fill"}};
        fc->states = {{"Idle", {}, 1.0f}};
        filler->controller = fc;
        g.Filler = filler;
    }

    void frame() { world.frame(Frame); }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one. For 2.1 seconds that is 126.5, cut to 126 frames.
    void run(double seconds) { world.run(static_cast<int>(seconds * 60 + 0.5), Frame); }
    // One frame runs with the key down and one after its release, so a second call counts as a new
    // press.
    void back() {
        input.pressKey(eng::KeyCode::Escape);
        frame();
        input.releaseKey(eng::KeyCode::Escape);
        frame();
    }
    // The pointer is not cleared here or in killPlayer(), so treat it as spent after the call.
    void killEnemy() { world.destroy(*enemy); }
    void killPlayer() { world.destroy(*player); }
    float timeScale() { return world.time().timeScale; }
    std::string speaking() const { return radio->speaking(); }
};

#include "content/hud/RailHud.h"

#include "content/behaviours/HudScale.h"
#include "content/behaviours/RailFireKeys.h"
#include "content/hud/FlightHud.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudKit.h"
#include "content/hud/LevelHud.h"
#include "content/prefabs/Radio.h"
#include "engine/core/World.h"
#include "engine/platform/KeepScreenAwake.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/combat/FireController.h"
#include "game/flight/Booster.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/JetController1.h"
#include "game/frontend/OptionPages.h"
#include "game/state/Options.h"
#include "game/mission/gui.h"

namespace content {

namespace {

using eng::Vec2;
using hud::uiElement;

const eng::Color Plate{0.08f, 0.1f, 0.14f, 0.7f};

// Gives the button its look only; the caller adds the listener.
eng::Button& button(eng::World& world, eng::Transform& parent, const char* name, const char* label,
                    Vec2 anchor, Vec2 at, Vec2 size) {
    return hud::addButton(world, uiElement(world, name, parent, anchor, at, size), label, Plate,
                          30);
}

// The top bar: pause and view buttons and the countdown.
eng::GameObject& addTopBar(eng::World& world, eng::GameObject& root, game::gui& gui,
                           eng::GameObject* crosshairCamera, float allowance) {
    // The bar keeps its 1920 width and is centred, whereas buildLevelHud stretches its bar. On a
    // canvas 2400 wide, each end of this one stands 240 in from the side, and the countdown with
    // it.
    eng::GameObject& bar =
        uiElement(world, "Top Bar", root.transform(), {0.5f, 1}, {0, -60}, {1920, 120});
    eng::Button& pause = button(world, bar.transform(), "Pause", "II", {0.5f, 0.5f}, {-360, 0}, {110, 70});
    pause.onClick.addListener([&gui] { gui.pause(); });
    // The icon replaces the "II" text, so that label never shows beside it.
    hud::addIcon(world, pause.gameObject(), hud::icons::pause(), hud::IconPlace::Alone);
    auto& view = root.addComponent<game::CameraSwitch>();
    // The camera is passed through from buildRailHud's caller; the button below reaches it only by
    // way of this component.
    view.CrossHairCam = crosshairCamera;
    eng::Button& cockpit = button(world, bar.transform(), "View", "VIEW", {0.5f, 0.5f}, {-130, 0}, {190, 70});
    cockpit.onClick.addListener([&view] { view.CockPitView(); });
    hud::addIcon(world, cockpit.gameObject(), hud::icons::view(), hud::IconPlace::Left);
    // The Timer lands on the root as well, and its returned reference is not kept here.
    addCountdown(world, root, bar.transform(), allowance);
    return bar;
}

// The weapon selectors stand where a current level has its two fire buttons, with the same
// read-outs and missile pods (a tap on either switches; the chosen one shows larger), and the
// one fire button sits in the bottom row beside the boost, where a current level has its brake
// and gear.
game::FireController& addFireControls(eng::World& world, eng::GameObject& root, game::gui& gui,
                                      eng::GameObject& topBar) {
    eng::Transform& r = root.transform();
    auto& fire = root.addComponent<game::FireController>();
    const FireButtons selectors =
        addFireButtons(world, r, {"Missile Select", "MSL", 130, {0.95f, 0.55f, 0.15f, 0.8f}, hud::icons::missile()},
                       {"Gun Select", "GUN", 140, {0.55f, 0.6f, 0.68f, 0.8f}, hud::icons::gun()});
    // Both selectors call the same change(), which is not told which of them was tapped, so a tap
    // on the weapon already chosen switches too.
    for (eng::Button* b : {selectors.upper, selectors.lower})
        b->onClick.addListener([&fire] { fire.change(); });
    fire.Missile = &selectors.upper->gameObject();
    fire.Bullet = &selectors.lower->gameObject();
    fire.MissileCounter = selectors.upperCount;
    fire.bulletCounter = selectors.lowerCount;
    fire.leftmissile = selectors.leftPod;
    fire.Rightmissile = selectors.rightPod;
    // The controller holds the pod objects and gui holds the Image on each of the same pods, so
    // replacing a pod means updating both.
    gui.Lmissile = selectors.leftPod->getComponent<eng::Image>();
    gui.Rmissile = selectors.rightPod->getComponent<eng::Image>();

    // Anchored to the bottom right corner, so the button keeps its distance from the right edge
    // when the canvas widens.
    eng::GameObject& trigger = uiElement(world, "Fire", r, {1, 0}, {-400, 130}, {190, 190});
    auto& plate = trigger.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::circle();
    plate.color = {0.85f, 0.18f, 0.16f, 0.8f};
    auto& label = hud::addText(trigger, "FIRE", 34, {1, 1, 1, 1});
    label.alignment = eng::TextAnchor::MiddleCenter;
    // The text sits on the trigger object itself and is taken out of raycasts, which leaves the
    // round plate to receive the touch.
    label.raycastTarget = false;
    auto& press = trigger.addComponent<eng::Button>();
    // Firing follows the hold: down starts it and up stops it. A click listener would report only
    // one moment and could not end the burst.
    press.onDown.addListener([&fire] { fire.fireStart(); });
    press.onUp.addListener([&fire] { fire.fireStop(); });
    fire.fire = &trigger;
    fire.topBar = &topBar;
    // The key component drives the same FireController as the on-screen buttons, so both share one
    // weapon choice and one firing state.
    root.addComponent<RailFireKeys>().fire = &fire;
    return fire;
}

// The boost button with its gauge: boosting pushes the jet forward on its rig.
game::Booster& addBoost(eng::World& world, eng::GameObject& root, eng::GameObject& jet,
                        eng::GameObject& topBar) {
    const BoostButton button = addBoostButton(world, root.transform());
    auto& boost = root.addComponent<game::Booster>();
    // These settings belong to this HUD's boost; BoosterBundle is still to be filled, which
    // addOffers does once the panel exists.
    boost.BoostTime = 5;
    boost.BoosterImage = button.gauge;
    boost.Player = &jet;
    boost.Forwarddeviation = 20;
    boost.forwardLimit = 60;
    boost.topBar = &topBar;
    // Boost is held like the trigger, so the two listeners must stay a pair: without the one on
    // release, nothing here would call BoostStop.
    button.press->onDown.addListener([&boost] { boost.BoostStart(); });
    button.press->onUp.addListener([&boost] { boost.BoostStop(); });
    return boost;
}

void addOffers(eng::World& world, eng::GameObject& root, game::gui& gui, game::FireController& fire,
               game::Booster& boost) {
    eng::Transform& r = root.transform();
    // Each offer is closed through the controller that holds it, so that controller can undo what
    // opening the panel did, instead of the button merely hiding it.
    fire.MissileBundle = &hud::offerPanel(world, r, "Missile Bundle", "OUT OF MISSILES",
                                          "Your pods are empty. Close to fly on with the gun.",
                                          [&fire] { fire.closeMissileBundle(); });
    boost.BoosterBundle = &hud::offerPanel(world, r, "Boost Bundle", "OUT OF BOOST",
                                           "Every jet bought in the store brings 4 boosts.",
                                           [&boost] { boost.HideBoosterBundle(); });
    gui.GMissileBundle = &hud::offerPanel(
        world, r, "Guided Missile Bundle", "OUT OF GUIDED MISSILES",
        "The button stays dim until you have more.", [&gui] { gui.closeGMissileBundle(); });
    // gui gets the same two panels, not copies of them. These lines must follow the assignments
    // above, or gui would take the fields as they were before the panels were built.
    gui.MissileBundle = fire.MissileBundle;
    gui.BoosterBundle = boost.BoosterBundle;
}

} // namespace

RailHud buildRailHud(eng::World& world, eng::GameObject& jet, eng::GameObject* crosshairCamera,
                     float allowance) {
    eng::Canvas& canvas = eng::createCanvas(world, "HUD");
    // Keep the height and widen the sides on phones; on squarer tablets keep the width.
    canvas.screenMatchMode = eng::ScreenMatchMode::Expand;
    eng::GameObject& root = canvas.gameObject();
    root.addComponent<HudScale>();
    eng::Transform& r = root.transform();
    addJoystick(world, r);
    // The sight exists before gui, which finds it as it is created.
    addGunSight(world, r);
    RailHud out{&root, &root.addComponent<game::gui>()};
    game::gui& gui = *out.gui;
    eng::GameObject& bar = addTopBar(world, root, gui, crosshairCamera, allowance);
    gui.TopBar = &bar;

    eng::Text& speed = addReadout(world, r, "Speed", {-200, -60});
    eng::Text& height = addReadout(world, r, "Height", {-200, -130});
    gui.speedText = &speed;
    gui.Speedmeter = &speed.gameObject();
    gui.AltitudeText = &height;
    gui.Altmeter = &height.gameObject();

    game::FireController& fire = addFireControls(world, root, gui, bar);
    game::Booster& boost = addBoost(world, root, jet, bar);
    addGuidedButton(world, r, gui);
    addRollButtons(world, r, gui);
    buildRadio(world, r);
    buildHitTex(world, r);
    // The panels and offers that hold the game come last, drawn over the rest of the HUD.
    // A steering option changed on a page from the pause panel steers the jet at once.
    addPanels(world, root, gui).onChanged([&jet](const game::options::Option&) {
        if (auto* rail = jet.getComponent<game::JetController1>()) rail->loadOptions();
    });
    addOffers(world, root, gui, fire, boost);
    eng::keepScreenAwake(world);
    return out;
}

} // namespace content

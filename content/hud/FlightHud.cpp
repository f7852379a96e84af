/*
 * Builds the flight controls on one canvas and ties them to the player's jet. The controllers for
 * braking, firing, boosting, view and steering are components on the canvas root; the buttons
 * reach them through listeners, and the desktop key components are handed the braking, boost and
 * fire controllers too. In the other direction, the jet and the controllers receive pointers to
 * the read-outs, gauge, hints and buttons made here. buildFlightHud fixes the order, since later
 * steps look up or point at what earlier ones made. markHarmfulScenery stands apart from the HUD
 * and works on the level's buildings.
 */
#include "content/hud/FlightHud.h"

#include <functional>
#include <utility>

#include "content/behaviours/HudScale.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudKit.h"
#include "content/prefabs/JetCrash.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/KeepScreenAwake.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/combat/DesktopFireControls.h"
#include "game/combat/FireController1.h"
#include "game/flight/Booster1.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/DesktopFlightControls.h"
#include "game/flight/JetController.h"
#include "game/flight/SteeringModeSwitch.h"
#include "game/flight/brakeLanding.h"
#include "game/mission/OfferBackKey.h"

namespace content {

namespace {

using eng::Vec2;
using hud::uiElement;

eng::Slider& addThrottle(eng::World& world, eng::Transform& root) {
    // A vertical lever on the left edge: up is full throttle.
    eng::GameObject& slider = uiElement(world, "Throtle", root, {0, 0}, {110, 420}, {70, 460});
    auto& track = slider.addComponent<eng::Image>();
    track.sprite = eng::Sprites::roundedPanel();
    track.type = eng::ImageType::Sliced;
    track.color = {0, 0, 0, 0.45f};
    eng::GameObject& fill = eng::createUiObject(world, "Fill", &slider.transform());
    fill.getComponent<eng::RectTransform>()->sizeDelta = {0, 0};
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.sprite = eng::Sprites::roundedPanel();
    fillImage.type = eng::ImageType::Sliced;
    fillImage.color = {1.0f, 0.62f, 0.2f, 0.9f};
    eng::GameObject& handle = eng::createUiObject(world, "Handle", &slider.transform());
    handle.getComponent<eng::RectTransform>()->sizeDelta = {30, 60};
    handle.addComponent<eng::Image>().sprite = eng::Sprites::roundedPanel();
    // The slider comes after its fill and handle because it keeps handles to both of their rects.
    // The value is set last, once the direction and the rects are in place, so the lever starts at
    // the bottom.
    auto& s = slider.addComponent<eng::Slider>();
    s.direction = eng::SliderDirection::BottomToTop;
    s.fillRect = eng::Handle<eng::RectTransform>(fill.getComponent<eng::RectTransform>());
    s.handleRect = eng::Handle<eng::RectTransform>(handle.getComponent<eng::RectTransform>());
    s.setValue(0);
    return s;
}

} // namespace

eng::GameObject& addJoystick(eng::World& world, eng::Transform& root) {
    eng::GameObject& base = uiElement(world, "Joystick", root, {0, 0}, {380, 200}, {260, 260});
    auto& plate = base.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::joystickBase();
    plate.color = {1, 1, 1, 0.55f};
    eng::GameObject& knob =
        uiElement(world, "Knob", base.transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    knob.addComponent<eng::Image>().sprite = eng::Sprites::joystickKnob();
    // Touches on the knob fall through to the base plate, which carries the Joystick component.
    knob.getComponent<eng::Image>()->raycastTarget = false;
    auto& stick = base.addComponent<eng::Joystick>();
    stick.knob = eng::Handle<eng::RectTransform>(knob.getComponent<eng::RectTransform>());
    stick.radius = 100;
    return base;
}

// `at` is measured from the top right corner to the middle of the box, so both numbers are
// negative. With x = -200 and a width of 320 the box ends 40 short of the screen edge, and the
// right alignment lets longer numbers grow leftwards.
eng::Text& addReadout(eng::World& world, eng::Transform& root, const char* name, Vec2 at) {
    auto& t = hud::addText(uiElement(world, name, root, {1, 1}, at, {320, 70}), "", 48);
    t.alignment = eng::TextAnchor::MiddleRight;
    // "512<tab>KN": the same one-space gap between number and unit at any number of digits.
    t.tabStops = false;
    t.tabSpaces = 1;
    return t;
}

namespace {

// A round fire button with its weapon's picture (or name) on its face and its ammunition
// read-out beside it.
eng::Button& fireButton(eng::World& world, eng::Transform& parent, const FireFace& face, Vec2 at,
                        eng::Text*& readout) {
    // The button component and its plate share one object, while the face, the picture and the
    // read-out are children of it. `readout` is an output: the caller's pointer is set to the new
    // ammunition text.
    eng::GameObject& go =
        uiElement(world, face.name, parent, {0.5f, 0.5f}, at, {face.size, face.size});
    auto& plate = go.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::circle();
    plate.color = face.colour;
    // The name matters: hud::addIcon looks for a child called "Label" and hides it when the
    // picture stands alone. Without a picture the word stays visible.
    eng::GameObject& faceObject = eng::createUiObject(world, "Label", &go.transform());
    faceObject.getComponent<eng::RectTransform>()->stretchToParent();
    auto& faceText = hud::addText(faceObject, face.face, 28, {1, 1, 1, 1});
    faceText.alignment = eng::TextAnchor::MiddleCenter;
    faceText.raycastTarget = false;
    // The weapon's picture says it all: it takes the word's place.
    if (face.icon) hud::addIcon(world, go, face.icon, hud::IconPlace::Alone);
    // Anchored to the button's left edge, the box ends 55 outside it. For the 150 wide missile
    // button that is 130 left of the group's middle, just past the left pod, which reaches from
    // -117 to -93.
    auto& label = hud::addText(
        uiElement(world, "Ammo", go.transform(), {0, 0.5f}, {-165, 0}, {220, 50}), "", 34);
    label.alignment = eng::TextAnchor::MiddleRight;
    label.raycastTarget = false;
    readout = &label;
    return go.addComponent<eng::Button>();
}

// The height of 95 matches the upper button's place in addFireButtons, so the pods stay beside it;
// move both together.
eng::GameObject& missilePod(eng::World& world, eng::Transform& group, const char* name, float x) {
    eng::GameObject& pod = uiElement(world, name, group, {0.5f, 0.5f}, {x, 95}, {24, 90});
    pod.addComponent<eng::Image>().color = {1.0f, 0.62f, 0.2f, 0.9f};
    return pod;
}

} // namespace

FireButtons addFireButtons(eng::World& world, eng::Transform& root, const FireFace& upper,
                           const FireFace& lower) {
    // The whole cluster hangs from one group object, so moving the group moves the buttons,
    // read-outs and pods together. The places fit the sizes used here: a 150 button at 95 reaches
    // down to 20 and a 170 button at -90 reaches up to -5, which leaves 25 between them. Larger
    // faces eat into that gap.
    FireButtons out;
    out.group = &uiElement(world, "Fire Buttons", root, {1, 0}, {-170, 420}, {300, 380});
    eng::Transform& group = out.group->transform();
    out.upper = &fireButton(world, group, upper, {0, 95}, out.upperCount);
    out.lower = &fireButton(world, group, lower, {0, -90}, out.lowerCount);
    out.leftPod = &missilePod(world, group, "Left Missile", -105);
    out.rightPod = &missilePod(world, group, "Right Missile", 105);
    return out;
}

namespace {

// The gear button animates "open" while the gear is up.
std::shared_ptr<eng::AnimatorController> gearButtonController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters = {{"open"}};
    c->states = {{"Closed", {}, 1.0f}, {"Open", {}, 1.0f}};
    using C = eng::AnimatorCondition;
    // The two transitions mirror each other on one flag, so setting "open" leads to one state and
    // clearing it leads back. The parameter name has to match in the list and in both conditions.
    c->transitions = {{"Closed", "Open", {C::isTrue("open")}},
                      {"Open", "Closed", {C::isFalse("open")}}};
    return c;
}

// Makes the read-outs, the brake and gear buttons and the hints, and stores each where the jet or
// the brakeLanding component expects it. That component is added to the root here and fetched from
// it later by buildFlightHud for the desktop keys.
void wireHud(eng::World& world, game::JetController& jet, eng::Transform& root) {
    const eng::Color dark{0.08f, 0.1f, 0.14f, 0.7f};
    jet.SpeedText = &addReadout(world, root, "Speed", {-200, -60});
    jet.heightText = &addReadout(world, root, "Height", {-200, -130});

    // The bottom row is packed by hand, measured from the right edge: brake from 715 to 485, gear
    // from 465 to 245, the boost ring from 225 to 75. That leaves 20 between neighbours, so
    // widening one means moving the others.
    eng::GameObject& brakes = uiElement(world, "Brake", root, {1, 0}, {-600, 110}, {230, 90});
    // The brake and gear buttons act on whichever jet is the player's when pressed.
    auto& buttons = root.gameObject().addComponent<game::brakeLanding>();
    auto& brake = hud::addButton(world, brakes, "BRAKE", dark);
    hud::addIcon(world, brakes, hud::icons::brake(), hud::IconPlace::Left);
    // The brake works while held, so it needs both the press and the release; the gear button
    // below acts once per click. The listeners keep a reference to the component on the root,
    // which therefore has to live as long as the buttons.
    brake.onDown.addListener([&buttons] { buttons.StartBrake(); });
    brake.onUp.addListener([&buttons] { buttons.StopBrake(); });
    jet.Brks = &brakes;

    eng::GameObject& gear = uiElement(world, "Gear Button", root, {1, 0}, {-355, 110}, {220, 90});
    hud::addButton(world, gear, "GEAR", dark).onClick.addListener([&buttons] {
        buttons.LandingMechanism();
    });
    hud::addIcon(world, gear, hud::icons::gear(), hud::IconPlace::Left);
    auto& gearAnim = gear.addComponent<eng::Animator>();
    gearAnim.controller = gearButtonController();
    jet.LandGearButton = &gear;
    jet.landgearbool = &gearAnim;

    // Above the gear button, clear of the boost ring and the gun button.
    eng::GameObject& tutorial =
        uiElement(world, "Gear Tutorial", root, {1, 0}, {-355, 215}, {400, 50});
    // The strip spans heights 190 to 240. The boost ring ends at 185 below it and the gun button
    // starts at 245 above it, so there are only 5 units to spare on either side.
    tutorial.addComponent<eng::Image>().color = {0, 0, 0, 0.35f};
    hud::addText(tutorial, "Tap GEAR after take-off", 28, {1, 1, 1, 1}).alignment =
        eng::TextAnchor::MiddleCenter;
    jet.LandGearTutotial = &tutorial;

    // The first-run landing hint, over the brake button; the first gear press takes it away.
    eng::GameObject& landing = uiElement(world, "Landing Hint", root, {1, 0}, {-600, 280}, {500, 50});
    // Its lower edge is at 255, which keeps it 15 above the gear tutorial where the two overlap
    // sideways.
    landing.addComponent<eng::Image>().color = {0, 0, 0, 0.35f};
    hud::addText(landing, "To land: under 300, then BRAKE", 26, {1, 1, 1, 1}).alignment =
        eng::TextAnchor::MiddleCenter;
    buttons.landingText = &landing;

    // Beside the throttle lever, not over it.
    eng::GameObject& hint = uiElement(world, "Throttle Hint", root, {0, 0}, {390, 560}, {420, 60});
    // The hint starts at x = 180, and the lever's right edge is at 145.
    hud::addText(hint, "Push the throttle up", 30, {1, 1, 1, 1});
    jet.helpimageObject = &hint;
}

// The two fire buttons (missiles above, gun below), their read-outs, the missile indicators
// and the missile offer, with Space / left mouse and M / right mouse on a desktop.
game::FireController1& addFireControls(eng::World& world, game::JetController& jet,
                                       eng::GameObject& hudRoot, eng::GameObject& topBar) {
    // The controller is created before the buttons because their listeners refer to it.
    auto& fire = hudRoot.addComponent<game::FireController1>();
    const FireButtons buttons = addFireButtons(
        world, hudRoot.transform(), {"Missile Fire", "MISSILE", 150, {0.95f, 0.55f, 0.15f, 0.8f}, hud::icons::missile()},
        {"Gun Fire", "GUN", 170, {0.85f, 0.18f, 0.16f, 0.8f}, hud::icons::gun()});
    // fireStart and fireStop belong to the missiles on the upper button, fireStartf and fireStopf
    // to the gun on the lower one. The counters below follow the same split, so swapping the
    // buttons means swapping both.
    buttons.upper->onDown.addListener([&fire] { fire.fireStart(); });
    buttons.upper->onUp.addListener([&fire] { fire.fireStop(); });
    buttons.lower->onDown.addListener([&fire] { fire.fireStartf(); });
    buttons.lower->onUp.addListener([&fire] { fire.fireStopf(); });
    fire.bulletCounter = buttons.lowerCount;
    fire.MissileCounter = buttons.upperCount;
    // The jet gets the group and not a single button, so whatever it does to that object reaches
    // both buttons, their read-outs and the pods.
    jet.FireButton = buttons.group;
    fire.leftmissile = buttons.leftPod;
    fire.Rightmissile = buttons.rightPod;
    fire.topBar = &topBar;

    hudRoot.addComponent<game::DesktopFireControls>().fire = &fire;
    return fire;
}

// The boost button with its gauge ring, and the offer that shows when no charge is left.
game::Booster1& addBoost(eng::World& world, game::JetController& jet, eng::GameObject& hudRoot,
                         eng::GameObject& topBar, game::DesktopFlightControls& keys) {
    // The button's parts go three ways: the gauge image to the Booster1 component, the button
    // object to the jet, and the press and release to BoostStart and BoostStop. The desktop keys
    // get the same component, so they must exist before this call.
    const BoostButton button = addBoostButton(world, hudRoot.transform());
    auto& boost = hudRoot.addComponent<game::Booster1>();
    boost.BoostTime = 5;
    boost.BoosterImage = button.gauge;
    button.press->onDown.addListener([&boost] { boost.BoostStart(); });
    button.press->onUp.addListener([&boost] { boost.BoostStop(); });
    jet.Boost = button.button;
    keys.booster = &boost;
    boost.topBar = &topBar;
    return boost;
}

// The strip along the top that offers and panels hide: the view and steering switches (and a
// level's countdown).
eng::GameObject& addTopBar(eng::World& world, eng::Transform& root) {
    // The strip is 120 high with its middle 60 below the edge, so it sits flush with the top of
    // the screen. The switches are its children, which is why hiding this one object hides them as
    // well.
    return uiElement(world, "Top Bar", root, {0.5f, 1}, {0, -60}, {1920, 120});
}

void addViewButtons(eng::World& world, eng::GameObject& hudRoot, eng::GameObject& topBar) {
    auto& view = hudRoot.addComponent<game::CameraSwitch>();
    // The button covers -225 to -35 from the middle of the bar, and the steering switch starts at
    // -15.
    eng::GameObject& cockpit =
        uiElement(world, "View", topBar.transform(), {0.5f, 0.5f}, {-130, 0}, {190, 70});
    hud::addButton(world, cockpit, "VIEW", {0.08f, 0.1f, 0.14f, 0.7f}, 30)
        .onClick.addListener([&view] { view.CockPitView(); });
    hud::addIcon(world, cockpit, hud::icons::view(), hud::IconPlace::Left);
}

// Two buttons in one place, each naming the mode that steers while it shows; a press flips it.
void addSteeringSwitch(eng::World& world, eng::GameObject& hudRoot, eng::GameObject& topBar,
                       eng::GameObject& joystick) {
    auto& mode = hudRoot.addComponent<game::SteeringModeSwitch>();
    // The return type is spelled out because a lambda's deduced type would drop the reference, and
    // the addresses of the results are stored below. The listener outlives this function, but it
    // refers to the component and to none of the locals here.
    auto button = [&](const char* name, const char* label,
                      const eng::Sprite& icon) -> eng::GameObject& {
        eng::GameObject& go =
            uiElement(world, name, topBar.transform(), {0.5f, 0.5f}, {140, 0}, {310, 70});
        hud::addButton(world, go, label, {0.08f, 0.1f, 0.14f, 0.7f}, 30)
            .onClick.addListener([&mode] { mode.tiltControlOnOff(); });
        hud::addIcon(world, go, icon, hud::IconPlace::Left);
        return go;
    };
    // The member names the mode a press leads to, and the label names the mode now steering.
    // JoyStickControlButton therefore reads "STEER: TILT", and the other way round for
    // tiltControlButton.
    mode.JoyStickControlButton = &button("JoyStick Control Button", "STEER: TILT", hud::icons::tilt());
    mode.tiltControlButton = &button("Tilt Control Button", "STEER: STICK", hud::icons::stick());
    mode.joystick = &joystick;
}

} // namespace

// The order carries dependencies. wireHud must run before the desktop keys ask the root for its
// brakeLanding component, the top bar must exist before the switches are placed on it, and the
// keys must exist before addBoost hands them the booster.
FlightHud buildFlightHud(eng::World& world, game::JetController& jet) {
    eng::Canvas& canvas = eng::createCanvas(world, "HUD");
    eng::GameObject& root = canvas.gameObject();
    root.addComponent<HudScale>();
    // Only the root and the throttle are filled in here; topBar stays null until addTopBar has run
    // and must not be dereferenced before that.
    FlightHud hud{&root, &addThrottle(world, root.transform())};
    jet.Throtle = hud.throttle;
    eng::GameObject& joystick = addJoystick(world, root.transform());
    wireHud(world, jet, root.transform());
    auto& keys = root.addComponent<game::DesktopFlightControls>();
    keys.throttle = hud.throttle;
    keys.buttons = root.getComponent<game::brakeLanding>();
    hud.topBar = &addTopBar(world, root.transform());
    addViewButtons(world, root, *hud.topBar);
    addSteeringSwitch(world, root, *hud.topBar, joystick);
    auto& boost = addBoost(world, jet, root, *hud.topBar, keys);
    auto& fire = addFireControls(world, jet, root, *hud.topBar);
    // The offers come last, so they are drawn over the rest of the HUD.
    fire.MissileBundle =
        &hud::offerPanel(world, root.transform(), "Missile Bundle", "OUT OF MISSILES",
                         "Your pods are empty. Close to fly on with the gun.",
                         [&fire] { fire.closeMissileBundle(); });
    // The controller already exists because the close callback needs it, so its panel pointer can
    // only be filled in now. Both panels start hidden.
    boost.BoosterBundle = &hud::offerPanel(world, root.transform(), "Boost Bundle", "OUT OF BOOST",
                                           "Every jet bought in the store brings 4 boosts.",
                                           [&boost] { boost.HideBoosterBundle(); });
    // `back` refers to the component's own offers, so the assignments fill the component directly.
    // They copy the panel pointers as they stand, so they have to follow the creation of both
    // panels.
    auto& back = root.addComponent<game::OfferBackKey>().offers;
    back.MissileBundle = fire.MissileBundle;
    back.fire = &fire;
    back.BoostBundle = boost.BoosterBundle;
    back.booster = &boost;
    eng::keepScreenAwake(world);
    return hud;
}

// Hangars and the tower hurt a jet that flies into them: tagged "Scene", with a box around
// their mesh.
BoostButton addBoostButton(eng::World& world, eng::Transform& root) {
    // The gauge lies exactly over the dark ring at the same size, so the part of the ring not yet
    // covered shows the charge that is missing. The gauge lets touches through to the ring's
    // object, which holds the Button component.
    eng::GameObject& button = uiElement(world, "Boost", root, {1, 0}, {-150, 110}, {150, 150});
    auto& ring = button.addComponent<eng::Image>();
    ring.sprite = eng::Sprites::ring();
    ring.color = {0, 0, 0, 0.4f};
    auto& gauge =
        uiElement(world, "Boost Gauge", button.transform(), {0.5f, 0.5f}, {0, 0}, {150, 150})
            .addComponent<eng::Image>();
    gauge.sprite = eng::Sprites::ring();
    gauge.type = eng::ImageType::Filled;
    gauge.fillMethod = eng::FillMethod::Radial360;
    gauge.setFillOrigin(eng::Origin360::Top);
    gauge.color = {1.0f, 0.62f, 0.2f, 1.0f};
    gauge.raycastTarget = false;
    hud::addIcon(world, button, hud::icons::boost(), hud::IconPlace::Alone).color = {1, 1, 1, 0.9f};
    return {&button, &gauge, &button.addComponent<eng::Button>()};
}

// Looks only at objects still tagged "Untagged", so scenery that already has a tag of its own is
// left alone. Names must match exactly: "Hangar 2" would be passed over.
void markHarmfulScenery(eng::World& world) {
    for (eng::GameObject* o : world.findGameObjectsWithTag("Untagged")) {
        if (o->name() != "Hangar" && o->name() != "Tower") continue;
        auto* renderer = o->getComponent<eng::MeshRenderer>();
        // The box is made from the mesh, so an object with no renderer, no mesh or no vertices is
        // skipped.
        if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) continue;
        makeHarmful(*o, *renderer->mesh, kBuildingTag);
    }
}

} // namespace content

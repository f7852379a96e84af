/*
 * Sets up a showroom around one parked jet. The outdoors is built first because it yields the
 * runway layout; the jet is put down on that runway, and its position then fixes both the point
 * the circling jet flies through and the point the camera orbits. The HUD takes nothing from the
 * scene: its speed, throttle and gauge are given fixed values. All of it is built inside one
 * BuildScope.
 */
#include "content/scenes/Sandbox.h"

#include <cmath>
#include <string>

#include "content/behaviours/CircleFlight.h"
#include "content/behaviours/OrbitCamera.h"
#include "content/hud/HudKit.h"
#include "content/prefabs/Exhaust.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/JetModel.h"
#include "content/scenes/Outdoors.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using eng::Vec2;
using eng::Vec3;

void addSmokeTrail(eng::World& world, eng::Transform& exhaust) {
    eng::GameObject& smoke = world.createObject("Smoke", &exhaust);
    smoke.transform().setLocalPosition({0, 0, -1.0f});
    auto& t = smoke.addComponent<eng::TrailRenderer>();
    t.time = 4.0f;
    t.minVertexDistance = 2.0f;
    t.startColor = {0.95f, 0.95f, 0.95f, 0.55f};
    // The end colour has no alpha, so the trail fades out as it widens instead of stopping at an
    // edge.
    t.endColor = {0.85f, 0.87f, 0.9f, 0.0f};
    t.startWidth = 1.2f;
    t.endWidth = 7.0f;
}

eng::GameObject& parkedJet(eng::World& world, const RunwayLayout& runway) {
    eng::GameObject& jet = buildJetVariant(world, 0);
    jet.setName("Parked Jet");
    // The wheel drop must belong to the jet that buildJetVariant made, so both use number 0. Added
    // to the runway's surface, it puts the wheels, not the jet's origin, on the ground.
    const float drop = jetBlueprint(jetCatalogue()[0].kind, jetCatalogue()[0].livery).wheelDrop;
    jet.transform().setPosition({0.0f, runway.surfaceY() + drop, -40.0f}); // abeam the hangars
    return jet;
}

// The circling jet passes in front of the camera, banked, about four seconds in (when the
// screenshot runs take their picture): it is at `showcase` with heading 240 then.
void circlingJet(eng::World& world, const Vec3& showcase) {
    eng::GameObject& jet = buildEnemyJet(world, JetKind::TwinTail);
    jet.setName("Circling Jet");
    // Gear up in the air.
    for (const char* gear : {"Gear_Front", "Gear_L", "Gear_R"})
        if (eng::Transform* g = findPart(jet.transform(), gear)) g->gameObject().setActive(false);
    auto& flight = jet.addComponent<CircleFlight>();
    flight.radius = 260.0f;
    flight.speed = 70.0f;
    flight.bank = 28.0f;
    const float showHeading = 240.0f, secondsIn = 4.0f;
    const float h = glm::radians(showHeading);
    // The centre lies one radius from showcase, at right angles to the heading: at 240 degrees the
    // offset is 260 times (-0.5, 0, 0.866), about (-130, 0, 225).
    flight.centre = showcase + flight.radius * Vec3(std::cos(h), 0.0f, -std::sin(h));
    // The jet turns at speed / radius = 70 / 260 radians, about 15.4 degrees, a second. It
    // therefore starts 61.7 degrees short, at about 178.3, to reach 240 after four seconds.
    flight.heading = showHeading - glm::degrees(flight.speed / flight.radius) * secondsIn;
    flight.place();
    // A model without an exhaust part flies with neither flame nor smoke.
    if (eng::Transform* exhaust = findPart(jet.transform(), "Exhaust")) {
        addExhaustFlame(exhaust->gameObject());
        addSmokeTrail(world, *exhaust);
    }
}

void addCamera(eng::World& world, const Vec3& target) {
    eng::GameObject& go = world.createObject("Main Camera");
    go.setTag("MainCamera");
    auto& cam = go.addComponent<eng::Camera>();
    cam.fieldOfView = 55.0f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 9000.0f;
    auto& orbit = go.addComponent<OrbitCamera>();
    orbit.target = target;
    orbit.distance = 21.0f;
    orbit.height = 3.5f;
    // At this rate one full turn takes 72 seconds.
    orbit.degreesPerSecond = 5.0f;
    orbit.angle = 257.0f; // off the right wing, looking across at the hangars and the tower
    // Comes last, once the target, distance, height and angle are set.
    orbit.place();
}

using hud::uiElement;

void addHud(eng::World& world) {
    eng::Canvas& canvas = eng::createCanvas(world, "HUD");
    eng::Transform& root = canvas.transform();
    const eng::Color hudGreen{0.55f, 1.0f, 0.6f, 1.0f};

    // Each element of the HUD hangs from a corner, {0, 1} here being the top left, with an offset
    // that points inwards, so it keeps to its corner at any screen size.
    auto& speed = uiElement(world, "Speed", root, {0, 1}, {190, -70}, {300, 80}).addComponent<eng::Text>();
    speed.text = "350KN";
    speed.fontSize = 56;
    speed.fontStyle = eng::FontStyle::Bold;
    speed.color = hudGreen;

    // Throttle: track, fill and handle.
    eng::GameObject& slider = uiElement(world, "Throttle", root, {0, 0}, {260, 120}, {380, 36});
    auto& track = slider.addComponent<eng::Image>();
    track.sprite = eng::Sprites::roundedPanel();
    track.type = eng::ImageType::Sliced;
    track.color = {0, 0, 0, 0.45f};
    eng::GameObject& fill = eng::createUiObject(world, "Fill", &slider.transform());
    fill.getComponent<eng::RectTransform>()->sizeDelta = {0, 0}; // the slider sets its anchors
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.sprite = eng::Sprites::roundedPanel();
    fillImage.type = eng::ImageType::Sliced;
    fillImage.color = hudGreen;
    eng::GameObject& handle = eng::createUiObject(world, "Handle", &slider.transform());
    handle.getComponent<eng::RectTransform>()->sizeDelta = {44, 20}; // past the track's height
    handle.addComponent<eng::Image>().sprite = eng::Sprites::circle();
    auto& s = slider.addComponent<eng::Slider>();
    // The slider gets its fill and handle before setValue, so the 0.7 has both of them to move.
    s.fillRect = eng::Handle<eng::RectTransform>(fill.getComponent<eng::RectTransform>());
    s.handleRect = eng::Handle<eng::RectTransform>(handle.getComponent<eng::RectTransform>());
    s.setValue(0.7f);

    // Boost gauge: a ring filled two thirds of the way round.
    eng::GameObject& gauge = uiElement(world, "Boost Gauge", root, {1, 0}, {-150, 150}, {180, 180});
    auto& back = gauge.addComponent<eng::Image>();
    back.sprite = eng::Sprites::ring();
    back.color = {0, 0, 0, 0.4f};
    // The coloured ring is a child of the dark one and the same size, so the dark ring shows only
    // in the third left unfilled.
    auto& ring = uiElement(world, "Boost Fill", gauge.transform(), {0.5f, 0.5f}, {0, 0}, {180, 180})
                     .addComponent<eng::Image>();
    ring.sprite = eng::Sprites::ring();
    ring.type = eng::ImageType::Filled;
    ring.fillMethod = eng::FillMethod::Radial360;
    // The origin is a point of a full circle, so it goes with the Radial360 method set above.
    ring.setFillOrigin(eng::Origin360::Top);
    ring.setFillAmount(0.66f);
    ring.color = {1.0f, 0.62f, 0.2f, 1.0f};

    // Fire button.
    eng::GameObject& fire = uiElement(world, "Fire Button", root, {1, 0}, {-380, 130}, {200, 90});
    hud::addButton(world, fire, "FIRE", {0.85f, 0.18f, 0.16f, 0.85f}, 40);
}

} // namespace

void buildSandbox(eng::World& world) {
    eng::BuildScope scope(world);
    const RunwayLayout runway = buildOutdoors(world).runway;

    const eng::GameObject& parked = parkedJet(world, runway);
    const Vec3 parkedAt = parked.transform().position();
    circlingJet(world, parkedAt + Vec3(-210.0f, 55.0f, 40.0f));
    addCamera(world, parkedAt + Vec3(0, 1.0f, 0));
    addHud(world);
}

} // namespace content

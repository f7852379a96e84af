/*
 * Builds the briefing in two layers that meet in one Mission2 component: the 3D cockpit with its
 * canopy animator, and the canvas with the orders, the buttons and the loading panel. The cockpit
 * comes first because the mission needs its canopy. The stored level name decides the heading, the
 * orders and which selection screen the back controls return to. Pressing the take-off button
 * calls the mission's canopyDown(), and the mission also holds the loading panel and its bar.
 */
#include "content/scenes/FrontEndScenes.h"

#include <memory>

#include "content/behaviours/BackKeyLoads.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/JetModel.h"
#include "content/scenes/Outdoors.h"
#include "content/screens/ScreenKit.h"
#include "content/sounds/SoundKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/MusicController.h"
#include "game/frontend/heliselector.h"
#include "game/mission/Mission2.h"
#include "game/mission/TypeWriter.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"

namespace content {

namespace {
using namespace screen;
using eng::Vec3;

// The canopy stands raised until "CockpitDown" turns 1, then swings shut in a second and a half.
eng::Animator* canopyRig(eng::GameObject& jet) {
    eng::Transform* canopy = findPart(jet.transform(), "Canopy");
    // A jet model without a part of this name gets no animator, and the null travels through
    // cockpit() into the mission's Canopy.
    if (!canopy) return nullptr;
    const Vec3 shut = canopy->localPosition();
    const Vec3 shutAngles = canopy->localEulerAngles();
    // The modelled pose counts as shut, and the raised one is worked out from it: 0.9 up, 0.6 back
    // and tilted by 14 degrees. Both must be read before the canopy is moved.
    const Vec3 raised = shut + Vec3(0, 0.9f, -0.6f);
    const Vec3 raisedAngles = shutAngles + Vec3(-14.0f, 0, 0);
    // The pose is set directly because the "Open" state has no motion of its own to lift the
    // canopy.
    canopy->setLocalPosition(raised);
    canopy->setLocalEulerAngles(raisedAngles);
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->parameters = {{"CockpitDown", eng::AnimatorParameterType::Int}};
    eng::Motion closing = eng::Motion::fromTracks(
        {eng::motion::position("", {{0.0f, raised}, {1.5f, shut}}, eng::Interpolation::Smooth),
         eng::motion::rotation("", {{0.0f, raisedAngles}, {1.5f, shutAngles}}, eng::Interpolation::Smooth)});
    controller->states = {{"Open", {}, 1.0f}, {"Closing", closing, 1.0f}};
    // This is the sole transition, so a closed canopy does not open again when the parameter
    // changes back.
    controller->transitions = {{"Open", "Closing", {eng::AnimatorCondition::equals("CockpitDown", 1)}}};
    auto& animator = canopy->gameObject().addComponent<eng::Animator>();
    animator.controller = controller;
    return &animator;
}

// The picked jet on the runway and a camera just behind the pilot's seat.
eng::Animator* cockpit(eng::World& world) {
    const Outdoors outdoors = buildOutdoors(world);
    const int pick = game::heliselector::selectedIndex(world.settings(), static_cast<int>(jetCatalogue().size()));
    eng::GameObject& jet = buildJetVariant(world, pick);
    const JetVariant kind = jetCatalogue()[static_cast<std::size_t>(pick)];
    // The wheel drop lifts the jet's origin above the runway so that its wheels rest on the
    // surface.
    const float drop = jetBlueprint(kind.kind, kind.livery).wheelDrop;
    // The jet stands 50 in from the runway's negative end: a length of 2000 puts it at z = -950.
    jet.transform().setPosition({0.0f, outdoors.runway.surfaceY() + drop, -outdoors.runway.length / 2 + 50});
    eng::Animator* canopy = canopyRig(jet);

    eng::GameObject& go = world.createObject("Main Camera", &jet.transform());
    go.setTag("MainCamera");
    go.transform().setLocalPosition({0, 3.4f, -5.5f});
    // The camera is a child of the jet and its position is local, but lookAt gets a world point.
    // The jet must already stand in its place when that point is converted.
    go.transform().lookAt(jet.transform().transformPoint({0, 0.4f, 9.0f}));
    auto& cam = go.addComponent<eng::Camera>();
    cam.fieldOfView = 62.0f;
    cam.nearClipPlane = 0.2f;
    cam.farClipPlane = 9000.0f;
    go.addComponent<eng::AudioListener>();
    auto& music = go.addComponent<eng::AudioSource>();
    music.playOnAwake = false;
    go.addComponent<game::MusicController>();
    return canopy;
}

eng::GameObject& loadingPanel(eng::World& world, eng::Transform& root, game::Mission2& mission) {
    auto& veil = fill(world, "Loading", root).addComponent<eng::Image>();
    veil.color = {0.01f, 0.02f, 0.04f, 0.86f};
    label(world, "Caption", veil.transform(), {{0.5f, 0.5f}, {0, 80}, {1200, 90}}, "LOADING MISSION", 64,
          colour::Amber);
    mission.bar = &bar(world, "Bar", veil.transform(), {{0.5f, 0.5f}, {0, -30}, {1100, 50}});
    mission.bar->setFillAmount(0);
    // The panel is handed over hidden, with its bar empty and already known to the mission.
    veil.gameObject().setActive(false);
    return veil.gameObject();
}
} // namespace

void buildBriefing(eng::World& world) {
    eng::BuildScope scope(world);
    eng::Animator* canopy = cockpit(world);
    eng::Transform& root = canvas(world, "Briefing Canvas").transform();
    auto& mission = world.createObject("Mission").addComponent<game::Mission2>();
    mission.Canopy = canopy;
    mission.ButtonClick = soundKit().uiClick;
    mission.CanopyDownSound = soundKit().canopy;

    // Back to the selection the level was picked from.
    const std::string level = world.settings().getString(game::keys::Level);
    const auto classic = game::findOlderLevel(level);
    // A level that is not in the older table, including an unknown one, leads back to the newer
    // selection screen.
    const std::string selection(classic ? game::scenes::Missions : game::scenes::MissionsNew);
    // The selection name is copied into the handler because the local string ends with this
    // function.
    onClick(backButton(world, root), [&world, selection] { world.loadScene(selection); });
    world.createObject("Back Key").addComponent<BackKeyLoads>().scene = selection;

    eng::Image& card = panel(world, "Briefing", root, {{0.5f, 1}, {0, -370}, {1500, 460}},
                             {0.02f, 0.06f, 0.05f, 0.78f});
    // The current table takes precedence in the heading: number 3 gives "MISSION 3 BRIEFING", an
    // older level adds "CLASSIC", and a level in neither table gets the plain heading. The orders
    // below depend only on the older table.
    const auto info = game::findLevel(level);
    const std::string heading =
        info      ? "MISSION " + std::to_string(info->number) + " BRIEFING"
        : classic ? "CLASSIC MISSION " + std::to_string(classic->number) + " BRIEFING"
                  : "MISSION BRIEFING";
    label(world, "Heading", card.transform(), {{0, 1}, {480, -60}, {900, 70}}, heading, 48,
          colour::Amber, eng::TextAnchor::MiddleLeft);
    // The text starts blank because the TypeWriter receives the message and this element to write
    // it into.
    eng::Text& text = label(world, "Text", card.transform(), {{0.5f, 0.5f}, {0, -40}, {1400, 330}}, "", 44,
                            colour::HudGreen, eng::TextAnchor::UpperLeft, false);
    auto& writer = card.gameObject().addComponent<game::TypeWriter>();
    writer.letterPause = 0.06f;
    writer.typeSound1 = soundKit().typingTick;
    writer.message =
        classic ? "An enemy jet is running for the border. Stay on its tail and shoot it down\n"
                  "before it reaches its escape point."
                : "Stand by for your orders, pilot.";
    writer.textComp = &text;
    writer.m2 = &mission;

    // Capturing the mission by reference works because the component belongs to a world object,
    // not to this function.
    onClick(button(world, "Skip", root, {{1, 0}, {-230, 110}, {340, 110}}, "TAKE OFF", ButtonStyle::Primary),
            [&mission] { mission.canopyDown(); });
    mission.loadingCanvas = &loadingPanel(world, root, mission);
    focusNavigation(world, root, nullptr);
}

} // namespace content

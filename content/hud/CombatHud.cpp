/*
 * Assembles the combat layer over an existing level HUD. The radar goes onto the jet, the arrows
 * and any new gun sight onto an overlay canvas of their own, and the lock tone and marker colours
 * onto the HUD root. Everything is built in the standard palette, then linked to the behaviours
 * that resize or recolour it later. The returned struct points the caller to the main parts.
 */
#include "content/hud/CombatHud.h"

#include "content/behaviours/HudScale.h"
#include "content/behaviours/LockTone.h"
#include "content/behaviours/MarkerColours.h"
#include "content/behaviours/NoseCrosshair.h"
#include "content/hud/HudKit.h"
#include "content/hud/HudPictures.h"
#include "content/hud/MarkerPalette.h"
#include "content/sounds/SoundKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/combat/RadarDisable.h"
#include "game/combat/RadarSystem.h"
#include "game/combat/WeaponLauncher.h"
#include "game/combat/pointer.h"

namespace content {

namespace {

using eng::Vec2;

game::RadarSystem& addRadar(eng::GameObject& jet) {
    auto& radar = jet.addComponent<game::RadarSystem>();
    // Tags and marks are listed in the same order, jets before ground defences. MarkerColours
    // rewrites only the marks, so a new order here has to be carried over there.
    radar.EnemyTag = {"EnemyJet", "Enemy"};
    const hud::MarkerPalette colours = hud::MarkerPalette::standard();
    radar.Navtexture = {hud::radarMark(colours.enemyJet), hud::radarMark(colours.groundDefence)};
    radar.NavBG = hud::radarBackground();
    radar.NavCompass = hud::radarCompass();
    radar.RadarScanner = hud::radarSweep();
    // 64 m a pixel: the whole battle fits on the disc and a mark shows as a dot of 4 pixels.
    radar.Scale = 64;
    radar.Distance = 80;
    return radar;
}

// A UI object on the overlay, centred on the screen, sized in screen pixels.
eng::GameObject& centred(eng::World& world, const char* name, eng::Transform& overlay, Vec2 size) {
    return hud::uiElement(world, name, overlay, {0.5f, 0.5f}, {0, 0}, size);
}

// This is a recipe, not an object: each time the function runs it builds a new arrow in the world
// it is handed.
eng::Prefab arrowPrefab() {
    return {"Arrow", [](eng::World& w) -> eng::GameObject& {
                eng::GameObject& g = eng::createUiObject(w, "Arrow");
                g.getComponent<eng::RectTransform>()->sizeDelta = {44, 44};
                auto& image = g.addComponent<eng::Image>();
                image.sprite = eng::Sprites::arrow();
                // Arrows are only drawn; as a raycast target one could take a press meant for a
                // button.
                image.raycastTarget = false;
                return g;
            }};
}

game::pointer& addIndicators(eng::World& world, eng::Transform& overlay) {
    auto& p = centred(world, "Pointer", overlay, {0, 0}).addComponent<game::pointer>();
    p.PlayerTag = "Player";
    p.EnemyTag = "EnemyJet";
    p.arrowPrefeb = arrowPrefab();
    p.IndicatorTex = hud::targetMarker();
    p.ShowDistance = true;
    p.DistanceStyle.fontSize = 18;
    p.DistanceStyle.fontStyle = eng::FontStyle::Bold;
    p.DistanceStyle.alignment = eng::TextAnchor::UpperCenter;
    // MarkerColours counts on these starting in the standard palette, since it paints only when
    // the choice changes.
    p.ArrowColor = hud::MarkerPalette::standard().arrow;
    p.DistanceStyle.textColor = hud::MarkerPalette::standard().distance;
    return p;
}

eng::GameObject& addCrosshair(eng::World& world, eng::Transform& overlay, eng::GameObject& jet) {
    eng::GameObject& sight = centred(world, "Crosshair", overlay, {64, 64});
    sight.setTag("Crosshair"); // the cockpit view hides it
    auto& image = sight.addComponent<eng::Image>();
    image.sprite = eng::Sprites::crosshair();
    image.color = {0.55f, 1.0f, 0.6f, 0.85f};
    image.raycastTarget = false;
    sight.addComponent<NoseCrosshair>().jet = &jet;
    return sight;
}

// Gives the jet's seeking launcher its lock boxes and a tone. The first object tagged "missilel"
// that also carries a launcher wins; a tagged one without a launcher does not end the search. For
// a jet with no such launcher it returns null and adds neither sound nor LockTone.
game::WeaponLauncher* addLockOn(eng::GameObject& hudRoot, eng::GameObject& jet) {
    game::WeaponLauncher* seeker = nullptr;
    jet.forEachInTree([&](eng::GameObject& g) {
        if (!seeker && g.compareTag("missilel")) seeker = g.getComponent<game::WeaponLauncher>();
    });
    if (!seeker) return nullptr;
    const hud::MarkerPalette colours = hud::MarkerPalette::standard();
    seeker->TargetLockOnTexture = hud::lockCandidateBox(colours.lockCandidate);
    seeker->TargetLockedTexture = hud::lockedBox(colours.locked);
    auto& source = hudRoot.addComponent<eng::AudioSource>();
    source.setClip(soundKit().lockOnTone);
    // The clip has to loop and must not start by itself, because LockTone starts it on a lock and
    // stops it when the lock ends.
    source.loop = true;
    source.playOnAwake = false;
    source.volume = 0.5f;
    auto& tone = hudRoot.addComponent<LockTone>();
    tone.launcher = seeker;
    tone.tone = &source;
    return seeker;
}

// RADAR on the top bar shows or hides a small panel; while it shows, the radar is off.
eng::GameObject& addRadarSwitch(eng::World& world, eng::Transform& root) {
    eng::GameObject& panel = hud::uiElement(world, "Radar Off", root, {1, 1}, {-150, -60}, {240, 70});
    auto& plate = panel.addComponent<eng::Image>();
    plate.sprite = eng::Sprites::roundedPanel();
    plate.type = eng::ImageType::Sliced;
    plate.color = {0.05f, 0.07f, 0.1f, 0.75f};
    plate.raycastTarget = false;
    eng::GameObject& label = eng::createUiObject(world, "Label", &panel.transform());
    label.getComponent<eng::RectTransform>()->stretchToParent();
    hud::addText(label, "RADAR OFF", 30, {1.0f, 0.6f, 0.3f, 1.0f}).alignment = eng::TextAnchor::MiddleCenter;
    panel.addComponent<game::RadarDisable>();
    // Starts hidden, so the first press of RADAR shows the panel and the next hides it.
    panel.setActive(false);

    eng::GameObject& button = hud::uiElement(world, "Radar Switch", root, {0.5f, 1}, {-330, -60}, {190, 70});
    // The listener keeps a reference to the panel, so the panel must live as long as the button
    // can be pressed.
    hud::addButton(world, button, "RADAR", {0.08f, 0.1f, 0.14f, 0.7f}, 30)
        .onClick.addListener([&panel] { panel.setActive(!panel.activeSelf()); });
    return panel;
}

// The speed and height read-outs step left, out from under the radar in the corner.
void clearTheCorner(eng::Transform& root) {
    // The shift is relative to where each read-out stands, so a second run on the same HUD would
    // move it 520 units in all. A HUD without one of them is simply passed over.
    for (const char* name : {"Speed", "Height"})
        if (eng::Transform* t = root.find(name))
            if (auto* rect = t->gameObject().getComponent<eng::RectTransform>())
                rect->setAnchoredPosition(rect->anchoredPosition() - Vec2(260, 0));
}

} // namespace

// Meant to run once per HUD, as each call adds components to the jet and the HUD root and shifts
// the read-outs again.
CombatHud addCombatHud(eng::World& world, eng::GameObject& hudRoot, eng::GameObject& playerJet,
                       const CombatHudOptions& options) {
    eng::BuildScope scope(world);
    CombatHud hud;
    hud.radar = &addRadar(playerJet);
    // Arrows and the sight are placed in screen pixels from the screen centre.
    eng::Canvas& overlay = eng::createCanvas(world, "Combat Overlay");
    overlay.scaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    overlay.scaleFactor = 1;
    overlay.sortOrder = -1; // under the flight HUD's buttons
    hud.indicators = &addIndicators(world, overlay.transform());
    // A level HUD that brings its own gun sight keeps it.
    hud.crosshair = world.findWithTag("Crosshair");
    if (!hud.crosshair) hud.crosshair = &addCrosshair(world, overlay.transform(), playerJet);
    // HudScale passes over an empty radar handle, so until this link is made a change of size
    // reaches the canvas alone.
    if (auto* scale = hudRoot.getComponent<HudScale>()) scale->radar = hud.radar;
    auto& colours = hudRoot.addComponent<MarkerColours>();
    colours.radar = hud.radar;
    colours.indicators = hud.indicators;
    // Null for a jet without a seeking launcher; paint then leaves out the lock boxes.
    colours.seeker = addLockOn(hudRoot, playerJet);
    if (options.radarSwitch) hud.radarOffPanel = &addRadarSwitch(world, hudRoot.transform());
    clearTheCorner(hudRoot.transform());
    return hud;
}

} // namespace content

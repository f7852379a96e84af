/*
 * Judges an older rail level once a frame and carries out the result. update runs the completion
 * rule before the failure rule, and both stand down once `flag` is set or while an offer is open.
 * A failure freezes the game, shows its panel in the same frame and leaves the mission-failed call
 * to a coroutine on real time; a completion goes through declareComplete, with beforeAnnouncing
 * and dialg as this controller's share of it. replay, Menu and next resume game time before they
 * load a scene.
 */
#include "game/mission/gui.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/platform/WaypointMover.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/combat/FireController.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/Booster.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/JetFlight.h"
#include "game/mission/CommandSounds.h"
#include "game/mission/Timer.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

FireController* gui::fireController() const { return getComponent<FireController>(); }
Booster* gui::booster() const { return getComponent<Booster>(); }

// No Instance: the current levels' routines that ask for it have nothing to do here.
void gui::awake() { Crshr = world().findWithTag("Crosshair"); }

void gui::start() {
    eng::log::debug("ggjh");
    startLevel(time());
    // A fresh install starts the older levels with two guided missiles, and what is stored is
    // what the launcher carries: no bonus on top.
    stored::ensureGuidedMissiles(settings());
    armGuidedMissile(settings().getInt(keys::GuidedMissile));
}

void gui::update() {
    showGuidedFiller();
    watchOneRemaining();
    completionRule();
    failureRule();
    readouts();
    missileIndicator();
    ShownOffers offers{GMissileBundle, [this] { closeGMissileBundle(); }, MissileBundle,
                       fireController(), BoosterBundle, booster()};
    offers.logClosing = false;
    flightKeys();
    backKey(offers);
}

bool gui::offersClosed() const { return missileOffersClosed() && !shown(BoosterBundle); }

bool gui::targetEscaped() const {
    // No object tagged "Mover", or one without a WaypointMover, counts as not escaped, so a target
    // that is gone is no failure. The index must equal EndPoint exactly; a later waypoint does not
    // count.
    eng::GameObject* target = world().findWithTag("Mover");
    const auto* mover = target ? target->getComponent<eng::WaypointMover>() : nullptr;
    return mover && mover->currentWaypoint() == EndPoint;
}

// ---- outcomes -------------------------------------------------------------------------------

// The wreck seen from the final camera: the cockpit, the crosshair camera and the sight go.
void gui::beforeAnnouncing() {
    CameraSwitch::c = false;
    if (eng::GameObject* cam = world().find("Crosshair camera")) cam->setActive(false);
    // Only the drawing is switched off; the sight object itself stays active.
    if (auto* sight = Crshr.get())
        for (auto* graphic : sight->getComponents<eng::Graphic>()) graphic->setEnabled(false);
    show(finalCam, true);
}

void gui::completionRule() {
    if (world().findWithTag("EnemyJet") || shown(MF) || flag || !offersClosed()) return;
    eng::log::debug("yessss");
    declareComplete();
}

void gui::failureRule() {
    const bool escaped = targetEscaped();
    const bool playerGone = !world().findWithTag("Player");
    // A paused level (`p`) cannot fail, and a complete panel already up wins over a late escape.
    if (!(escaped || playerGone) || shown(MC) || flag || !offersClosed() || p) return;
    freezeGame(time());
    MFail = true;
    show(MF, true);
    show(TopBar, false);
    if (auto* fire = fireController()) fire->chk = false;
    // An escape is reported on the radio at once; a lost jet gets only the later mission-failed
    // call from failedCall.
    if (!chk) {
        if (escaped)
            if (auto* radio = CommandSounds::find(world())) radio->targetEscapd();
        ZR_START_COROUTINE(failedCall());
        chk = true;
    }
    flag = true;
}

eng::Coroutine gui::failedCall() {
    co_await eng::waitRealtime(FailedCallDelay);
    MFsound();
}

void gui::readouts() {
    // The speed is a random whole number from 500 to 599, not the jet's own, redrawn only when
    // showMeters returns true.
    if (!showMeters(10.0f)) return;
    if (auto* text = speedText.get())
        text->text = flight::speedReadout(static_cast<float>(random().rangeInclusive(500, 599)));
}

void gui::dialg() {
    if (auto* radio = CommandSounds::find(world())) radio->MissionComplete();
    show(MC, true);
    show(finalCam, false);
    freezeGame(time());
}

void gui::MFsound() {
    if (auto* radio = CommandSounds::find(world())) radio->MissionFailed();
}

void gui::unlockNextLevel() {
    const auto level = findOlderLevel(world().activeSceneName());
    const Timer* clock = timer();
    // Without a known level or a Timer nothing is recorded.
    if (!level || !clock) return;
    recordCompletion(settings(), *level, clock->RemainingTime, clock->gameTime);
}

// ---- pause ----------------------------------------------------------------------------------

void gui::pause() {
    if (outcomeDeclared() || shown(MF) || shown(MC) || !offersClosed()) return;
    // Set at once although mediation comes 0.1 s later, so failureRule already holds off in
    // between.
    p = true;
    show(TopBar, false);
    show(PauseMenu, true);
    ZR_INVOKE(mediation, 0.1f);
}

void gui::unpause() {
    if (shown(MF) || shown(MC) || !offersClosed()) return;
    resumeGame(time());
    p = false;
    if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
    show(PauseMenu, false);
    show(TopBar, true);
}

// ---- leaving the level ----------------------------------------------------------------------

void gui::replay() {
    resumeGame(time());
    world().loadScene(world().activeSceneIndex());
}

void gui::Menu() {
    resumeGame(time());
    world().loadScene(scenes::Missions);
}

void gui::next() {
    resumeGame(time());
    const auto level = findOlderLevel(world().activeSceneName());
    // After the last level, or in a scene not in the list, the stored level is kept and no scene
    // loads.
    if (!level || !level->next) return;
    settings().setString(keys::Level, *level->next);
    world().loadScene(scenes::Briefing);
}

// ---- guided missile -------------------------------------------------------------------------

void gui::FireGMissile() {
    eng::log::debug("yyyy");
    LevelHudController::FireGMissile();
}

void gui::afterGuidedShot(WeaponLauncher& launcher) {
    // The store has the last word after a shot: the launcher's count is set to it, as at start.
    launcher.Ammo = settings().getInt(keys::GuidedMissile);
}

} // namespace game

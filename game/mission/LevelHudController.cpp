/*
 * Runs the shared behaviour of a level's HUD: completing the mission, the meters, the back key,
 * pausing, the guided missile and the roll buttons. Panels and buttons are held by handles that
 * may be empty, so the steps check first and skip what is absent. The guided missile count lives
 * both in the launcher and in the settings: FireGMissile spends a stored one with each shot, and
 * closeGMissileBundle copies the stored count back into the launcher. The time stamp t, set by
 * armGuidedMissile and FireGMissile, spaces the shots.
 */
#include "game/mission/LevelHudController.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/math/Math.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/OptionPages.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/JetFlight.h"
#include "game/mission/CommandSounds.h"
#include "game/mission/Timer.h"
#include "game/state/ControlBindings.h"
#include "game/state/GraphicsOptions.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {

// Null stands both for an empty handle and for a button without an image, so callers need one
// check.
eng::Image* imageOf(const eng::Handle<eng::Button>& button) {
    auto* b = button.get();
    return b ? b->getComponent<eng::Image>() : nullptr;
}
void setColour(const eng::Handle<eng::Image>& image, const eng::Color& c) {
    if (auto* i = image.get()) i->color = c;
}

const eng::Color Red{1, 0, 0, 1};
const eng::Color White{1, 1, 1, 1};

} // namespace

void LevelHudController::show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
// An empty handle counts as hidden, so a level without a given offer passes missileOffersClosed.
bool LevelHudController::shown(const eng::Handle<eng::GameObject>& h) {
    const auto* o = h.get();
    return o && o->activeSelf();
}

Timer* LevelHudController::timer() const { return getComponent<Timer>(); }
CameraSwitch* LevelHudController::cameraSwitch() const { return getComponent<CameraSwitch>(); }

// ---- the frame's shared steps ---------------------------------------------------------------

void LevelHudController::showGuidedFiller() {
    auto* image = imageOf(GuidedFireFiller);
    if (!image) return;
    const auto* launcher = GuidedMissile.get();
    // A missing launcher hides the filler just as an empty one does.
    image->setEnabled(launcher && launcher->Ammo != 0);
}

void LevelHudController::watchOneRemaining() {
    const std::string scene = world().activeSceneName();
    if (scene != scenes::Scene2 && scene != scenes::Scene4) return;
    // chk2 is set once the remark is scheduled, so it comes a single time, and testing it first
    // saves the tag search on later frames.
    if (chk2 || world().findGameObjectsWithTag("EnemyJet").size() != 1) return;
    ZR_INVOKE(OneRemaining, 2.1f);
    chk2 = true;
}

bool LevelHudController::missileOffersClosed() const {
    return !shown(MissileBundle) && !shown(GMissileBundle);
}

// With an object tagged "MissionComplete" in the world, dialg follows after AnnounceDelay; without
// one, MC is shown at once. Either way the top bar goes and the next level is unlocked. MComp is
// set before beforeAnnouncing runs, so that step already finds the mission marked complete.
void LevelHudController::declareComplete() {
    MComp = true;
    if (world().findWithTag("MissionComplete")) {
        beforeAnnouncing();
        show(TopBar, false);
        ZR_INVOKE(dialg, AnnounceDelay);
    } else {
        show(MC, true);
        show(TopBar, false);
    }
    flag = true;
    unlockNextLevel();
}

// Returns whether the meters are on show: false while CameraSwitch::c hides them. The player's
// height is scaled before it is formatted, so y = 100 with a factor of 3 is read out as 300.
bool LevelHudController::showMeters(float feetPerUnit) {
    if (CameraSwitch::c) {
        show(Altmeter, false);
        show(Speedmeter, false);
        return false;
    }
    show(Altmeter, true);
    show(Speedmeter, true);
    eng::GameObject* player = world().findWithTag("Player");
    auto* text = AltitudeText.get();
    if (player && text) {
        // The same text the jet writes into its height read-out, so the two never disagree on
        // the gap between number and unit.
        text->text = flight::heightReadout(player->transform().position().y * feetPerUnit);
    }
    return true;
}

void LevelHudController::missileIndicator() {
    eng::GameObject* player = world().findWithTag("Player");
    if (!player) return;
    // The pods are what the two indicators stand for; the gun alternates nothing.
    WeaponLauncher* pods = nullptr;
    // The first launcher found is only a fallback; one tagged "missilel" replaces it and ends the
    // search. With a gun listed before the pods, the pods are still chosen.
    for (auto* launcher : player->getComponentsInChildren<WeaponLauncher>()) {
        if (!pods) pods = launcher;
        if (launcher->gameObject().compareTag("missilel")) {
            pods = launcher;
            break;
        }
    }
    if (!pods) return;
    // Values other than 0 and 1 leave both colours as they were.
    if (pods->currentOuter == 0) {
        setColour(Rmissile, Red);
        setColour(Lmissile, White);
    } else if (pods->currentOuter == 1) {
        setColour(Lmissile, Red);
        setColour(Rmissile, White);
    }
}

// The key goes to the topmost thing open: an option page keeps it, then a shown offer is closed by
// it, and only then does it pause or unpause. Unpausing also needs Pchk, which timeStop sets after
// the freeze.
void LevelHudController::backKey(const ShownOffers& offers) {
    auto* in = eng::Input::of(world());
    if (!in || !(in->getKeyDown(eng::KeyCode::Escape) || controls::down(world(), controls::Action::Pause)))
        return;
    if (OptionPages::holdsBackKey(world())) return; // an option page over the pause panel
    if (closeShownOffer(offers)) return;
    if (!p) {
        CameraSwitch::c = false;
        pause();
    } else if (Pchk) {
        unpause();
        Pchk = false;
    }
}

void LevelHudController::flightKeys() {
    // Keys can still be read while time stands still, so this keeps a missile from leaving behind
    // a panel that froze the game.
    if (time().timeScale == 0) return;
    using controls::Action;
    if (controls::down(world(), Action::GuidedMissile)) FireGMissile();
    if (controls::down(world(), Action::RecentreTilt))
        if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
}

// ---- pause freeze and radio -----------------------------------------------------------------

void LevelHudController::onApplicationFocus(bool focused) {
    if (!focused) pauseForLostFocus();
}

void LevelHudController::onApplicationPause(bool paused) {
    if (paused) pauseForLostFocus();
}

void LevelHudController::pauseForLostFocus() {
    // Leaving the game can be reported both as lost focus and as an application pause; testing p
    // keeps an already paused level from being paused again.
    if (p || !readAccessOptions(settings()).pauseOnFocusLoss) return;
    pause();
    // Paused while the device holds the game in the background: coming back must not set
    // the level running behind its pause panel.
    if (auto* device = eng::Device::of(world()); p && device && device->inBackground())
        device->keepFrozenOnReturn();
}

// The freeze comes 0.25 s after this call, and timeStop raises Pchk only then.
void LevelHudController::mediation() { ZR_INVOKE(timeStop, 0.25f); }

void LevelHudController::timeStop() {
    freezeGame(time());
    Pchk = true;
}

void LevelHudController::OneRemaining() {
    if (auto* radio = CommandSounds::find(world())) radio->OneTargetRemaining();
}

// The share of the mission time still left: 30 s of 120 s gives 0.25. A missing clock or a limit
// of zero gives 0, which also avoids dividing by zero.
float LevelHudController::starValue() const {
    const Timer* clock = timer();
    if (!clock || clock->gameTime <= 0) return 0;
    return clock->RemainingTime / clock->gameTime;
}

// ---- guided missile -------------------------------------------------------------------------

void LevelHudController::armGuidedMissile(int ammo) {
    // Stamping the time here makes the first shot wait out the cool-down too.
    t = static_cast<float>(time().time);
    // Without a tagged object the handle keeps its earlier value; a tagged object that has no
    // launcher empties it.
    if (eng::GameObject* guided = world().findWithTag("guided"))
        GuidedMissile = guided->getComponent<WeaponLauncher>();
    if (auto* launcher = GuidedMissile.get()) {
        launcher->Ammo = ammo;
        if (launcher->Ammo == 0) dimGuidedFire(0.5f);
    }
    if (auto* filler = Filler.get()) filler->setBool("fill", true);
    // The "fill" flag is raised now and lowered by disFiller a second later; after a shot,
    // refillGuidedButton lowers it after 0.4 s.
    ZR_INVOKE(disFiller, 1.0f);
}

void LevelHudController::dimGuidedFire(float alpha) {
    if (auto* image = imageOf(GuidedFire)) image->color.a = alpha;
}

void LevelHudController::refillGuidedButton() {
    if (auto* filler = Filler.get()) filler->setBool("fill", true);
    ZR_INVOKE(disFiller, 0.4f);
}

void LevelHudController::FireGMissile() {
    const float now = static_cast<float>(time().time);
    // More than GuidedCoolDown must have passed since t; a press at exactly that time is still
    // ignored.
    if (!(now > t + GuidedCoolDown)) return;
    auto* launcher = GuidedMissile.get();
    if (!launcher) return;
    if (launcher->Ammo <= 0) {
        // Once the outcome is declared, an empty launcher no longer freezes the game to show the
        // offer.
        if (!outcomeDeclared()) {
            freezeGame(time());
            show(GMissileBundle, true);
            show(TopBar, false);
        }
    } else {
        launcher->Shoot();
        // The stored count has to drop with the shot, or closeGMissileBundle would later hand
        // spent missiles back to the launcher.
        stored::spendOne(settings(), keys::GuidedMissile);
        afterGuidedShot(*launcher);
        refillGuidedButton();
        // Tested after Shoot, so the button dims with the last missile and not one press later.
        if (launcher->Ammo == 0) dimGuidedFire(0.5f);
    }
    // An empty launcher renews the stamp as well, so the offer cannot reopen before the cool-down
    // has passed.
    t = now;
}

// Takes the count from the settings, so missiles added there while the offer was open reach the
// launcher. With none in stock the button's look is left alone, but the game resumes and the top
// bar returns all the same.
void LevelHudController::closeGMissileBundle() {
    resumeGame(time());
    auto* launcher = GuidedMissile.get();
    const int stock = settings().getInt(keys::GuidedMissile);
    if (launcher) launcher->Ammo = stock;
    if (stock > 0) {
        dimGuidedFire(1.0f);
        refillGuidedButton();
    }
    show(GMissileBundle, false);
    show(TopBar, true);
}

void LevelHudController::FillAgain() {
    if (auto* image = imageOf(GuidedFire)) image->setFillAmount(1);
}

void LevelHudController::disFiller() {
    if (auto* filler = Filler.get()) filler->setBool("fill", false);
}

// ---- roll buttons ---------------------------------------------------------------------------

// The jet's roll state machine: the animator under the player that knows the roll parameters
// (the gear and the flame have animators of their own).
eng::Animator* LevelHudController::playerRoll() const {
    eng::GameObject* player = world().findWithTag("Player");
    if (!player) return nullptr;
    for (auto* animator : player->getComponentsInChildren<eng::Animator>()) {
        // An animator may have no controller yet; it is skipped, since its parameters could not be
        // read.
        const auto* c = animator->controller.get();
        if (!c) continue;
        for (const auto& parameter : c->parameters)
            if (parameter.name == "Multiroling") return animator;
    }
    return nullptr;
}

// The flag stays raised until RoleStop, so the button's release has to call that.
void LevelHudController::leftRole() {
    if (auto* roll = playerRoll()) roll->setBool("MultirolingN", true);
}

void LevelHudController::RightRole() {
    if (auto* roll = playerRoll()) roll->setBool("Multiroling", true);
}

// Clears both directions, so one release handler serves either button.
void LevelHudController::RoleStop() {
    if (auto* roll = playerRoll()) {
        roll->setBool("Multiroling", false);
        roll->setBool("MultirolingN", false);
    }
}

} // namespace game

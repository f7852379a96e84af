/*
 * Runs a timed boost fed by a stored number of charges. BoostStart and BoostStop set the flag and
 * the clock, and update counts the current charge down, fills the gauge and runs either boostFrame
 * or a charge check with idleFrame. A press without charges brings up an offer that freezes the
 * game until HideBoosterBundle.
 */
#include "game/flight/BoostCharges.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
void show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
int storedBoosts(eng::SettingsStore& s) { return s.getInt(keys::Boosts); }
} // namespace

float BoostCharges::now() const { return static_cast<float>(time().time); }

void BoostCharges::setGauge(float fill) {
    if (auto* image = BoosterImage.get()) image->setFillAmount(fill);
}

void BoostCharges::start() {
    Player = world().findWithTag("Player");
    stored::ensureBoosts(settings());
    // tt keeps the full charge length for the gauge and for refills, because BoostStop overwrites
    // BoostTime.
    tt = BoostTime;
    BoosterCount = storedBoosts(settings());
    RemainingTime = BoostTime;
    if (BoosterCount != 0) {
        setGauge(RemainingTime / tt);
    } else {
        setGauge(0);
        RemainingTime = 0;
    }
}

void BoostCharges::update() {
    if (RemainingTime > 0) {
        setGauge(RemainingTime / tt);
    } else {
        boost = false;
        setGauge(0);
    }
    if (boost) {
        elapsed = now() - t;
        // BoostTime is what was left at the press: a 5 s charge released after 2 s leaves 3, and
        // the next press counts down from 3 with the gauge at 3 / 5 = 0.6.
        RemainingTime = BoostTime - elapsed;
        if (boost && RemainingTime > 0 && BoosterCount > 0) {
            boostFrame();
            return;
        }
    }
    chargeStep();
    idleFrame();
}

// A rest of 0.1 s or less counts as used up, even after a release. The boost flag is left alone,
// so a held boost runs on into the next charge.
void BoostCharges::chargeStep() {
    if (RemainingTime > 0.1f || BoosterCount < 1) return;
    BoosterCount -= 1;
    if (stored::spendOne(settings(), keys::Boosts)) {
        BoosterCount = storedBoosts(settings());
        eng::log::debug("boosts_cycle" + std::to_string(BoosterCount));
    }
    if (BoosterCount >= 1) {
        BoostTime = tt;
        RemainingTime = tt;
        t = now();
    }
}

void BoostCharges::BoostStart() {
    pressed();
    boost = true;
    t = now();
    if (BoosterCount != 0 && storedBoosts(settings()) != 0) {
        if (auto* s = BoosterSound.get()) s->setEnabled(true);
    } else if (!MissionState::outcomeDeclared()) {
        showBoosterBundle();
    }
}

void BoostCharges::BoostStop() {
    boost = false;
    BoostTime = RemainingTime; // the rest of the charge waits for the next press
    if (auto* s = BoosterSound.get()) s->setEnabled(false);
}

void BoostCharges::showBoosterBundle() {
    freezeGame(time());
    show(BoosterBundle, true);
    show(topBar, false);
}

// Reads the count again because the stored number may have changed while the offer was up.
void BoostCharges::HideBoosterBundle() {
    boost = false;
    resumeGame(time());
    BoosterCount = storedBoosts(settings());
    eng::log::debug("boosts_hide" + std::to_string(BoosterCount));
    if (BoosterCount >= 1) reloadAfterOffer();
    show(BoosterBundle, false);
    show(topBar, true);
}

} // namespace game

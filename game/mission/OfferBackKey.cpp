/*
 * Looks for a showing offer in a fixed order and closes at most one per call, so two showing
 * offers take two presses.
 */
#include "game/mission/OfferBackKey.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/FireControl.h"
#include "game/flight/BoostCharges.h"

namespace game {

namespace {
bool shown(const eng::Handle<eng::GameObject>& h) {
    const auto* o = h.get();
    return o && o->activeSelf();
}
} // namespace

bool closeShownOffer(const ShownOffers& offers) {
    if (shown(offers.GMissileBundle)) {
        if (offers.closeGMissileBundle) offers.closeGMissileBundle();
    } else if (shown(offers.MissileBundle)) {
        if (offers.logClosing) eng::log::debug("close22");
        if (auto* fire = offers.fire.get()) fire->closeMissileBundle();
    } else if (shown(offers.BoostBundle)) {
        if (offers.logClosing) eng::log::debug("close22");
        if (auto* boost = offers.booster.get()) boost->HideBoosterBundle();
    } else {
        return false;
    }
    // True reports that an offer was showing, even when its closer or handle was empty, so a
    // caller can hold back its own back-key steps.
    return true;
}

void OfferBackKey::lateUpdate() {
    auto* in = eng::Input::of(world());
    if (in && in->getKeyDown(eng::KeyCode::Escape)) closeShownOffer(offers);
}

} // namespace game

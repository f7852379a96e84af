#pragma once
// The back key closes the offer on screen, first match first: the guided-missile offer, then
// the missile offer, then the boost offer. The mission HUD controller asks this before its own
// back-key steps (pause, resume); a HUD without that controller (the test levels) carries the
// behaviour below, so an offer never leaves the game frozen without a way out.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class BoostCharges;
class FireControl;

struct ShownOffers {
    eng::Handle<eng::GameObject> GMissileBundle;
    std::function<void()> closeGMissileBundle;
    eng::Handle<eng::GameObject> MissileBundle;
    eng::Handle<FireControl> fire;
    eng::Handle<eng::GameObject> BoostBundle;
    eng::Handle<BoostCharges> booster;
    bool logClosing = true; // the current levels note each offer the key closes
};

// Closes the first offer that is showing. True when one was showing.
bool closeShownOffer(const ShownOffers& offers);

// The back key pressed this frame closes the offer on screen; otherwise it does nothing.
class OfferBackKey : public eng::Behaviour {
public:
    ShownOffers offers;

    void lateUpdate() override;
};

} // namespace game

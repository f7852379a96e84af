#pragma once
// The afterburner of the rail missions: boosting pushes the jet forward on its rig, up to
// forwardLimit; without boost it drifts back to its place.

#include "game/flight/BoostCharges.h"

namespace game {

class Booster : public BoostCharges {
protected:
    void boostFrame() override;
    void idleFrame() override;
    void reloadAfterOffer() override;

private:
    eng::Transform* jet() const;
};

} // namespace game

#pragma once
// The afterburner of the current missions: each boosting frame multiplies the jet's speed by
// 1.1 while it is below 1.3 times its top speed.

#include "game/flight/BoostCharges.h"

namespace game {

class Booster1 : public BoostCharges {
public:
    eng::Handle<eng::Animator> btnNitroTut; // attention animation, stopped at the first press

protected:
    void boostFrame() override;
    void pressed() override;
    void reloadAfterOffer() override;
};

} // namespace game

#pragma once
// Fire control of the current missions: one button for missiles, one for the gun. Sits on
// the HUD object beside the HUD controller and the camera switch.

#include "game/combat/FireControl.h"

namespace game {

class FireController1 : public FireControl {
public:
    eng::Handle<WeaponLauncher> wp;  // the gun ("gunl")
    eng::Handle<WeaponLauncher> wp1; // the missile launcher ("missilel")
    bool chkf = false;               // gun fire held

    void start() override;
    void update() override;

    void fireStart() { chk = true; }
    void fireStop() { chk = false; }
    void fireStartf() { chkf = true; }
    void fireStopf() { chkf = false; }

protected:
    WeaponLauncher* offeredLauncher() const override;
    void closing() override;
};

} // namespace game

#include "game/combat/FireController1.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/CameraSwitch.h"
#include "game/state/MissionHud.h"

namespace game {

void FireController1::start() {
    loadReserve();
    wp = launcherTagged(GunTag);
    wp1 = launcherTagged(MissileTag);
    takeMarks();
}

void FireController1::update() {
    if (!enemyLeft()) {
        chkf = false;
        if (!missilesMayKeepFiring()) chk = false;
    }
    if (gameFrozen(time())) {
        // A press held into a pause or an offer does not carry over: fire again after it.
        chk = false;
        chkf = false;
        CameraSwitch::c = false;
    }
    if (chk) fireMissiles(wp1.get());
    if (chkf)
        if (WeaponLauncher* gun = wp.get()) gun->Shoot();
    showReadouts();
}

WeaponLauncher* FireController1::offeredLauncher() const { return wp1.get(); }

void FireController1::closing() { eng::log::debug("close"); }

} // namespace game

/*
 * Resets the shared level flags and time scale, and publishes the controller being created.
 */
#include "game/state/MissionHud.h"

namespace game {

void MissionState::startLevel(eng::Time& time) {
    resumeGame(time);
    MComp = false;
    MFail = false;
    p = false;
}

void MissionHud::awake() {
    Instance = eng::Handle<MissionHud>(this);
}

} // namespace game

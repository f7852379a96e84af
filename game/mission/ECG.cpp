/*
 * Lets the base class set up the trace first, then schedules its own removal.
 */
#include "game/mission/ECG.h"

#include "engine/core/World.h"

namespace game {

void ECG::start() {
    VoiceTrace::start();
    world().destroy(gameObject(), Lifetime);
}

} // namespace game

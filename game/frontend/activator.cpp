/*
 * Schedules a single delayed setActive on the target, skipped if the handle is empty by then.
 */
#include "game/frontend/activator.h"

#include "engine/core/GameObject.h"

namespace game {

void activator::start() { ZR_INVOKE(Activate, tim); }

void activator::Activate() {
    if (ToActive) ToActive->setActive(true);
}

} // namespace game

/*
 * Remembers the hit points at start and compares them with the current ones each frame: from 100,
 * smoke appears at 74 but not at 75.
 */
#include "game/flight/smokeActivator.h"

#include "game/combat/DamageManager.h"

namespace game {

int smokeActivator::currentHitPoints() const {
    auto* damage = getComponent<DamageManager>();
    return damage ? damage->HP : 0;
}

void smokeActivator::start() { temp = static_cast<float>(currentHitPoints()); }

void smokeActivator::update() {
    if (temp * 0.75f > static_cast<float>(currentHitPoints()))
        if (auto* smoke = DamageSmoke.get()) smoke->setActive(true);
}

} // namespace game

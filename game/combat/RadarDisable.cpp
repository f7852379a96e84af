/*
 * Switches the radar off in onEnable() and on again in onDisable(), with rd carrying it from one
 * to the other.
 */
#include "game/combat/RadarDisable.h"

#include "engine/core/World.h"
#include "game/combat/RadarSystem.h"

namespace game {

RadarSystem* RadarDisable::playerRadar() const {
    eng::GameObject* player = gameObject().world().findWithTag("Player");
    return player ? player->getComponent<RadarSystem>() : nullptr;
}

void RadarDisable::start() {
    if (gameObject().world().findWithTag("Player")) rd = playerRadar();
}

void RadarDisable::onEnable() {
    if (!gameObject().world().findWithTag("Player")) return;
    // Looked up afresh at each showing, so rd follows a player object replaced since start().
    rd = playerRadar();
    if (rd) rd->setEnabled(false);
}

void RadarDisable::onDisable() {
    if (rd) rd->setEnabled(true);
}

} // namespace game

/*
 * Switches a linked object on and off together with this one.
 */
#include "game/frontend/Enableactive.h"

#include "engine/core/GameObject.h"

namespace game {

void Enableactive::onEnable() {
    if (Bg) Bg->setActive(true);
}

void Enableactive::onDisable() {
    if (Bg) Bg->setActive(false);
}

} // namespace game

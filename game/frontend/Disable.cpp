/*
 * Sets the image's fill to full as the object is switched off.
 */
#include "game/frontend/Disable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void Disable::onDisable() {
    if (auto* image = getComponent<eng::Image>()) image->setFillAmount(1);
}

} // namespace game

/*
 * Swaps the fill origin of the image on the same object, and does nothing without one.
 */
#include "game/frontend/animationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void animationHelper::onEnable() {
    auto* image = getComponent<eng::Image>();
    if (!image) return;
    // The else keeps the 1 just written from being turned straight back into 0; an origin other
    // than 0 or 1 is left alone.
    if (image->fillOrigin == 0)
        image->fillOrigin = 1;
    else if (image->fillOrigin == 1)
        image->fillOrigin = 0;
}

} // namespace game

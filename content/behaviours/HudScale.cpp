/*
 * Applies one size factor to both the canvas on this object and the linked radar, passing over
 * whichever of the two is absent.
 */
#include "content/behaviours/HudScale.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/combat/RadarSystem.h"
#include "game/state/GraphicsOptions.h"

namespace content {

void HudScale::start() {
    setScale(game::readAccessOptions(world().settings()).hudScale);
}

void HudScale::setScale(float scale) {
    if (auto* canvas = getComponent<eng::Canvas>()) canvas->extraScale = scale;
    if (auto* r = radar.get()) r->setHudScale(scale);
}

} // namespace content

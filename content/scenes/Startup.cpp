/*
 * Creates a plain object named Main Camera and builds the ads manager.
 */
#include "content/scenes/Startup.h"

#include "content/prefabs/AdsManagerObject.h"
#include "engine/core/World.h"

namespace content {

void buildStartup(eng::World& world) {
    world.createObject("Main Camera");
    buildAdsManager(world);
}

} // namespace content

#include "content/scenes/Startup.h"

#include "engine/core/World.h"

namespace content {

void buildStartup(eng::World& world) { world.createObject("Main Camera"); }

} // namespace content

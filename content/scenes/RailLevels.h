#pragma once
// The older rail levels "Scene1" to "Scene6", each a chase along its own route, and their
// level list "Missions".

#include "engine/core/SceneRegistry.h"

namespace eng {
class World;
}

namespace content {

void buildScene1(eng::World& world); // the valley run
void buildScene2(eng::World& world); // along the coast
void buildScene3(eng::World& world); // over the mountains
void buildScene4(eng::World& world); // low over the sea
void buildScene5(eng::World& world); // between the towers
void buildScene6(eng::World& world); // at dusk, across the island

// Adds the six levels under their scene names.
void addRailLevels(eng::SceneRegistry& registry);

} // namespace content

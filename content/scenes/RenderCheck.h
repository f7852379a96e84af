#pragma once
// A small still scene that exercises everything the renderer draws: terrain with fog, a
// forest of instanced trees, a runway, jets, a see-through canopy, the sky and the sun.

namespace eng {
class World;
}

namespace content {

void buildRenderCheck(eng::World& world);

} // namespace content

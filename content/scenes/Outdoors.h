#pragma once
// The outdoor world the flying scenes share: sky and haze, the sun, terrain and sea, the
// airfield and the forests.

#include "content/meshes/Airfield.h"
#include "content/meshes/Terrain.h"

namespace eng {
class World;
}

namespace content {

struct Outdoors {
    TerrainParams terrain;
    HeightField field;
    RunwayLayout runway;
};

Outdoors buildOutdoors(eng::World& world);

} // namespace content

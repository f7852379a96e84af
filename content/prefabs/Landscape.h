#pragma once
// The ground and the sea as scene objects: the terrain mesh with its height-field collider
// (tagged "ground") and the water plane.

#include "content/meshes/Terrain.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

// Builds "Terrain" and "Water" under a "Landscape" root and returns the root.
eng::GameObject& buildLandscape(eng::World& world, const HeightField& field,
                                const TerrainParams& params);

} // namespace content

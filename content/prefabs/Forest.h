#pragma once
// Trees scattered over the land: thick in the forest band, sparse on the meadows, none on the
// airfield, the beaches, rock or snow. Every tree of a kind shares one mesh and one material,
// so the renderer draws each kind as one instanced batch.

#include <cstdint>

#include "content/meshes/Terrain.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

struct ForestParams {
    std::uint32_t seed = 7;
    int attempts = 7000;     // candidate spots; only suitable ground keeps a tree
    float meadowShare = 0.06f; // chance a meadow spot outside the woods gets a tree
    float airfieldClearance = 50.0f; // kept clear around the airfield shelf
    float farTreeDistance = 350.0f;  // from here on a tree is drawn as its coarse stand-in
    float distantTreeDistance = 1200.0f; // and from here on as the coarsest
};

// Builds the trees under a "Forest" root and returns the root.
eng::GameObject& buildForest(eng::World& world, const HeightField& field, const TerrainParams& terrain,
                             const ForestParams& params = {});

} // namespace content

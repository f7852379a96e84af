#pragma once
// The island the game is played over: rolling hills that rise to snowy peaks inland, a flat
// shelf for the airfield in the middle, and a coast where the land falls away into the sea.
// Everything is deterministic from a seed, so a level looks the same on every run.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

// Heights on a regular grid: sample (i, j) sits at origin + (i * cellSize, heights, j * cellSize).
struct HeightField {
    int width = 0; // samples along x
    int depth = 0; // samples along z
    float cellSize = 1.0f;
    eng::Vec3 origin{0.0f}; // world position of sample (0, 0); y is added to every height
    std::vector<float> heights; // width * depth, row j (z) after row j - 1

    float sample(int i, int j) const;
    eng::Vec3 pointAt(int i, int j) const;
    // Height of the ground below world (x, z), bilinear between samples; clamped at the edges.
    float heightAt(float x, float z) const;
    float sizeX() const { return static_cast<float>(width - 1) * cellSize; }
    float sizeZ() const { return static_cast<float>(depth - 1) * cellSize; }
};

struct TerrainParams {
    std::uint32_t seed = 1;
    int samples = 256;       // per side
    float cellSize = 24.0f;  // about 6 km across
    float seaLevel = 0.0f;   // the water plane's height
    float airfieldHeight = 12.0f;
    // The flat airfield shelf, centred on the world origin: half sizes in x and z, then the
    // width of the blend into the hills around it.
    eng::Vec2 airfieldHalfSize{380.0f, 900.0f};
    float airfieldBlend = 400.0f;
    float peakHeight = 520.0f;
    // The coastline runs along z at this x (wobbling); east of it the land sinks into the sea.
    float coastX = 1500.0f;
};

HeightField generateTerrain(const TerrainParams& p = {});

// Whether world (x, z) lies on the flat airfield shelf.
bool onAirfield(const TerrainParams& p, float x, float z);

// Height bands of the ground colours, in world height.
struct TerrainPalette {
    float sandTop = 6.0f;    // beaches up to here above the sea
    float grassTop = 70.0f;  // meadows, then forest
    float forestTop = 230.0f;
    float rockTop = 380.0f;  // above: snow
};

// One vertex per sample at its exact height, smooth normals, coloured by height and slope.
eng::Mesh buildTerrainMesh(const HeightField& field, const TerrainParams& params,
                           const TerrainPalette& palette = {});

// The sea: a flat grid at sea level reaching well past the land on every side.
eng::Mesh buildWaterMesh(const HeightField& field, float seaLevel, float margin = 12000.0f);

// The ground colour band of a height (used for the mesh and for placing trees).
enum class GroundKind { Seabed, Sand, Grass, Forest, Rock, Snow };
GroundKind groundKindAt(const TerrainPalette& palette, float height, float slope);

} // namespace content

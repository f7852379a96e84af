#pragma once
// The outdoor world the flying scenes share: sky and haze, the sun, terrain and sea, the
// airfield and the forests.

#include "content/meshes/Airfield.h"
#include "content/meshes/Terrain.h"
#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace content {

// The light of a level: the time of day and the weather tell the levels apart.
struct Sky {
    eng::Color fog{0.74f, 0.82f, 0.90f, 1.0f};
    eng::Color zenith{0.20f, 0.42f, 0.78f, 1.0f};
    eng::Color ambientSky{0.50f, 0.58f, 0.70f, 1.0f};
    eng::Color ambientGround{0.32f, 0.30f, 0.24f, 1.0f};
    float fogStart = 900.0f, fogEnd = 7000.0f;
    eng::Vec3 sunAngles{42.0f, 35.0f, 0.0f};
    float sunIntensity = 1.0f;

    static Sky afternoon() { return {}; }
    static Sky dusk();
    static Sky overcast();
    static Sky dawn();
};

struct Outdoors {
    TerrainParams terrain;
    HeightField field;
    RunwayLayout runway;
};

Outdoors buildOutdoors(eng::World& world, const Sky& sky = {});

} // namespace content

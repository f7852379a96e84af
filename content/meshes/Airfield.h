#pragma once
// The airfield's buildings and paving as meshes. Layout: the runway runs along z through the
// origin; the taxiway, apron and buildings lie to its west (-x). Heights are above the
// ground level passed in.

#include "content/meshes/MeshBuilder.h"

namespace content {

struct RunwayLayout {
    float length = 1400.0f;
    float width = 40.0f;
    float groundY = 12.0f;       // the flat ground the paving lies on
    float taxiwayX = -95.0f;     // centre line of the parallel taxiway
    float taxiwayWidth = 18.0f;
    eng::Vec2 apronMin{-290.0f, -170.0f}; // x, z
    eng::Vec2 apronMax{-150.0f, 170.0f};
    float finishZ = 620.0f;      // the green finish marker near the far (+z) end

    float surfaceY() const { return groundY + 0.3f; } // top of the runway slab
};

// The paving: asphalt with its shoulder, the taxiway, its connectors and the apron.
eng::Mesh buildRunwayMesh(const RunwayLayout& layout);
// The markings painted on it, a few centimetres above (edge lines, centre-line dashes,
// threshold stripes, touchdown bars, the green finish marker, the yellow taxiway and parking
// lines): drawn as a decal over the paving.
eng::Mesh buildRunwayPaintMesh(const RunwayLayout& layout);

// An arched hangar, door facing +x; sits on y = 0, centred on x and z.
eng::Mesh buildHangarMesh(float width = 40.0f, float depth = 36.0f, float height = 14.0f);

// A control tower: shaft, glazed cab, roof and mast; sits on y = 0.
eng::Mesh buildTowerMesh(float height = 22.0f);

} // namespace content

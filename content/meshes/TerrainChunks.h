#pragma once
// The terrain cut into square chunks, each drawn at full detail near the camera and through
// coarser stand-ins farther away. A stand-in takes every 2nd, 4th, ... sample of its chunk and
// is used once the camera is far enough away that its largest height error stays under about
// a pixel and a half. Every chunk hangs a skirt from its edges, deep enough to hide the cracks
// where a finer and a coarser neighbour meet.

#include <vector>

#include "content/meshes/Terrain.h"
#include "engine/render/MeshRenderer.h"

namespace content {

struct TerrainLodParams {
    int cellsPerChunk = 64;
    int levels = 4; // full detail and three stand-ins at 2x, 4x and 8x the cell size
    // Metres of distance per metre of height error: about 1.5 px on a 720 px screen with a
    // 55 degree field of view. Taller screens see the same error from a little farther.
    float errorToDistance = 30.0f;
    // A stand-in is never used nearer than this many of its own cells from the chunk's edge,
    // so the colour detail of flat ground does not pop right in front of the camera.
    float minCellsAway = 10.0f;
};

struct TerrainChunk {
    eng::MeshPtr mesh;                        // full detail, with its skirt
    std::vector<eng::MeshRenderer::Lod> lods; // coarser stand-ins, nearest first
    float skirtDepth = 0.0f;                  // how far the skirts hang below the edges
};

// `full` is buildTerrainMesh's mesh of `field` (one vertex per sample, row after row); the
// chunks copy its positions, normals and colours. Chunks run along x first, then z.
std::vector<TerrainChunk> buildTerrainChunks(const eng::Mesh& full, const HeightField& field,
                                             const TerrainLodParams& params = {});

} // namespace content

#pragma once
// The terrain cut into square chunks, each drawn at full detail near the camera and through
// coarser stand-ins farther away. A stand-in takes every 2nd, 4th, ... sample of its chunk and
// is used once the camera is far enough away that its largest height error covers only a few
// pixels. Every chunk hangs a skirt from its edges, deep enough to hide the cracks where a
// finer and a coarser neighbour meet.

#include <array>
#include <cstdint>
#include <vector>

#include "content/meshes/Terrain.h"
#include "engine/render/MeshRenderer.h"

namespace content {

struct TerrainLodParams {
    int cellsPerChunk = 64;
    int levels = 4; // full detail and three stand-ins at 2x, 4x and 8x the cell size
    // Metres of distance per metre of height error: a stand-in's worst error covers at most
    // about 7 px of a 720 px screen with a 55 degree field of view where it takes over, and
    // shrinks as it draws away (mostly less: the worst spot is rarely the nearest one).
    float errorToDistance = 100.0f;
    // A stand-in is never used nearer than this many of its own cells from the chunk's edge,
    // so the colour detail of flat ground does not pop right in front of the camera.
    float minCellsAway = 10.0f;
};

struct TerrainChunk {
    eng::MeshPtr mesh;                        // full detail, with its skirt
    std::vector<eng::MeshRenderer::Lod> lods; // coarser stand-ins, nearest first
    float skirtDepth = 0.0f;                  // how far the skirts hang below the edges
    int cx = 0, cz = 0;                       // its place in the grid of chunks
    // Per level, full detail first: how many indices each part of its mesh has, in the order
    // they follow each other: the ground, then the skirts along the -z, +z, -x and +x edges.
    std::vector<std::array<std::uint32_t, 5>> parts;
};

// `full` is buildTerrainMesh's mesh of `field` (one vertex per sample, row after row); the
// chunks copy its positions, normals and colours. Chunks run along x first, then z.
std::vector<TerrainChunk> buildTerrainChunks(const eng::Mesh& full, const HeightField& field,
                                             const TerrainLodParams& params = {});

} // namespace content

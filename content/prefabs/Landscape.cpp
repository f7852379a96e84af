#include "content/prefabs/Landscape.h"

#include <memory>

#include "content/meshes/TerrainChunks.h"
#include "content/meshes/TerrainSurface.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
// Small enough that the ground right under the camera is detailed and the rest coarse.
constexpr int kTerrainChunkCells = 16;
} // namespace

eng::GameObject& buildLandscape(eng::World& world, const HeightField& field,
                                const TerrainParams& params) {
    eng::GameObject& root = world.createObject("Landscape");

    // One collider for the whole ground. The drawing is cut into small chunks, so the parts
    // behind the camera are skipped and far ones draw with fewer triangles, and all the
    // chunks in view are drawn in one go.
    eng::GameObject& terrain = world.createObject("Terrain", &root.transform());
    terrain.setTag("ground");
    TerrainLodParams lod;
    lod.cellsPerChunk = kTerrainChunkCells;
    auto chunks = [field, params, lod] {
        return buildTerrainChunks(buildTerrainMesh(field, params), field, lod);
    };
    auto surface = std::make_shared<TerrainSurface>(chunks());
    surface->leaveVerticesToGpu(chunks);
    auto& r = terrain.addComponent<eng::MeshRenderer>();
    r.mesh = surface->overview();
    r.perView = [surface](const eng::MeshRenderer::View& view) { return surface->view(view); };
    r.material.shininess = 0.05f;
    r.drawOrder = eng::MeshRenderer::kGroundOrder;
    auto& collider = terrain.addComponent<eng::HeightFieldCollider>();
    collider.width = field.width;
    collider.depth = field.depth;
    collider.cellSize = field.cellSize;
    collider.heights = field.heights;
    collider.origin = field.origin;

    eng::GameObject& water = world.createObject("Water", &root.transform());
    auto& w = water.addComponent<eng::MeshRenderer>();
    w.mesh = std::make_shared<eng::Mesh>(buildWaterMesh(field, params.seaLevel));
    w.material.shininess = 0.9f;
    w.castShadows = false;
    w.drawOrder = eng::MeshRenderer::kSeaOrder;
    return root;
}

} // namespace content

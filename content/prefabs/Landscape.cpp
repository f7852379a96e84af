#include "content/prefabs/Landscape.h"

#include "content/meshes/TerrainChunks.h"
#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

eng::GameObject& buildLandscape(eng::World& world, const HeightField& field,
                                const TerrainParams& params) {
    eng::GameObject& root = world.createObject("Landscape");

    // One collider for the whole ground; the drawing is cut into chunks, so the parts behind
    // the camera are skipped and far ones draw with fewer triangles.
    eng::GameObject& terrain = world.createObject("Terrain", &root.transform());
    terrain.setTag("ground");
    for (TerrainChunk& chunk : buildTerrainChunks(buildTerrainMesh(field, params), field)) {
        eng::GameObject& part = world.createObject("Terrain Chunk", &terrain.transform());
        auto& r = part.addComponent<eng::MeshRenderer>();
        r.mesh = std::move(chunk.mesh);
        r.lods = std::move(chunk.lods);
        r.material.shininess = 0.05f;
        r.drawOrder = eng::MeshRenderer::kGroundOrder;
    }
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

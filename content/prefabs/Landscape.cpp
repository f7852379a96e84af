#include "content/prefabs/Landscape.h"

#include "engine/core/World.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

eng::GameObject& buildLandscape(eng::World& world, const HeightField& field,
                                const TerrainParams& params) {
    eng::GameObject& root = world.createObject("Landscape");

    eng::GameObject& terrain = world.createObject("Terrain", &root.transform());
    terrain.setTag("ground");
    auto& r = terrain.addComponent<eng::MeshRenderer>();
    r.mesh = std::make_shared<eng::Mesh>(buildTerrainMesh(field, params));
    r.material.shininess = 0.05f;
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
    return root;
}

} // namespace content

#include "content/prefabs/Airfield.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
eng::GameObject& meshObject(eng::World& world, const char* name, eng::Transform& parent,
                            eng::MeshPtr mesh, float shininess) {
    eng::GameObject& go = world.createObject(name, &parent);
    auto& r = go.addComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material.shininess = shininess;
    return go;
}
} // namespace

eng::GameObject& buildAirfield(eng::World& world, const RunwayLayout& L, int hangars) {
    eng::GameObject& root = world.createObject("Airfield");

    eng::GameObject& runway =
        meshObject(world, "Runway", root.transform(), std::make_shared<eng::Mesh>(buildRunwayMesh(L)), 0.1f);
    runway.setTag("runway");
    auto& paint = meshObject(world, "RunwayPaint", runway.transform(),
                             std::make_shared<eng::Mesh>(buildRunwayPaintMesh(L)), 0.1f);
    auto& markings = *paint.getComponent<eng::MeshRenderer>();
    markings.material.decal = true;
    markings.castShadows = false;
    auto& box = runway.addComponent<eng::BoxCollider>();
    box.size = {L.width, 1.0f, L.length};
    box.center = {0, L.surfaceY() - 0.5f, 0};

    // Hangars stand in a row behind the apron, doors towards the runway; they share one mesh.
    const auto hangarMesh = std::make_shared<eng::Mesh>(buildHangarMesh());
    for (int i = 0; i < hangars; ++i) {
        auto& h = meshObject(world, "Hangar", root.transform(), hangarMesh, 0.3f);
        const float z = L.apronMin.y + 60.0f + static_cast<float>(i) * 56.0f;
        h.transform().setLocalPosition({L.apronMin.x - 20.0f, L.groundY, z});
    }
    auto& tower = meshObject(world, "Tower", root.transform(), std::make_shared<eng::Mesh>(buildTowerMesh()), 0.4f);
    tower.transform().setLocalPosition({L.apronMin.x + 10.0f, L.groundY, L.apronMax.y + 30.0f});
    return root;
}

} // namespace content

#include "content/scenes/Outdoors.h"

#include "content/prefabs/Airfield.h"
#include "content/prefabs/Forest.h"
#include "content/prefabs/Landscape.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {
// Sky, haze and light of a clear afternoon over the sea.
void tuneLook(eng::World& world) {
    auto* renderer = world.subsystem<eng::Renderer>();
    if (!renderer) return; // headless: nothing to tune
    eng::RenderSettings& s = renderer->settings();
    s.fogColor = {0.74f, 0.82f, 0.90f, 1.0f};
    s.fogStart = 900.0f;
    s.fogEnd = 7000.0f;
    s.skyZenith = {0.20f, 0.42f, 0.78f, 1.0f};
    s.ambientSky = {0.50f, 0.58f, 0.70f, 1.0f};
    s.ambientGround = {0.32f, 0.30f, 0.24f, 1.0f};
}

void addSun(eng::World& world) {
    eng::GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({42.0f, 35.0f, 0.0f}); // low in the south-west, shining down
    sun.addComponent<eng::Light>().intensity = 1.0f;
}
} // namespace

Outdoors buildOutdoors(eng::World& world) {
    Outdoors o;
    tuneLook(world);
    addSun(world);
    o.field = generateTerrain(o.terrain);
    buildLandscape(world, o.field, o.terrain);
    o.runway.groundY = o.terrain.airfieldHeight;
    buildAirfield(world, o.runway, 2);
    buildForest(world, o.field, o.terrain);
    return o;
}

} // namespace content

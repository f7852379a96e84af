/*
 * Builds the outdoor world from a Sky: first the render settings and the sun, then terrain,
 * landscape, airfield and forest. The terrain parameters, height field and runway layout come back
 * in an Outdoors, so a level can place its own objects on the same ground.
 */
#include "content/scenes/Outdoors.h"

#include "content/prefabs/Airfield.h"
#include "content/prefabs/Forest.h"
#include "content/prefabs/Landscape.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {
// Writes straight into the renderer's own settings, so a setting not assigned here keeps the value
// it had before.
void tuneLook(eng::World& world, const Sky& sky) {
    auto* renderer = world.subsystem<eng::Renderer>();
    if (!renderer) return; // headless: nothing to tune
    eng::RenderSettings& s = renderer->settings();
    s.fogColor = sky.fog;
    s.fogStart = sky.fogStart;
    s.fogEnd = sky.fogEnd;
    s.skyZenith = sky.zenith;
    s.ambientSky = sky.ambientSky;
    s.ambientGround = sky.ambientGround;
}

void addSun(eng::World& world, const Sky& sky) {
    eng::GameObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles(sky.sunAngles);
    sun.addComponent<eng::Light>().intensity = sky.sunIntensity;
}
} // namespace

// Low sun in the west, warm haze.
Sky Sky::dusk() {
    Sky s;
    s.fog = {0.86f, 0.62f, 0.46f, 1};
    s.zenith = {0.22f, 0.26f, 0.48f, 1};
    s.ambientSky = {0.55f, 0.45f, 0.45f, 1};
    s.ambientGround = {0.30f, 0.22f, 0.18f, 1};
    s.fogStart = 700;
    s.fogEnd = 5500;
    s.sunAngles = {12, 260, 0};
    s.sunIntensity = 0.8f;
    return s;
}

// Grey cloud down to the hills: short sight, flat light.
Sky Sky::overcast() {
    Sky s;
    s.fog = {0.62f, 0.65f, 0.68f, 1};
    s.zenith = {0.48f, 0.52f, 0.56f, 1};
    s.ambientSky = {0.62f, 0.64f, 0.66f, 1};
    s.ambientGround = {0.36f, 0.36f, 0.34f, 1};
    s.fogStart = 400;
    // The fog ends at 4000 against 7000 by default, which is what shortens the sight.
    s.fogEnd = 4000;
    s.sunAngles = {60, 20, 0};
    s.sunIntensity = 0.55f;
    return s;
}

// Pale early light from the east.
Sky Sky::dawn() {
    Sky s;
    s.fog = {0.80f, 0.76f, 0.80f, 1};
    s.zenith = {0.30f, 0.40f, 0.66f, 1};
    s.ambientSky = {0.52f, 0.52f, 0.62f, 1};
    s.ambientGround = {0.28f, 0.26f, 0.24f, 1};
    s.fogStart = 800;
    s.fogEnd = 6500;
    s.sunAngles = {18, 95, 0};
    s.sunIntensity = 0.85f;
    return s;
}

Outdoors buildOutdoors(eng::World& world, const Sky& sky) {
    Outdoors o;
    tuneLook(world, sky);
    addSun(world, sky);
    // The landscape and the forest both take this field, so it has to be generated before either
    // is built.
    o.field = generateTerrain(o.terrain);
    buildLandscape(world, o.field, o.terrain);
    // Taken from the terrain parameters before the airfield is built, so that the runway and the
    // ground share one height; callers read it back from the returned layout.
    o.runway.groundY = o.terrain.airfieldHeight;
    buildAirfield(world, o.runway, 2);
    buildForest(world, o.field, o.terrain);
    return o;
}

} // namespace content

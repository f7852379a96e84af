/*
 * Reads the stored graphics and accessibility choices once, then pushes the same two copies first
 * to the engine's systems and then to the components of the loaded scene. Nothing is kept between
 * calls, so calling again after a change simply sets the values afresh.
 */
#include "content/options/ApplyGraphicsOptions.h"

#include "content/behaviours/ForestDensity.h"
#include "content/behaviours/HudScale.h"
#include "content/behaviours/MarkerColours.h"
#include "content/behaviours/RadioSubtitle.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "game/state/GraphicsOptions.h"

namespace content {

namespace {

// The renderer, display and device are each looked up and skipped when null, so a world that lacks
// one still passes the others their values.
void applyToSystems(eng::World& world, const game::GraphicsOptions& g, const game::AccessOptions& a) {
    if (auto* renderer = world.subsystem<eng::Renderer>()) {
        renderer->setRenderScale(g.renderScale);
        renderer->setHardwareSamples(g.multisampling);
        renderer->setViewDistance(g.viewDistance);
    }
    if (auto* display = eng::Display::of(world)) display->set({g.fullscreen, g.vsync, g.frameCap});
    if (auto* device = eng::Device::of(world)) device->setVibrationOn(a.rumble);
}

// Goes over all the matching components, so several forests each get the density, and a scene with
// none is left alone.
void applyToScene(eng::World& world, const game::GraphicsOptions& g, const game::AccessOptions& a) {
    for (auto* forest : world.findObjectsOfType<ForestDensity>()) forest->setDensity(g.treeDensity);
    for (auto* hud : world.findObjectsOfType<HudScale>()) hud->setScale(a.hudScale);
    for (auto* radio : world.findObjectsOfType<RadioSubtitle>()) radio->show(a.subtitles, a.subtitleSize);
    for (auto* marks : world.findObjectsOfType<MarkerColours>()) marks->setColourBlindSafe(a.colourBlindMarkers);
}

} // namespace

void applyGraphicsOptions(eng::World& world) {
    const game::GraphicsOptions g = game::readGraphicsOptions(world.settings());
    const game::AccessOptions a = game::readAccessOptions(world.settings());
    applyToSystems(world, g, a);
    applyToScene(world, g, a);
}

} // namespace content

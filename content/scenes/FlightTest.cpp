/*
 * Sets up free flight from the runway with no enemies. The saved jet choice selects both the jet
 * and the blueprint whose wheel drop sets its starting height, so the outdoors must exist before
 * the jet is placed.
 */
#include "content/scenes/FlightTest.h"

#include <algorithm>

#include "content/hud/FlightHud.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/PlayerJet.h"
#include "content/scenes/Outdoors.h"
#include "engine/core/World.h"
#include "game/flight/JetController.h"
#include "game/flight/follow.h"

namespace content {

void buildFlightTest(eng::World& world) {
    eng::BuildScope scope(world);
    const Outdoors outdoors = buildOutdoors(world);
    markHarmfulScenery(world);

    const int variant = world.settings().getInt("helinum");
    PlayerJet player = buildPlayerJet(world, variant);
    // The clamp keeps the index inside the catalogue: a saved -1 reads entry 0.
    const JetVariant kind = jetCatalogue()[static_cast<std::size_t>(
        std::clamp(variant, 0, static_cast<int>(jetCatalogue().size()) - 1))];
    const float drop = jetBlueprint(kind.kind, kind.livery).wheelDrop;
    // Starts 50 in from the near end: a runway 1000 long gives z = -450.
    player.root->transform().setPosition(
        {0.0f, outdoors.runway.surfaceY() + drop, -outdoors.runway.length / 2 + 50});

    game::JetController& jet = *player.controller;
    jet.AirStart = false;
    jet.speedmax = 1000;
    jet.UpperY = 1500;
    auto& bounds = player.root->addComponent<game::follow>();
    bounds.minx = bounds.minz = -2900;
    bounds.maxX = bounds.maxz = 2900;
    buildFlightHud(world, jet);
}

} // namespace content

#include "content/scenes/CombatTest.h"

#include "content/hud/FlightHud.h"
#include "content/hud/HudKit.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/PlayerJet.h"
#include "content/prefabs/Radio.h"
#include "content/hud/LevelHud.h"
#include "content/scenes/Level.h"
#include "content/scenes/Outdoors.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/flight/JetController.h"
#include "game/flight/follow.h"
#include "game/mission/Timer.h"

namespace content {

namespace {

using eng::Vec3;

constexpr float kAltitude = 320;
constexpr float kStartZ = -1500;

void addEnemies(eng::World& world, eng::GameObject& player) {
    const struct {
        JetKind kind;
        Vec3 offset;
    } wing[] = {{JetKind::TwinTail, {0, 20, 260}},
                {JetKind::SweptWing, {-90, 0, 320}},
                {JetKind::Delta, {90, 40, 380}}};
    for (const auto& w : wing) {
        EnemyJet enemy = buildEnemyJetCarrier(world, w.kind, &player);
        enemy.carrier->transform().setPosition(Vec3(0, kAltitude, kStartZ) + w.offset);
    }
}

} // namespace

void buildCombatTest(eng::World& world) {
    eng::BuildScope scope(world);
    buildOutdoors(world);
    markHarmfulScenery(world);

    PlayerJet player = buildPlayerJet(world, world.settings().getInt("helinum"));
    startInTheAir(player, {0, kAltitude, kStartZ});
    addEnemies(world, *player.root);

    FlightHud hud = buildFlightHud(world, *player.controller);
    hud.throttle->setValue(0.7f);
    // Starting in the air: no brakes to show, and the gear hint has nothing to teach.
    if (auto* brakes = player.controller->Brks.get()) brakes->setActive(false);
    player.controller->tut = true;
    addCountdown(world, *hud.root, hud.topBar->transform(), 180);
    buildRadio(world, hud.root->transform());
    buildHitTex(world, hud.root->transform());
}

} // namespace content

/*
 * Builds a combat practice scene directly into the running world. The outdoors come first because
 * the ground defences read their heights from its field, then two armed fighters that share a
 * battle centre. The player's jet follows, put in the air by the same helper the levels use, and
 * only then the three jets ahead of it, which need the player object as their target. The HUD is
 * built last: the combat controls, countdown, radio and hit display are all attached to its root.
 */
#include "content/scenes/CombatTest.h"

#include "content/hud/CombatHud.h"
#include "content/hud/FlightHud.h"
#include "content/hud/HudKit.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/AIJet.h"
#include "content/prefabs/Bomber.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/GroundDefences.h"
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

// The threats below and around the path: flak guns and missile sites with the command tower
// between them, a depot that a bomber circles over, and two jets whose pilots fight back.
void addDefences(eng::World& world, const Outdoors& out) {
    // Takes the height from the terrain at x and z, so whatever is placed here stands on the
    // ground wherever it is moved.
    auto ground = [&](float x, float z) { return Vec3(x, out.field.heightAt(x, z), z); };
    for (Vec3 at : {ground(-70, -850), ground(420, 150), ground(-320, 950)})
        placeAAGun(world, at);
    placeSamSite(world, ground(520, -350));
    placeSamSite(world, ground(-560, 480), {.yaw = 90});
    placeCommandTower(world, ground(180, 620));
    const Vec3 depot = ground(-900, -900);
    // The crates stand 12 apart along x, at offsets 0, 12, 24 and 36, all at the height sampled at
    // the depot's centre.
    for (int i = 0; i < 4; ++i)
        placeSupplyCrates(world, depot + Vec3(12.0f * static_cast<float>(i), 0, 0), 15.0f * static_cast<float>(i));
    placeWeaponRack(world, depot + Vec3(0, 0, 14));
    placeBomber(world, {.centre = depot, .radius = 420, .altitude = 240, .heading = 90});
}

void addFighters(eng::World& world) {
    eng::GameObject& centre = world.createObject("Battle Centre");
    centre.transform().setPosition({0, kAltitude + 40, -200});
    placeAIJet(world, {700, kAltitude + 80, 900}, {.kind = JetKind::Delta, .yaw = 220, .battleCentre = &centre});
    placeAIJet(world, {-800, kAltitude + 120, 300},
               {.kind = JetKind::SweptWing, .yaw = 120, .battleCentre = &centre, .timeToLock = 8});
}

// The offsets are relative to the player's start, and a positive z lies ahead of it. The first
// jet, for example, begins at (0, 340, -1240), 260 ahead and 20 above.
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
    const Outdoors out = buildOutdoors(world);
    markHarmfulScenery(world);
    addDefences(world, out);
    addFighters(world);

    PlayerJet player = buildPlayerJet(world, world.settings().getInt("helinum"));
    startInTheAir(player, {0, kAltitude, kStartZ});
    addEnemies(world, *player.root);

    FlightHud hud = buildFlightHud(world, *player.controller);
    hud.throttle->setValue(0.7f);
    // Starting in the air: no brakes to show, and the gear hint has nothing to teach.
    if (auto* brakes = player.controller->Brks.get()) brakes->setActive(false);
    // The flag is set after the HUD exists, as buildLevel does for its own air starts.
    player.controller->tut = true;
    addCombatHud(world, *hud.root, *player.root);
    addCountdown(world, *hud.root, hud.topBar->transform(), 180);
    buildRadio(world, hud.root->transform());
    buildHitTex(world, hud.root->transform());
}

} // namespace content

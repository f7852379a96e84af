#include "content/scenes/CombatTest.h"

#include "content/hud/FlightHud.h"
#include "content/hud/HudKit.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/PlayerJet.h"
#include "content/prefabs/Radio.h"
#include "content/scenes/Outdoors.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/combat/FlightOnHit1.h"
#include "game/flight/JetController.h"
#include "game/flight/follow.h"
#include "game/mission/Timer.h"

namespace content {

namespace {

using eng::Vec3;

constexpr float kAltitude = 320;
constexpr float kStartZ = -1500;

// In the air with the gear up: the level starts at cruise.
void airStart(PlayerJet& player) {
    game::JetController& jet = *player.controller;
    jet.AirStart = true;
    jet.sp = 600;
    jet.speedmax = 1000;
    jet.UpperY = 1500;
    for (auto* leg : {jet.Ftire.get(), jet.Ltire.get(), jet.Rtire.get(), jet.LandGear.get()})
        if (leg) leg->setActive(false);
    player.root->transform().setPosition({0, kAltitude, kStartZ});
    player.root->addComponent<game::FlightOnHit1>();
    auto& bounds = player.root->addComponent<game::follow>();
    bounds.minx = bounds.minz = -2900;
    bounds.maxX = bounds.maxz = 2900;
}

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

// The countdown read-out at the top left: minutes, seconds, hundredths.
void addCountdown(eng::World& world, FlightHud& hud, float allowance) {
    auto& timer = hud.root->addComponent<game::Timer>();
    timer.gameTime = allowance;
    eng::Transform& bar = hud.topBar->transform();
    const char* names[] = {"Minutes", "Seconds", "Hundredths"};
    eng::Handle<eng::Text>* fields[] = {&timer.mins, &timer.secs, &timer.MilliSecs};
    for (int i = 0; i < 3; ++i) {
        auto& go = hud::uiElement(world, names[i], bar, {0, 0.5f},
                                  {110.0f + 95.0f * static_cast<float>(i), 0}, {90, 70});
        *fields[i] = &hud::addText(go, "00", 48, {1, 1, 1, 1});
    }
}

} // namespace

void buildCombatTest(eng::World& world) {
    eng::BuildScope scope(world);
    buildOutdoors(world);
    markHarmfulScenery(world);

    PlayerJet player = buildPlayerJet(world, world.settings().getInt("helinum"));
    airStart(player);
    addEnemies(world, *player.root);

    FlightHud hud = buildFlightHud(world, *player.controller);
    hud.throttle->setValue(0.7f);
    // Starting in the air: no brakes to show, and the gear hint has nothing to teach.
    if (auto* brakes = player.controller->Brks.get()) brakes->setActive(false);
    player.controller->tut = true;
    addCountdown(world, hud, 180);
    buildRadio(world, hud.root->transform());
    buildHitTex(world, hud.root->transform());
}

} // namespace content

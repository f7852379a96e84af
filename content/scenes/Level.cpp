/*
 * Turns a LevelPlan into a playable level and returns the outdoors, player and HUD for the caller
 * to build on. The scenery comes first because a runway start needs its layout. Then the player is
 * placed, the enemies are added with the player as their reference, and the HUD is attached to the
 * finished jet. The plan's start kind decides the rest: an air start hides ground equipment, while
 * a runway start gets an engine switch, a fly-by and fighters that hold off.
 */
#include "content/scenes/Level.h"

#include <algorithm>
#include <cmath>

#include "content/behaviours/CircleFlight.h"
#include "content/behaviours/FlightCeiling.h"
#include "content/behaviours/HoldingPattern.h"
#include "content/hud/CombatHud.h"
#include "content/hud/EngineSwitch.h"
#include "content/prefabs/AirfieldLife.h"
#include "content/hud/FlightHud.h"
#include "content/prefabs/AIJet.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/prefabs/SelectedPlayerJet.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/FlightSystem.h"
#include "engine/ui/Slider.h"
#include "game/combat/EnemyJetAI.h"
#include "game/flight/JetController.h"
#include "game/flight/follow.h"
#include "game/state/Keys.h"

namespace content {

namespace {

// Limits the jet to a square reaching 2900 from the origin along both x and z. Both kinds of start
// use it.
void keepInsideTheMap(eng::GameObject& jet) {
    auto& bounds = jet.addComponent<game::follow>();
    bounds.minx = bounds.minz = -2900;
    bounds.maxX = bounds.maxz = 2900;
}

// A raider circles the base instead of keeping ahead of the player.
void circleTheBase(EnemyJet& enemy, const EnemyPlacement& e) {
    // The chase behaviours are switched off and the body made kinematic so that only CircleFlight
    // steers the jet; otherwise they would pull against the circle.
    enemy.flight->setEnabled(false);
    enemy.distance->setEnabled(false);
    enemy.carrier->getComponent<eng::RigidBody>()->isKinematic = true;
    auto& circle = enemy.carrier->addComponent<CircleFlight>();
    circle.centre = {0, e.position.y, 0};
    circle.radius = e.circleRadius;
    circle.speed = 55;
    circle.bank = 20;
    // Turns the placement's bearing into the heading of a jet flying the circle. A position on the
    // -x side gives 0 and one on the +z side gives 90. Only the direction is used here; the
    // distance comes from circleRadius.
    circle.heading = glm::degrees(std::atan2(e.position.z, -e.position.x));
}

void addEnemies(eng::World& world, const LevelPlan& plan, eng::GameObject& player) {
    for (const EnemyPlacement& e : plan.enemies) {
        EnemyJet enemy = buildEnemyJetCarrier(world, e.kind, &player);
        enemy.carrier->transform().setPosition(e.position);
        if (e.circleRadius > 0) circleTheBase(enemy, e);
        game::EnemyJetAI& ai = *enemy.ai;
        // The jink range is even sideways but smaller downwards. With the default skill, x runs
        // from -60 to 60 and y from -15 to 25.
        ai.LowerX = -plan.skill.jinkX;
        ai.UpperX = plan.skill.jinkX;
        ai.LowerY = -plan.skill.jinkY * 0.6f;
        ai.UpperY = plan.skill.jinkY;
        ai.FixedTime = plan.skill.fixedTime;
        ai.RandomTime = plan.skill.randomTime;
    }
    // Without fighters, no battle centre is created either.
    if (plan.fighters.empty()) return;
    eng::GameObject& centre = world.createObject("Battle Centre");
    centre.transform().setPosition({0, 350, 0});
    for (const EnemyPlacement& f : plan.fighters) {
        const AIJet jet = placeAIJet(world, f.position, {.kind = f.kind, .yaw = 180, .battleCentre = &centre,
                                                         .timeToLock = plan.fightersWait});
        // Never higher than the player's jet can follow.
        jet.root->addComponent<FlightCeiling>().ceiling = player.getComponent<game::JetController>()->UpperY - 300;
        // A raid on the base holds off while the player's jet still stands on the runway.
        if (plan.start != LevelStart::Runway) continue;
        // Each fighter holds on a circle of radius 900 around the origin at its own starting
        // height.
        auto& hold = jet.root->addComponent<HoldingPattern>();
        hold.centre = {0, f.position.y, 0};
        hold.radius = 900;
    }
}

} // namespace

void startInTheAir(PlayerJet& player, eng::Vec3 at) {
    game::JetController& jet = *player.controller;
    jet.AirStart = true;
    jet.sp = 600;
    jet.speedmax = 1000;
    jet.UpperY = 1500;
    // A jet may lack any of these parts, so each handle is checked before it is hidden.
    for (auto* leg : {jet.Ftire.get(), jet.Ltire.get(), jet.Rtire.get(), jet.LandGear.get()})
        if (leg) leg->setActive(false);
    player.root->transform().setPosition(at);
    keepInsideTheMap(*player.root);
}

void startOnTheRunway(eng::World& world, PlayerJet& player, const RunwayLayout& runway) {
    const int variant = world.settings().getInt(game::keys::Helinum);
    const JetVariant kind = jetCatalogue()[static_cast<std::size_t>(
        std::clamp(variant, 0, static_cast<int>(jetCatalogue().size()) - 1))];
    const float drop = jetBlueprint(kind.kind, kind.livery).wheelDrop;
    // The wheel drop lifts the jet's origin so that its wheels meet the surface, and the start
    // lies 50 in from the near end. A runway 1000 long gives z = -450.
    player.root->transform().setPosition({0.0f, runway.surfaceY() + drop, -runway.length / 2 + 50});
    game::JetController& jet = *player.controller;
    jet.AirStart = false;
    jet.speedmax = 1000;
    jet.UpperY = 1500;
    keepInsideTheMap(*player.root);
}

Level buildLevel(eng::World& world, const LevelPlan& plan) {
    Level level;
    level.outdoors = buildOutdoors(world, plan.sky);
    markHarmfulScenery(world);
    level.player = buildSelectedPlayerJet(world).jet;
    if (plan.start == LevelStart::Air)
        startInTheAir(level.player, plan.airStart);
    else
        startOnTheRunway(world, level.player, level.outdoors.runway);
    // Has to follow the start: addEnemies reads the player's UpperY for the fighters' ceiling, and
    // both starts set it. The 1500 they set gives a ceiling of 1200.
    addEnemies(world, plan, *level.player.root);
    addAirfieldLife(world, level.outdoors.runway);
    if (plan.start == LevelStart::Runway) {
        // A wingman's display pass low along the runway, over the waiting jet, as the level opens.
        const eng::Vec3 jet = level.player.root->transform().position();
        // Takes the next jet in the catalogue and wraps at the end. With five jets, choice 4 gives
        // wingman 0, so the pass shows a different jet whenever there is more than one.
        const int wingman = (world.settings().getInt(game::keys::Helinum) + 1) % static_cast<int>(jetCatalogue().size());
        placeFlyBy(world, wingman, {jet.x + 24, jet.y + 30, jet.z - 70}, 0);
    }

    level.hud = buildLevelHud(world, level.player, plan.gameTime);
    addCombatHud(world, *level.hud.root, *level.player.root, {.radarSwitch = false});
    if (plan.start == LevelStart::Air) {
        // Starting at cruise: no brakes to show, and the gear hint has nothing to teach.
        level.hud.throttle->setValue(0.7f);
        if (auto* brakes = level.player.controller->Brks.get()) brakes->setActive(false);
        level.player.controller->tut = true;
        if (eng::GameObject* hint = world.find("Landing Hint")) hint->setActive(false);
    } else {
        addEngineSwitch(world, *level.hud.root, level.player);
    }
    world.createObject("Mission Complete").setTag("MissionComplete");
    return level;
}

} // namespace content

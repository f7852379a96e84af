#include "content/scenes/RailLevels.h"

#include <string>

#include "content/scenes/RailLevel.h"
#include "engine/core/World.h"
#include "game/state/Scenes.h"

namespace content {

namespace {

// What a chase asks of the pilot, harder from the first level (0) to the sixth (5): the
// target jinks wider and more often about its path and pulls away a little faster each time,
// so the kill has to come before it is out of reach. How many hits it takes is each level's
// own: fewer where the path climbs and turns, more where the gun has a straight run.
RailPlan chase(int step, int targetHP) {
    const auto k = static_cast<float>(step);
    RailPlan p;
    p.targetHP = targetHP;
    p.jink = {14 + k, 5 + k / 2, 8 + k};
    p.jinkEvery = 1.9f - 0.12f * k;
    p.pace = 1.0f + 0.006f * k;
    return p;
}

// A north-bound run down the valley west of the airfield, low over the meadows.
RailPlan valleyRun() {
    RailPlan p = chase(0, 220);
    p.route = {{-600, -2600}, {-700, -1800}, {-500, -1000}, {-800, -200},
               {-600, 600},   {-900, 1400},  {-700, 2200},  {-400, 2800}};
    p.clearance = 100;
    return p;
}

// Along the coastline, where the land falls away into the sea.
RailPlan coastRun() {
    RailPlan p = chase(1, 240);
    p.route = {{1500, -2700}, {1600, -1900}, {1450, -1100}, {1650, -300},
               {1500, 500},   {1700, 1300},  {1500, 2100},  {1600, 2800}};
    p.clearance = 90;
    p.target = JetKind::Delta;
    return p;
}

// Inland over the peaks, weaving between them.
RailPlan mountainRun() {
    RailPlan p = chase(2, 220);
    p.route = {{-2600, -2400}, {-2200, -1600}, {-2600, -800}, {-2100, 0},
               {-2500, 800},   {-2000, 1600},  {-2400, 2400}};
    p.clearance = 110;
    p.sky = Sky::overcast();
    p.target = JetKind::TwinTail;
    return p;
}

// Out at sea, skimming the water.
RailPlan seaRun() {
    RailPlan p = chase(3, 250);
    p.route = {{2400, -2600}, {2700, -1800}, {2300, -1000}, {2800, -200},
               {2400, 600},   {2900, 1400},  {2500, 2200},  {2800, 2900}};
    p.overSea = true;
    p.clearance = 45;
    p.sky = Sky::dawn();
    return p;
}

// Down the airfield's east side, between two rows of tall towers.
RailPlan towerRun() {
    RailPlan p = chase(4, 300);
    p.route = {{200, -2600}, {150, -1800}, {150, -1000}, {150, -300},
               {150, 400},   {150, 1100},  {200, 1800},  {300, 2600}};
    p.clearance = 75;
    for (int i = 0; i < 9; ++i) {
        const float z = -1000.0f + 250.0f * static_cast<float>(i);
        const float side = i % 2 == 0 ? -75.0f : 75.0f;
        p.towers.push_back({150 + side, 110, z});
    }
    p.target = JetKind::Delta;
    return p;
}

// Across the whole island as the sun goes down.
RailPlan duskRun() {
    RailPlan p = chase(5, 220);
    p.route = {{-2400, 2400}, {-1200, 2600}, {0, 2200},   {1200, 2500}, {2200, 1600},
               {2400, 400},   {1800, -800},  {600, -1600}, {-600, -2200}};
    p.clearance = 160;
    p.sky = Sky::dusk();
    p.allowance = 150;
    p.target = JetKind::TwinTail;
    return p;
}

void build(eng::World& world, const RailPlan& plan) {
    eng::BuildScope scope(world);
    buildRailLevel(world, plan);
}

} // namespace

void buildScene1(eng::World& world) { build(world, valleyRun()); }
void buildScene2(eng::World& world) { build(world, coastRun()); }
void buildScene3(eng::World& world) { build(world, mountainRun()); }
void buildScene4(eng::World& world) { build(world, seaRun()); }
void buildScene5(eng::World& world) { build(world, towerRun()); }
void buildScene6(eng::World& world) { build(world, duskRun()); }

void addRailLevels(eng::SceneRegistry& r) {
    namespace s = game::scenes;
    r.add(std::string(s::Scene1), buildScene1);
    r.add(std::string(s::Scene2), buildScene2);
    r.add(std::string(s::Scene3), buildScene3);
    r.add(std::string(s::Scene4), buildScene4);
    r.add(std::string(s::Scene5), buildScene5);
    r.add(std::string(s::Scene6), buildScene6);
}

} // namespace content

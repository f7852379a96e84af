#include "content/scenes/Levels.h"

#include <memory>

#include "content/behaviours/BaseObjective.h"
#include "content/behaviours/LowerToGround.h"
#include "content/hud/ThrottleDial.h"
#include "content/meshes/Airfield.h"
#include "content/meshes/MeshBuilder.h"
#include "content/prefabs/GroundDefences.h"
#include "content/prefabs/Weapons.h"
#include "content/scenes/Level.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageManager.h"
#include "game/combat/Spawner.h"
#include "game/state/Scenes.h"

namespace content {

namespace {

using eng::Vec3;

// Enemy pilots of the harder variants jink wider and change their minds sooner.
constexpr EnemySkill Harder{95, 35, 1.6f, 1.0f};

eng::GameObject& meshObject(eng::World& world, const char* name, eng::MeshPtr mesh, Vec3 at) {
    eng::GameObject& go = world.createObject(name);
    go.addComponent<eng::MeshRenderer>().mesh = std::move(mesh);
    go.transform().setPosition(at);
    return go;
}

// A column of dark smoke rising from a burning wreck.
void addSmoke(eng::GameObject& go, float size) {
    auto& smoke = go.addComponent<eng::ParticleSystem>();
    smoke.startLifetime = 6;
    smoke.startSpeed = 6;
    smoke.startSize = size;
    smoke.startColor = {0.16f, 0.15f, 0.14f, 0.7f};
    smoke.emission.rateOverTime = 6;
    smoke.maxParticles = 48;
    smoke.shape.type = eng::ParticleShape::Sphere;
    smoke.shape.radius = 3;
    smoke.simulationSpace = eng::SimulationSpace::World;
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.start = 0.6f;
    smoke.sizeOverLifetime.end = 2.4f;
    smoke.colorOverLifetime.enabled = true;
}

// What the raid left of our airbase: burnt-out hangars beside the runway, still smoking.
void addRaidDamage(eng::World& world, const Outdoors& outdoors) {
    const auto wreckMesh = [] {
        MeshBuilder b("wreck");
        b.box({0, 3, 0}, {18, 3, 14}, rgb(40, 38, 36));
        b.box({6, 7, -4}, {6, 2, 5}, rgb(30, 28, 27));
        return b.share();
    }();
    const RunwayLayout& r = outdoors.runway;
    const Vec3 spots[] = {{r.apronMin.x - 90, r.groundY, 120},
                          {r.apronMin.x - 60, r.groundY, -260},
                          {r.width, r.groundY, 420}};
    for (const Vec3& at : spots) addSmoke(meshObject(world, "Wreck", wreckMesh, at), 14);
}

// The runway test's finish: a green pad on the runway ahead with the trigger named "complete".
// The pad stands in for the unfinished task under the "EnemyJet" tag, so the level is won
// only by rolling onto it and not at the first frame.
void addFinishPoint(eng::World& world, const Outdoors& outdoors) {
    const RunwayLayout& r = outdoors.runway;
    const auto padMesh = [&r] {
        MeshBuilder b("finish");
        b.box({0, 0, 0}, {r.width * 0.3f, 0.15f, 20}, rgb(60, 230, 90));
        return b.share();
    }();
    eng::GameObject& pad = meshObject(world, "Finish Point", padMesh, {0, r.surfaceY() + 0.1f, 250});
    pad.setTag("EnemyJet");
    eng::GameObject& trigger = world.createObject("complete", &pad.transform());
    auto& box = trigger.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = {r.width, 40, 40};
    box.center = {0, 20, 0};
}

// A fuel tank of the enemy base's supply yard: a unit long along x, so the yard's crane sets
// its length when it puts one down. It bursts when shot up and pays nothing.
eng::Prefab fuelTankPrefab() {
    return {"Fuel Tank", [](eng::World& world) -> eng::GameObject& {
                static const eng::MeshPtr mesh = [] {
                    MeshBuilder b("fuel tank");
                    b.cylinder({-0.5f, 2.4f, 0}, {1, 0, 0}, 2.2f, 2.2f, 12, rgb(150, 156, 140));
                    b.box({0, 0.5f, 0}, {0.42f, 0.5f, 1.6f}, rgb(70, 70, 66));
                    return b.share();
                }();
                eng::GameObject& tank = meshObject(world, "Fuel Tank", mesh, {0, 0, 0});
                tank.setTag("Enemy");
                // Kinematic: the crane sets it down and nothing pushes it about afterwards.
                auto& body = tank.addComponent<eng::RigidBody>();
                body.isKinematic = true;
                body.useGravity = false;
                tank.addComponent<LowerToGround>();
                auto& box = tank.addComponent<eng::BoxCollider>();
                box.size = {1, 4.6f, 4.4f};
                box.center = {0, 2.3f, 0};
                auto& hp = tank.addComponent<game::DamageManager>();
                hp.HP = 30;
                hp.Effect = explosionPrefab();
                return tank;
            }};
}

// The base's supply yard keeps its stock: while fewer than `enemyCount` targets of the base
// stand (the tower and the four sites count too), a tank is lowered onto the yard every 120
// frames (2 s at 60 frames a second).
void addSupplyYard(eng::World& world, const Vec3& at) {
    eng::GameObject& yard = world.createObject("Supply Yard");
    yard.transform().setPosition(at);
    auto& crane = yard.addComponent<game::Spawner>();
    crane.Objectman = fuelTankPrefab();
    crane.timeSpawnMax = 120;
    crane.enemyCount = 5 + 6;
    crane.radiun = 30;
}

// The enemy base in the western hills: hangars, the command-and-control tower (the key
// objective) and the sites of its air defence.
void addEnemyBase(eng::World& world, const Outdoors& outdoors) {
    const Vec3 base{-1900, 0, 1900};
    const float ground = outdoors.field.heightAt(base.x, base.z);
    const auto hangar = std::make_shared<eng::Mesh>(buildHangarMesh(46, 40, 16));
    for (int i = 0; i < 3; ++i)
        meshObject(world, "Enemy Hangar", hangar,
                   {base.x - 120, ground, base.z - 90 + 70 * static_cast<float>(i)});

    constexpr float towerHeight = 38;
    eng::GameObject& tower = meshObject(world, "Command Tower",
                                        std::make_shared<eng::Mesh>(buildTowerMesh(towerHeight)),
                                        {base.x, ground, base.z});
    tower.setTag("Enemy");
    auto& box = tower.addComponent<eng::BoxCollider>();
    box.size = {16, towerHeight, 16};
    box.center = {0, towerHeight / 2, 0};
    auto& hp = tower.addComponent<game::DamageManager>();
    hp.HP = 200;
    hp.Effect = explosionPrefab();

    // The sites of the air defence; the gun and missile batteries stand on these.
    const Vec3 sites[] = {{base.x + 160, 0, base.z - 140}, {base.x - 60, 0, base.z + 200},
                          {base.x + 220, 0, base.z + 120}, {base.x - 220, 0, base.z - 180}};
    int n = 0;
    for (const Vec3& s : sites) {
        const Vec3 at{s.x, outdoors.field.heightAt(s.x, s.z), s.z};
        if (n++ % 2)
            placeSamSite(world, at);
        else
            placeAAGun(world, at);
    }

    addSupplyYard(world, {base.x + 50, outdoors.field.heightAt(base.x + 50, base.z - 100), base.z - 100});

    eng::GameObject& objective = world.createObject("Strike Objective");
    objective.setTag("EnemyJet");
    auto& goal = objective.addComponent<BaseObjective>();
    goal.tower = &tower;
    goal.towerTop = tower.transform().position() + Vec3(0, towerHeight * 0.6f, 0);
    goal.home = {0, outdoors.runway.surfaceY() + 150, 0};
}

std::vector<EnemyPlacement> ahead(std::initializer_list<EnemyPlacement> e) { return e; }

LevelPlan borderRun() {
    LevelPlan p;
    p.gameTime = 120; // "Destroy him in 120 seconds"
    p.airStart = {0, 640, -1800};
    p.enemies = ahead({{JetKind::SweptWing, {60, 660, -1350}}});
    return p;
}

LevelPlan airbaseEscape() {
    LevelPlan p;
    p.gameTime = 110;
    p.sky = Sky::dusk();
    p.airStart = {0, 620, -900};
    p.enemies = ahead({{JetKind::Delta, {-50, 640, -500}}});
    return p;
}

} // namespace

void buildRunwayTest(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan;
    plan.gameTime = 90;
    plan.start = LevelStart::Runway;
    plan.sky = Sky::dawn();
    Level level = buildLevel(world, plan);
    addFinishPoint(world, level.outdoors);
    addThrottleDial(world, level.hud, *level.player.controller);
}

void buildScene1d(eng::World& world) {
    eng::BuildScope scope(world);
    buildLevel(world, borderRun());
}

void buildScene2d(eng::World& world) {
    eng::BuildScope scope(world);
    const Level level = buildLevel(world, airbaseEscape());
    addRaidDamage(world, level.outdoors);
}

void buildScene3d(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan;
    plan.gameTime = 150; // limited time for three of them
    plan.sky = Sky::overcast();
    plan.airStart = {0, 620, -1600};
    plan.enemies = ahead({{JetKind::TwinTail, {0, 640, -1340}},
                          {JetKind::SweptWing, {-120, 620, -1260}},
                          {JetKind::Delta, {120, 660, -1180}}});
    buildLevel(world, plan);
}

void buildScene4d(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan;
    plan.gameTime = 240; // out to the enemy base and back
    plan.sky = Sky::dusk();
    plan.airStart = {0, 640, -600};
    const Level level = buildLevel(world, plan);
    addEnemyBase(world, level.outdoors);
}

void buildScene2d1(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan = airbaseEscape();
    plan.gameTime = 90;
    plan.skill = Harder;
    plan.sky = Sky::overcast();
    const Level level = buildLevel(world, plan);
    addRaidDamage(world, level.outdoors);
}

void buildScene1d1(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan = borderRun();
    plan.skill = Harder;
    plan.sky = Sky::dusk();
    plan.enemies = ahead({{JetKind::TwinTail, {-80, 700, -1300}}});
    buildLevel(world, plan);
}

void buildScene5d(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan;
    plan.gameTime = 420;
    plan.start = LevelStart::Runway;
    // They come to fight: their pilots shoot back once the player is off the runway.
    plan.fighters = ahead({{JetKind::TwinTail, {0, 600, 900}},
                           {JetKind::SweptWing, {-150, 620, 1000}},
                           {JetKind::SweptWing, {150, 640, 1000}},
                           {JetKind::Delta, {-300, 660, 1100}},
                           {JetKind::Delta, {300, 680, 1100}}});
    buildLevel(world, plan);
}

void buildScene6d(eng::World& world) {
    eng::BuildScope scope(world);
    LevelPlan plan;
    plan.gameTime = 180;
    plan.start = LevelStart::Runway;
    plan.sky = Sky::dusk();
    plan.fighters = ahead({{JetKind::Delta, {-120, 620, 1000}}, {JetKind::TwinTail, {120, 640, 1000}}});
    buildLevel(world, plan);
}

void addLevels(eng::SceneRegistry& r) {
    namespace s = game::scenes;
    r.add(std::string(s::RunwayTest), buildRunwayTest);
    r.add(std::string(s::Scene1d), buildScene1d);
    r.add(std::string(s::Scene2d), buildScene2d);
    r.add(std::string(s::Scene3d), buildScene3d);
    r.add(std::string(s::Scene4d), buildScene4d);
    r.add(std::string(s::Scene2d1), buildScene2d1);
    r.add(std::string(s::Scene1d1), buildScene1d1);
    r.add(std::string(s::Scene5d), buildScene5d);
    r.add(std::string(s::Scene6d), buildScene6d);
}

} // namespace content

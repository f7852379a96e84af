#include "content/scenes/RailLevel.h"

#include <algorithm>
#include <memory>

#include "content/hud/FlightHud.h"
#include "content/hud/RailHud.h"
#include "content/meshes/Airfield.h"
#include "content/prefabs/EnemyJet.h"
#include "content/prefabs/JetCrash.h"
#include "content/prefabs/PlayerJet.h"
#include "engine/core/World.h"
#include "engine/platform/WaypointMover.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DistanceManager.h"
#include "game/combat/EnemyJetAI.h"
#include "game/combat/FlightSystem.h"
#include "game/flight/JetController1.h"
#include "game/flight/SmoothFollowBB.h"
#include "game/flight/follow_pathrig_obj.h"
#include "game/mission/gui.h"
#include "game/state/Keys.h"

namespace content {

namespace {

using eng::Vec2;
using eng::Vec3;

// The highest ground within `radius` of (x, z), sea level at the least.
float highestGround(const HeightField& field, Vec2 at, float radius) {
    float top = 0;
    for (float dx = -radius; dx <= radius; dx += radius / 2)
        for (float dz = -radius; dz <= radius; dz += radius / 2)
            top = std::max(top, field.heightAt(at.x + dx, at.y + dz));
    return top;
}

eng::Camera& addCamera(eng::GameObject& go, float depth) {
    auto& cam = go.addComponent<eng::Camera>();
    cam.fieldOfView = 60.0f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 9000.0f;
    cam.depth = depth;
    return cam;
}

// The target: an enemy jet that jinks a little about its mover, which flies it along the path.
eng::GameObject& addTarget(eng::World& world, const RailPlan& plan, std::vector<Vec3> path,
                           eng::GameObject& player, RailLevel& level) {
    EnemyJet enemy = buildEnemyJetCarrier(world, plan.target, &player);
    enemy.flight->setEnabled(false);
    enemy.distance->setEnabled(false);
    game::EnemyJetAI& ai = *enemy.ai;
    ai.LowerX = -plan.jink.x;
    ai.UpperX = plan.jink.x;
    ai.LowerY = -plan.jink.y;
    ai.UpperY = plan.jink.z;
    ai.FixedTime = plan.jinkEvery;
    ai.RandomTime = plan.jinkEvery * 0.6f;
    enemy.damage->HP = plan.targetHP;
    eng::GameObject& rig = *enemy.carrier;
    rig.setName("Target Rig");
    rig.setTag("Mover");
    auto& mover = rig.addComponent<eng::WaypointMover>();
    mover.speed = plan.speed * plan.pace;
    mover.setWaypoints(std::move(path));
    level.target = enemy.jet;
    level.targetRig = &rig;
    return rig;
}

void addTowers(eng::World& world, const RailPlan& plan, const HeightField& field) {
    for (const Vec3& t : plan.towers) {
        auto mesh = std::make_shared<eng::Mesh>(buildTowerMesh(t.y));
        eng::GameObject& go = world.createObject("Tower");
        go.transform().setPosition({t.x, field.heightAt(t.x, t.z), t.z});
        go.addComponent<eng::MeshRenderer>().mesh = mesh;
        makeHarmful(go, *mesh, kBuildingTag);
    }
}

} // namespace

std::vector<Vec3> railPath(const RailPlan& plan, const HeightField& field) {
    std::vector<Vec3> path;
    path.reserve(plan.route.size());
    for (const Vec2& p : plan.route) {
        const float ground = plan.overSea ? 0.0f : highestGround(field, p, 250);
        path.push_back({p.x, ground + plan.clearance, p.y});
    }
    return path;
}

RailLevel buildRailLevel(eng::World& world, const RailPlan& plan) {
    RailLevel level;
    const Outdoors outdoors = buildOutdoors(world, plan.sky);
    markHarmfulScenery(world);
    addTowers(world, plan, outdoors.field);
    const std::vector<Vec3> path = railPath(plan, outdoors.field);

    // The player's side: a mover on the route, the rig easing after it, the jet on the rig.
    eng::GameObject& pathMover = world.createObject("Player Path");
    auto& mover = pathMover.addComponent<eng::WaypointMover>();
    mover.speed = plan.speed;
    mover.setWaypoints(path);
    const eng::WaypointPath& route = mover.path();
    eng::GameObject& rig = world.createObject("Player Rig");
    rig.transform().setPosition(route.pointAt(0));
    rig.transform().setRotation(eng::math::lookRotation(route.directionAt(0)));
    rig.addComponent<game::follow_pathrig_obj>().player_pathrig_parent = &pathMover;

    PlayerJet jet = buildPlayerJet(world, world.settings().getInt(game::keys::Helinum), {},
                                   PlayerJetControls::Rail);
    jet.root->transform().setParent(&rig.transform(), false);
    // The chase camera rides the rig, so the jet is seen sliding in its box and pitching.
    if (eng::Transform* chase = jet.root->transform().find("Chase Rig")) {
        chase->setParent(&rig.transform(), false);
        chase->setLocalPosition({0, 6, -28});
    }
    level.pathMover = &pathMover;
    level.player = jet.root;

    // The target starts `lead` ahead on the same route and flies the rest of it.
    std::vector<Vec3> ahead{route.pointAt(plan.lead)};
    for (std::size_t i = route.waypointAt(plan.lead) + 1; i < path.size(); ++i) ahead.push_back(path[i]);
    const int endPoint = static_cast<int>(ahead.size()) - 1;
    addTarget(world, plan, std::move(ahead), *jet.root, level);

    // A small view of the target from ahead and below, in the top left corner.
    eng::GameObject& crosshairCam = world.createObject("Crosshair camera");
    eng::Camera& small = addCamera(crosshairCam, 2);
    small.rect = {0.02f, 0.56f, 0.22f, 0.24f};
    auto& watch = crosshairCam.addComponent<game::SmoothFollowBB1>();
    watch.target = level.target;
    watch.distance = 45;

    RailHud hud = buildRailHud(world, *jet.root, &crosshairCam, plan.allowance);
    level.gui = hud.gui;
    level.gui->EndPoint = endPoint;

    // The last view: the player's jet seen from ahead and below as it flies on.
    eng::GameObject& finalCam = world.createObject("Final Camera");
    addCamera(finalCam, 3);
    auto& fly = finalCam.addComponent<game::SmoothFollowBB1>();
    fly.target = jet.root;
    fly.distance = 60;
    finalCam.setActive(false);
    level.gui->finalCam = &finalCam;

    world.createObject("Mission Complete").setTag("MissionComplete");
    return level;
}

} // namespace content

#pragma once
// What every older rail level is made of: the outdoors, a target that flies a waypoint path
// and has got away once its mover reaches the last waypoint (`EndPoint`), and the player's jet
// riding a rig that follows the same route some way behind. The jet only shifts within a box
// of the rig's space and boosts forward on it; the chase camera sways on the jet, a small
// crosshair camera watches the target, and a final camera shows the player's jet when the
// target is down. Each level's builder fills in a plan: where the chase runs, how high, at
// what light.

#include <vector>

#include "content/meshes/JetParts.h"
#include "content/scenes/Outdoors.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class gui;
}

namespace content {

struct RailPlan {
    Sky sky;
    std::vector<eng::Vec2> route; // (x, z) of the chase, in order
    // The path keeps this high above the highest ground around each waypoint, or, when
    // overSea is set, this high above the sea.
    float clearance = 120;
    bool overSea = false;
    float speed = 90;        // metres per second of the rig
    float pace = 1.0f;       // the target's speed over the rig's: above 1 it pulls away
    float lead = 200;        // how far along the route the target starts ahead of the rig
    float allowance = 90;    // the countdown, which scores the stars
    JetKind target = JetKind::SweptWing;
    int targetHP = 200;      // hit points: a chase, not one volley
    // How far the target jinks about its path: sideways either way, down, up (metres), and
    // how often it picks a new move (seconds, plus up to 60% of that again at random).
    eng::Vec3 jink{14, 5, 8};
    float jinkEvery = 2.5f;
    std::vector<eng::Vec3> towers; // tall towers standing along the route: x, z, height
};

struct RailLevel {
    eng::GameObject* target = nullptr;    // the enemy jet, tagged "EnemyJet"
    eng::GameObject* targetRig = nullptr; // its mover, tagged "Mover"
    eng::GameObject* pathMover = nullptr; // the player's rig follows this
    eng::GameObject* player = nullptr;
    game::gui* gui = nullptr;
};

// The path of a plan: its route raised to the plan's height.
std::vector<eng::Vec3> railPath(const RailPlan& plan, const HeightField& field);

// Builds the level of `plan` into the running scene. Call inside a build scope.
RailLevel buildRailLevel(eng::World& world, const RailPlan& plan);

} // namespace content

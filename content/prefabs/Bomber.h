#pragma once
// An enemy bomber circling over a target area with a bomb rack under it; the rack looks ahead
// and down, and drops a bomb now and then whenever the ground lies in front of it. Tagged
// "EnemyJet": it counts among the jets a level must shoot down.
//
//   placeBomber(world, {.centre = depot, .radius = 500, .altitude = 250});

#include "content/meshes/JetParts.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

struct BomberOptions {
    eng::Vec3 centre{0.0f}; // the middle of its circle, on the ground
    float radius = 500;
    float altitude = 260;   // above the centre
    float speed = 110;
    float heading = 0;      // where on the circle it starts, degrees
    JetKind kind = JetKind::TwinTail;
    int bombs = 6;          // before the rack reloads
};

eng::GameObject& placeBomber(eng::World& world, const BomberOptions& options);

} // namespace content

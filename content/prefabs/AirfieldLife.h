#pragma once
// What keeps a level's airbase alive around the player: a helicopter turning its rotors on the
// apron, the radar turning on the tower, and a display jet that flies low along the runway and
// rolls as a level starts on the ground.

#include "engine/math/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

struct RunwayLayout;

// A helicopter standing at `at`, nose along `yaw`, its main and tail rotors spinning.
eng::GameObject& placeHelicopter(eng::World& world, const eng::Vec3& at, float yaw);

// A radar dish on a short mast at `at`, sweeping round.
eng::GameObject& placeRadar(eng::World& world, const eng::Vec3& at);

// A jet of the store's line-up at `at`, flying along `yaw` and rolling after two seconds; it is
// gone after `lifetime` seconds, far beyond the airfield.
eng::GameObject& placeFlyBy(eng::World& world, int variant, const eng::Vec3& at, float yaw,
                            float lifetime = 50);

// The helicopter on the apron and the radar on the control tower's roof.
void addAirfieldLife(eng::World& world, const RunwayLayout& runway);

} // namespace content

#pragma once
// The 3D backdrop of the menus: the airfield with a jet of the store on the apron by the
// hangars, and a camera that circles it slowly.

#include "engine/math/Math.h"

namespace eng {
class Camera;
class GameObject;
class World;
} // namespace eng

namespace content {

struct Apron {
    eng::Vec3 spot;              // where a jet parks, on its wheels
    eng::GameObject* jet = nullptr;
    eng::Camera* camera = nullptr;
};

// The airfield, the jet of store position `variant` parked (none when negative), and a main
// camera circling the spot (with the screen's music source).
Apron buildApron(eng::World& world, int variant, float orbitDistance = 24.0f, float orbitHeight = 3.5f,
                 float lateral = 6.0f);

} // namespace content

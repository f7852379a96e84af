#pragma once
// Flies its object round a level circle at a steady speed, banked into the turn: the showcase
// jet of the sandbox, and a stand-in for traffic over an airfield.

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace content {

class CircleFlight : public eng::Behaviour {
public:
    eng::Vec3 centre{0.0f};
    float radius = 300.0f;
    float speed = 90.0f;     // world units per second along the circle
    float bank = 30.0f;      // degrees, right wing down (the circle turns right)
    float heading = 0.0f;    // degrees; where on the circle the object is

    // Puts the object where `heading` says, nose along the circle.
    void place();

    void start() override;
    void update() override;
};

} // namespace content

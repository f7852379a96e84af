#pragma once
// The chase camera's sway: eases its local angles toward the steering input and, in the air,
// backs away while the stick is pushed hard, returning to its rest distance when released.
// CamController1 is the wider, simpler sway of the rail missions.

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace game {

// The camera's steering input: tilt on a phone (even when the jet uses the joystick), the
// joystick axes elsewhere.
eng::Vec3 cameraInput(eng::World& world);

class CamController : public eng::Behaviour {
public:
    eng::Vec3 rot{0.0f};
    eng::Vec3 input{0.0f};
    float temp = 0; // rest distance: local z at start

    void start() override;
    void update() override;
};

class CamController1 : public eng::Behaviour {
public:
    eng::Vec3 rot{0.0f};
    eng::Vec3 input{0.0f};

    void start() override;
    void update() override;
};

} // namespace game

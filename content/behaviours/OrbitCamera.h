#pragma once
// Circles its object (a camera) slowly round a point, always looking at it: the sandbox's
// showroom view.

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace content {

class OrbitCamera : public eng::Behaviour {
public:
    eng::Vec3 target{0.0f};
    float distance = 60.0f; // horizontal distance from the target
    float height = 12.0f;   // above the target
    float degreesPerSecond = 6.0f;
    float angle = 0.0f;     // degrees round the target; 0 looks along +z
    // After aiming, the camera steps this far to its right, so the target sits left of centre
    // (room for a menu on the right).
    float lateral = 0.0f;

    void place();

    void start() override;
    void lateUpdate() override;
};

} // namespace content

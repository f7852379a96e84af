/*
 * Derives the camera's place afresh from an angle that advances with frame time, aims it, and only
 * then shifts it sideways.
 */
#include "content/behaviours/OrbitCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void OrbitCamera::place() {
    const float a = glm::radians(angle);
    const eng::Vec3 from = target + eng::Vec3(-std::sin(a) * distance, height, -std::cos(a) * distance);
    transform().setPosition(from);
    transform().lookAt(target);
    // The shift follows the aiming because lookAt would otherwise turn the target back to the
    // centre.
    if (lateral != 0.0f) transform().translate(eng::Vec3(lateral, 0, 0), eng::Space::Self);
}

void OrbitCamera::start() { place(); }

// Late, so it frames whatever moved this frame.
void OrbitCamera::lateUpdate() {
    angle = eng::math::repeat(angle + degreesPerSecond * time().deltaTime, 360.0f);
    place();
}

} // namespace content

#include "content/behaviours/CircleFlight.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void CircleFlight::place() {
    // Heading h flies along (sin h, 0, cos h); the centre stays off the right wing.
    const float h = glm::radians(heading);
    transform().setPosition(centre + radius * eng::Vec3(-std::cos(h), 0.0f, std::sin(h)));
    transform().setRotation(eng::math::euler(0.0f, heading, -bank));
}

void CircleFlight::start() { place(); }

void CircleFlight::update() {
    if (radius <= 0) return;
    heading = eng::math::repeat(heading + glm::degrees(speed / radius) * time().deltaTime, 360.0f);
    place();
}

} // namespace content

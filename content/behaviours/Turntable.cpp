/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "content/behaviours/Turntable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void Turntable::update() {
    transform().rotate(eng::Vec3(0, degreesPerSecond * time().deltaTime, 0), eng::Space::World);
}

} // namespace content

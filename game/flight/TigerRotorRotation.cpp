/*
 * Turns the object by speed times the frame time, so the spin doesn't depend on the frame rate.
 */
#include "game/flight/TigerRotorRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void TigerRotorRotation::update() {
    const float step = static_cast<float>(speed) * time().deltaTime;
    // With no flag set the axis is still y.
    const eng::Vec3 axis = z ? eng::Vec3(0, 0, 1) : x ? eng::Vec3(1, 0, 0) : eng::Vec3(0, 1, 0);
    transform().rotate(axis * step);
}

} // namespace game

/*
 * Tests the position late in each frame and, outside the bounds, turns the object and passes its
 * new angles to the jet controller.
 */
#include "game/flight/follow.h"

#include "engine/core/GameObject.h"
#include "game/flight/JetController.h"

namespace game {

bool follow::outside(const eng::Vec3& p) const {
    // The limits themselves count as outside: x = 5000 turns the jet, 4999 doesn't.
    return p.z >= static_cast<float>(maxz) || p.z <= static_cast<float>(minz) ||
           p.x >= static_cast<float>(maxX) || p.x <= static_cast<float>(minx);
}

void follow::lateUpdate() {
    if (!outside(transform().position())) return;
    transform().rotate({0, 180, 0});
    if (auto* jet = getComponent<JetController>()) jet->rot = transform().localEulerAngles();
}

} // namespace game
